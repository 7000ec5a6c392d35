// A request written as a product element of an XML document: the document of every list
// shape, byte for byte, read back through the cursor, and accepted by xmllint.
#include "cnavi/requete.h"
#include "cnavi/xml_dom.h"

#include "archive_bytes.h"

#include <busplan/scratch_folder.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

template <size_t N> void put(char (&field)[N], const char* text) { std::strncpy(field, text, N); }

// Every list filled: two hierarchy levels, a variable, two product models, a characteristic
// with limits and one with an unknown choice, an accessory, and part models of the three kinds.
void fillRequest(CRequete& request, bool withLists)
{
    CatxModelBlock block = {};
    put(block.dbmsVersion, "V2");
    put(block.catCode, "ASI");
    block.versionYear = 2026;
    block.versionMonth = 12;
    block.versionDay = 1;
    put(block.functionalName, "FN");
    block.qtyVisibility = 1372;
    put(block.functionalPrefix, "PX");
    put(block.catName, "AS-Interface");
    put(block.groupCode, "ASI");
    put(block.groupName, "Maker & Co");
    CatxHierEntry hier[2] = {};
    put(hier[0].name, "Level 1");
    put(hier[0].techCode, "L1");
    put(hier[1].name, "Level 2");
    put(hier[1].techCode, "L2");
    CatxVarCalcEntry varCalc = {};
    varCalc.id = 7;
    varCalc.valBefore = -1;
    varCalc.valAfter = 2;
    varCalc.valMin = 0;
    varCalc.valMax = 100000;
    put(varCalc.name, "V");
    varCalc.varCalcType = 1391;
    CatxModelEntry models[2] = {};
    for (int i = 0; i < 2; ++i) {
        put(models[i].internalHierarchy, i == 0 ? "01" : "0101");
        models[i].internalId = WORD(i + 1);
        models[i].quantity = 3;
        models[i].quantityType = 1220;
        models[i].quantityInherit = 1;
        models[i].quantityUnit = 0;
        models[i].quantityDependency = 1361;
        put(models[i].name, i == 0 ? "Module" : "Sub");
        models[i].viewLevel = 1351;
        models[i].dboxVis = 1240;
        models[i].type = i == 0 ? 1230 : 1299;  // the second has a type without a word
    }
    CatxCaractEntry caracts[2] = {};
    put(caracts[0].internalHierarchy, "01");
    caracts[0].id = 12;
    caracts[0].choice = 1336;
    caracts[0].valIndex = 1;
    caracts[0].valType = 1301;
    put(caracts[0].value, "24");
    put(caracts[0].name, "Voltage");
    put(caracts[1].internalHierarchy, "01");
    caracts[1].id = 13;
    caracts[1].choice = 1337;
    caracts[1].valType = 1300;
    put(caracts[1].value, "IP67");
    put(caracts[1].name, "Protection");
    CatxAccEntry acc = {};
    put(acc.internalHierarchy, "01");
    put(acc.accCode, "AB");
    acc.states[0] = 1332;
    acc.states[1] = 1399;
    CatxRefEntry parts[3] = {};
    const WORD types[3] = {1310, 1311, 1313};
    const char* codes[3] = {"ZD-4I", "SYM-1", "MOD-1"};
    for (int i = 0; i < 3; ++i) {
        put(parts[i].internalHierarchy, "01");
        parts[i].globalQuantity = 2 + i;
        parts[i].multQuantity = 1;
        parts[i].batchQuantity = 5;
        parts[i].type = types[i];
        put(parts[i].code, codes[i]);
    }
    put(parts[0].designation, "Digital slave <4 inputs>");
    put(parts[1].designation, "Symbol");
    const short counts[7] = {short(withLists ? 2 : 0), short(withLists ? 1 : 0), short(withLists ? 2 : 0),
                             short(withLists ? 2 : 0), short(withLists ? 1 : 0), short(withLists ? 3 : 0), 0};
    const void* lists[7] = {hier, &varCalc, models, caracts, &acc, parts, nullptr};
    request.SetData(counts, &block, lists);
}

class RequestXmlTest : public ::testing::Test {
protected:
    // The request written into a productGroup of a new document, saved; the file's bytes.
    std::string written(const CRequete& request, WORD productNumber)
    {
        cnavi::CXmlDom dom;
        EXPECT_TRUE(dom.Create());
        dom.AddXmlDeclaration("version=\"1.0\" encoding=\"UTF-8\"");
        dom.CreateRoot("productGroup");
        request.WriteProductXml(&dom, nullptr, nullptr, "", productNumber);
        CString name;
        dom.GetTagName(name);
        EXPECT_STREQ(name, "productGroup") << "the cursor is back on the parent";
        path = (scratch.path() / ("product" + std::to_string(++files) + ".xml")).string();
        EXPECT_EQ(dom.Save(path.c_str()), S_OK);
        return fileBytes(path);
    }
    busplan::ScratchFolder scratch{"requestxml_"};
    std::string path;
    int files = 0;
};

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

TEST_F(RequestXmlTest, ARequestWithoutListsWritesTheEmptyStructure)
{
    CRequete request;
    fillRequest(request, false);
    EXPECT_EQ(written(request, 0),
              std::string(kDeclaration) +
                  "<productGroup><product functionalName=\"FN\" productId=\"P0\">"
                  "<productDescription xml:lang=\"fr\"/>"
                  "<productStructure type=\"CSTR\"><productHeader>"
                  "<modelInfo dbmsVersion=\"V2\" catCode=\"ASI\" versionYear=\"2026\" versionMonth=\"12\" versionDay=\"1\" "
                  "functionalName=\"FN\" qtyVisibility=\"VIS_NAMEFONC_QTY\" functionalPrefix=\"PX\" catName=\"AS-Interface\" "
                  "groupCode=\"ASI\" groupName=\"Maker &amp; Co\"/>"
                  "<varCalcsList/><attributesList/></productHeader>"
                  "<productModelsList/><caracteristicsList/><accessoriesList/><partModelsList/></productStructure>"
                  "<partsList/></product></productGroup>\r\n");
}

TEST_F(RequestXmlTest, EveryListIsWrittenInDocumentOrder)
{
    CRequete request;
    fillRequest(request, true);
    EXPECT_EQ(written(request, 65535),
              std::string(kDeclaration) +
                  "<productGroup><product functionalName=\"FN\" productId=\"P65535\">"
                  "<productDescription xml:lang=\"fr\"><![CDATA[Digital slave <4 inputs>]]></productDescription>"
                  "<productStructure type=\"CSTR\"><productHeader>"
                  "<externalHierarchy><hierarchy name=\"Level 1\" techCode=\"L1\"/>"
                  "<hierarchy name=\"Level 2\" techCode=\"L2\"/></externalHierarchy>"
                  "<modelInfo dbmsVersion=\"V2\" catCode=\"ASI\" versionYear=\"2026\" versionMonth=\"12\" versionDay=\"1\" "
                  "functionalName=\"FN\" qtyVisibility=\"VIS_NAMEFONC_QTY\" functionalPrefix=\"PX\" catName=\"AS-Interface\" "
                  "groupCode=\"ASI\" groupName=\"Maker &amp; Co\"/>"
                  "<varCalcsList><varCalc id=\"7\" valBefore=\"-1\" valAfter=\"2\" valMin=\"0\" valMax=\"100000\" name=\"V\" "
                  "varCalcType=\"LOCAL\"/></varCalcsList><attributesList/></productHeader>"
                  "<productModelsList>"
                  "<productModel internalHierarchy=\"01\" internalId=\"1\" quantity=\"3\" quantityType=\"INT\" "
                  "quantityInherit=\"1\" quantityUnit=\"0\" quantityDependency=\"INDEP\" name=\"Module\" viewLevel=\"STD\" "
                  "dboxVis=\"VIS\" type=\"GEN\"/>"
                  "<productModel internalHierarchy=\"0101\" internalId=\"2\" quantity=\"3\" quantityType=\"INT\" "
                  "quantityInherit=\"1\" quantityUnit=\"0\" quantityDependency=\"INDEP\" name=\"Sub\" viewLevel=\"STD\" "
                  "dboxVis=\"VIS\"/>"
                  "</productModelsList>"
                  "<caracteristicsList>"
                  "<caracteristic internalHierarchy=\"01\" id=\"12\" choice=\"LIMITS\" valIndex=\"HIBYTE\" valType=\"FREE\" "
                  "value=\"24\" name=\"Voltage\"/>"
                  "<caracteristic internalHierarchy=\"01\" id=\"13\" valType=\"LIST\" value=\"IP67\" name=\"Protection\"/>"
                  "</caracteristicsList>"
                  "<accessoriesList><accessorie internalHierarchy=\"01\" accCode=\"AB\">"
                  "<accChoice index=\"0\" value=\"OBLIGED\"/><accChoice index=\"1\" value=\"NO_PROPOSED\"/>"
                  "</accessorie></accessoriesList>"
                  "<partModelsList>"
                  "<partModel internalHierarchy=\"01\" globalQuantity=\"2\" multQuantity=\"1\" batchQuantity=\"5\" "
                  "type=\"COM\" code=\"ZD-4I\">Digital slave &lt;4 inputs&gt;\n</partModel>"
                  "<partModel internalHierarchy=\"01\" globalQuantity=\"3\" multQuantity=\"1\" batchQuantity=\"5\" "
                  "type=\"SYMB\" code=\"SYM-1\">Symbol\n</partModel>"
                  "<partModel internalHierarchy=\"01\" globalQuantity=\"4\" multQuantity=\"1\" batchQuantity=\"5\" "
                  "type=\"MOD\" code=\"MOD-1\">\n</partModel>"
                  "</partModelsList></productStructure>"
                  "<partsList>"
                  "<partNumberItem><partNumber type=\"COM\" subtype=\"0\">ZD-4I\n</partNumber>"
                  "<partDescription xml:lang=\"fr\">Digital slave &lt;4 inputs&gt;\n</partDescription>"
                  "<partQuantity type=\"needed\">2\n</partQuantity><partQuantity type=\"indivisible\">1\n</partQuantity>"
                  "<partQuantity type=\"batch\">5\n</partQuantity>"
                  "<partManufacturer code=\"ASI\">Maker &amp; Co\n</partManufacturer></partNumberItem>"
                  "<partNumberItem><partNumber type=\"SYM\">SYM-1\n</partNumber>"
                  "<partQuantity type=\"needed\">3\n</partQuantity><partQuantity type=\"indivisible\">1\n</partQuantity>"
                  "<partQuantity type=\"batch\">5\n</partQuantity></partNumberItem>"
                  "<partNumberItem><partNumber type=\"OTH\">MOD-1\n</partNumber>"
                  "<partQuantity type=\"needed\">4\n</partQuantity><partQuantity type=\"indivisible\">1\n</partQuantity>"
                  "<partQuantity type=\"batch\">5\n</partQuantity></partNumberItem>"
                  "</partsList></product></productGroup>\r\n");

    // Read back through the cursor, element by element.
    cnavi::CXmlDom dom;
    ASSERT_TRUE(dom.LoadFile(path.c_str()));
    CString text;
    dom.GoFirstChild();
    dom.GetAttribute("productId", text);
    EXPECT_STREQ(text, "P65535");
    dom.GoLastChild();
    dom.GetTagName(text);
    EXPECT_STREQ(text, "partsList") << "the third child of the product";
    EXPECT_EQ(dom.CountElements("partNumberItem"), 3);
    dom.GoFirstChild();
    dom.GoFirstChild();
    dom.GetText(text);
    EXPECT_STREQ(text, "ZD-4I");
    dom.GetAttribute("subtype", text);
    EXPECT_STREQ(text, "0") << "no article base named: the kind is 0";
    dom.GoRoot();
    EXPECT_EQ(dom.CountElements("accChoice"), 2) << "one choice per product model";

    if (std::system("xmllint --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is not installed";
    EXPECT_EQ(std::system(("xmllint --noout '" + path + "'").c_str()), 0);
}

TEST_F(RequestXmlTest, AccessoryChoicesStopAtTwentyModels)
{
    CRequete request;
    fillRequest(request, true);
    short counts[7];
    std::memcpy(counts, request.GetCounts(), sizeof counts);
    counts[CATX_MODELS] = 25;
    CRequete wide;
    const void* lists[7] = {nullptr, nullptr, nullptr, nullptr, request.GetList(CATX_ACCS), nullptr, nullptr};
    wide.SetData(counts, request.GetModelBlock(), lists);
    const std::string bytes = written(wide, 1);
    size_t choices = 0;
    for (size_t at = bytes.find("<accChoice"); at != std::string::npos; at = bytes.find("<accChoice", at + 1)) ++choices;
    EXPECT_EQ(choices, 20u);
    EXPECT_NE(bytes.find("<accChoice index=\"19\" value=\"NO_PROPOSED\"/></accessorie>"), std::string::npos);
}

} // namespace
