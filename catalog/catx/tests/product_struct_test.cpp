// The product-structure document: written from module results, checked against its
// schema, read back, and read from hand-written documents.
#include "catx/product_struct_xml.h"

#include "product_struct_fixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace catx_test;

namespace {

std::string written(ModRes r)
{
    CProductStructXml xml;
    r.setInto(xml);
    CString text;
    xml.Write(text);
    return std::string(text);
}

ModRes readBack(const std::string& text, int expected = 1)
{
    CProductStructXml xml;
    EXPECT_EQ(xml.Read(text.c_str()), expected);
    return ModRes::takenFrom(xml);
}

std::string fieldText(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }
#define FIELD(entry, name) fieldText((entry).name, sizeof((entry).name))

// A scratch folder of the test's own.
class Scratch {
public:
    Scratch()
    {
        std::string pattern = std::filesystem::current_path().string() + "/pstruct_XXXXXX";
        path_ = mkdtemp(pattern.data());
    }
    ~Scratch() { std::filesystem::remove_all(path_); }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ProductStructWrite, EmptyResultHasEveryListElement)
{
    EXPECT_EQ(written(ModRes{}),
              "<productStructure type=\"CSTR\"><productHeader><modelInfo dbmsVersion=\"\" catCode=\"\" versionYear=\"0\" "
              "versionMonth=\"0\" versionDay=\"0\" functionalName=\"\" functionalPrefix=\"\" catName=\"\" groupCode=\"\" "
              "groupName=\"\"/><varCalcsList/><attributesList/></productHeader><productModelsList/><caracteristicsList/>"
              "<accessoriesList/><partModelsList/></productStructure>\r\n")
        << "the DOM's serialisation ends its last line";
}

TEST(ProductStructWrite, FieldsKeywordsAndNumbers)
{
    ModRes r = sampleModRes();
    r.accs.push_back(CatxAccEntry{});  // no choice code in any slot
    text(r.accs.back().accCode, "XY");
    const std::string doc = written(r);
    for (const char* part : {
             "<productStructure type=\"CSTR\"><productHeader><externalHierarchy><hierarchy name=\"Level 0\" techCode=\"T0\"/>",
             "<modelInfo dbmsVersion=\"V3.2\" catCode=\"ASI\" versionYear=\"2024\" versionMonth=\"11\" versionDay=\"30\" "
             "functionalName=\"SLAVE\" qtyVisibility=\"VIS_NAMEFONC_QTY\" functionalPrefix=\"K\" "
             "catName=\"AS-Interface components\" groupCode=\"SLV\" groupName=\"Esclaves num\xE9riques\"/>",
             "<varCalc id=\"1\" valBefore=\"-5\" valAfter=\"2147483647\" valMin=\"-2147483648\" valMax=\"0\" name=\"VAR0\" "
             "varCalcType=\"GLOBAL\"/>",
             "<attributeStd catStdCode=\"NRM\" familyId=\"FAM0\" attributeId=\"ATT0\" valAttrId=\"0\" choice=\"1332\" "
             "valMin=\"-10\" valMax=\"10\" value=\"\xB0" "C\"/>",
             "<productModel internalHierarchy=\"H0\" internalId=\"65535\" quantity=\"1\" quantityType=\"INT\" "
             "quantityInherit=\"0\" quantityUnit=\"3\" quantityDependency=\"HERIT\" name=\"Mod\xE8le 0\" viewLevel=\"DETAIL\" "
             "dboxVis=\"VIS\" type=\"GEN\"/>",
             "<caracteristic internalHierarchy=\"H1\" id=\"5\" valIndex=\"HIBYTE\" choice=\"LIMITS\" valType=\"LIST_SYMB\" "
             "value=\"24 V DC\" name=\"Tension 5\"/>",
             "<accessorie internalHierarchy=\"H0\" accCode=\"ABCD\"><accChoice index=\"0\" value=\"PROPOSED\"/>"
             "<accChoice index=\"1\" value=\"NO_PROPOSED\"/><accChoice index=\"2\" value=\"OBLIGED\"/>"
             "<accChoice index=\"3\" value=\"BANNED\"/><accChoice index=\"19\" value=\"OBLIGED\"/></accessorie>"
             "<accessorie internalHierarchy=\"\" accCode=\"XY\"/></accessoriesList>",
             "<partModel internalHierarchy=\"\" globalQuantity=\"3\" multQuantity=\"2\" batchQuantity=\"65535\" type=\"MOD\" "
             "code=\"REF-2\" lang=\"\">Module d'entr\xE9" "es 4E &lt;24 V&gt; &amp; \"M12\"</partModel>",
         })
        EXPECT_NE(doc.find(part), std::string::npos) << part << "\nin\n" << doc;
    EXPECT_EQ(doc.find("<?xml"), std::string::npos) << "no declaration";
}

TEST(ProductStructWrite, CodesWithoutKeywordAreLeftOut)
{
    ModRes r;
    r.block.qtyVisibility = 1376;
    CatxCaractEntry c{};
    c.choice = 1331;  // not a characteristic choice
    c.valIndex = 1;
    r.caracts.push_back(c);
    const std::string doc = written(r);
    EXPECT_EQ(doc.find("qtyVisibility"), std::string::npos);
    EXPECT_NE(doc.find("<caracteristic internalHierarchy=\"\" id=\"0\" valIndex=\"1\" value=\"\" name=\"\"/>"),
              std::string::npos) << doc;
}

TEST(ProductStructFile, DocumentsPassTheSchema)
{
    if (std::system("xmllint --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is not installed";
    Scratch scratch;
    const std::pair<const char*, ModRes> cases[] = {
        {"empty.xml", ModRes{}}, {"sample.xml", sampleModRes()}, {"export.xml", exportSizedModRes()}};
    for (const auto& [name, r] : cases) {
        CProductStructXml xml;
        ModRes copy = r;
        copy.setInto(xml);
        ASSERT_TRUE(xml.WriteFile(scratch.file(name).c_str())) << name;
        const std::string command = "xmllint --noout --schema " CATX_SCHEMA_DIR "/product_structure.xsd " +
                                    scratch.file(name) + " 2>" + scratch.file("lint.txt");
        EXPECT_EQ(std::system(command.c_str()), 0) << name << ": " << fileBytes(scratch.file("lint.txt"));
    }
}

TEST(ProductStructFile, WrittenInUtf8AndReadInEitherEncoding)
{
    Scratch scratch;
    const std::string path = scratch.file("result.xml");
    ModRes r = sampleModRes();
    CProductStructXml xml;
    r.setInto(xml);
    ASSERT_TRUE(xml.WriteFile(path.c_str()));
    const std::string bytes = fileBytes(path);
    EXPECT_NE(bytes.find("groupName=\"Esclaves num\xC3\xA9riques\""), std::string::npos);
    CString ansi;
    xml.Write(ansi);
    std::string latin(ansi);
    EXPECT_NE(latin.find("num\xE9riques"), std::string::npos);

    // A file of an earlier version: Windows-1252 text, no declaration.
    const std::string older = scratch.file("older.xml");
    std::ofstream(older, std::ios::binary) << latin;
    for (const std::string& file : {path, older}) {
        CProductStructXml back;
        ASSERT_EQ(back.ReadFile(file.c_str()), 1) << file;
        const ModRes read = ModRes::takenFrom(back);
        EXPECT_EQ(FIELD(read.block, groupName), "Esclaves num\xE9riques") << file;
        ASSERT_EQ(read.refs.size(), 3u);
        EXPECT_EQ(FIELD(read.refs[0], designation), "Module d'entr\xE9" "es 4E <24 V> & \"M12\"");
    }
    CProductStructXml none;
    EXPECT_EQ(none.ReadFile(scratch.file("missing.xml").c_str()), -1);
    std::ofstream(scratch.file("broken.xml")) << "<productStructure>";
    EXPECT_EQ(none.ReadFile(scratch.file("broken.xml").c_str()), 0);
    EXPECT_FALSE(xml.WriteFile(scratch.file("no/folder.xml").c_str()));
}

TEST(ProductStructRead, RoundTripKeepsAllButTheListedFields)
{
    ModRes r = sampleModRes();
    const ModRes back = readBack(written(r));

    EXPECT_EQ(std::memcmp(&back.block, &r.block, sizeof r.block), 0);
    auto same = [](const auto& a, const auto& b) {
        return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0);
    };
    EXPECT_TRUE(same(back.hier, r.hier));
    EXPECT_TRUE(same(back.varCalc, r.varCalc));
    EXPECT_TRUE(same(back.models, r.models));
    EXPECT_TRUE(same(back.caracts, r.caracts));
    EXPECT_TRUE(same(back.standards, r.standards));
    EXPECT_TRUE(back.seventh.empty()) << "the seventh list is never written";

    // Accessory choices move to the first slots, in slot order.
    ASSERT_EQ(back.accs.size(), 1u);
    const WORD expectedStates[5] = {1330, 1331, 1332, 1333, 1332};
    for (int slot = 0; slot < CATX_ACC_LETTERS; ++slot)
        EXPECT_EQ(back.accs[0].states[slot], slot < 5 ? expectedStates[slot] : 0) << slot;
    EXPECT_EQ(FIELD(back.accs[0], accCode), "ABCD");

    // Part models take the internal hierarchy of the product model at their place.
    ASSERT_EQ(back.refs.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        CatxRefEntry expected = r.refs[i];
        text(expected.internalHierarchy, i < r.models.size() ? FIELD(r.models[i], internalHierarchy) : "");
        EXPECT_EQ(std::memcmp(&back.refs[i], &expected, sizeof expected), 0) << i;
    }
}

TEST(ProductStructRead, HandWrittenDocuments)
{
    const std::string header = "<productStructure type=\"CSTR\"><productHeader>";
    struct Case {
        const char* what;
        std::string document;
        void (*check)(const ModRes&);
    };
    const Case cases[] = {
        {"pretty-printed with missing attributes and unknown keywords",
         "<productStructure>\n  <productHeader>\n    <externalHierarchy>\n      <hierarchy name=\"A\"/>\n"
         "      <hierarchy techCode=\"T2\"/>\n    </externalHierarchy>\n"
         "    <modelInfo catCode=\"ASI\" versionYear=\" -1x\" qtyVisibility=\"NOPE\"/>\n    <varCalcsList/>\n"
         "    <attributesList/>\n  </productHeader>\n  <productModelsList>\n"
         "    <productModel internalId=\"12abc\" quantity=\"+42\" type=\"WHAT\" dboxVis=\"INVIS\"/>\n"
         "  </productModelsList>\n  <caracteristicsList>\n"
         "    <caracteristic choice=\"LIMITS\" valIndex=\"LOBYTE\"/>\n"
         "    <caracteristic choice=\"OBLIGED\" valIndex=\"HIBYTE\"/>\n  </caracteristicsList>\n"
         "  <accessoriesList/>\n  <partModelsList>\n    <partModel type=\"SYMB\">  Text  </partModel>\n"
         "  </partModelsList>\n</productStructure>\n",
         [](const ModRes& r) {
             ASSERT_EQ(r.hier.size(), 2u);
             EXPECT_EQ(FIELD(r.hier[0], name), "A");
             EXPECT_EQ(FIELD(r.hier[0], techCode), "");
             EXPECT_EQ(FIELD(r.hier[1], techCode), "T2");
             EXPECT_EQ(FIELD(r.block, catCode), "ASI");
             EXPECT_EQ(r.block.versionYear, 65535) << "-1 in 16 bits";
             EXPECT_EQ(r.block.qtyVisibility, 0) << "unknown keyword";
             ASSERT_EQ(r.models.size(), 1u);
             EXPECT_EQ(r.models[0].internalId, 12);
             EXPECT_EQ(r.models[0].quantity, 42);
             EXPECT_EQ(r.models[0].type, 0);
             EXPECT_EQ(r.models[0].dboxVis, 1241);
             ASSERT_EQ(r.caracts.size(), 2u);
             EXPECT_EQ(r.caracts[0].valIndex, 0);
             EXPECT_EQ(r.caracts[1].valIndex, 0) << "a keyword index only under LIMITS";
             ASSERT_EQ(r.refs.size(), 1u);
             EXPECT_EQ(r.refs[0].type, 1311);
             EXPECT_EQ(FIELD(r.refs[0], designation), "Text") << "the DOM's text of an element is trimmed";
         }},
        {"an empty external hierarchy",
         header + "<externalHierarchy/><modelInfo catCode=\"ABC\"/><varCalcsList><varCalc id=\"9\"/></varCalcsList>"
                  "<attributesList/></productHeader><productModelsList><productModel internalId=\"3\"/>"
                  "</productModelsList><caracteristicsList/><accessoriesList/><partModelsList/></productStructure>",
         [](const ModRes& r) {
             EXPECT_TRUE(r.hier.empty());
             EXPECT_EQ(FIELD(r.block, catCode), "ABC");
             ASSERT_EQ(r.varCalc.size(), 1u);
             EXPECT_EQ(r.varCalc[0].id, 9);
             ASSERT_EQ(r.models.size(), 1u);
             EXPECT_EQ(r.models[0].internalId, 3);
         }},
        {"over twenty choices and texts longer than their fields",
         header + "<modelInfo catCode=\"ABCDEF\" catName=\"" + std::string(40, 'n') +
             "\"/><varCalcsList/><attributesList/></productHeader><productModelsList/><caracteristicsList/>"
             "<accessoriesList><accessorie accCode=\"" + std::string(25, 'L') + "\">" +
             [] {
                 std::string choices;
                 for (int i = 0; i < 22; ++i) choices += i == 20 ? "<accChoice value=\"OBLIGED\"/>" : "<accChoice value=\"BANNED\"/>";
                 return choices;
             }() +
             "</accessorie><accessorie accCode=\"Z\"/></accessoriesList><partModelsList><partModel code=\"C\">" +
             std::string(70, 'd') + "</partModel></partModelsList></productStructure>",
         [](const ModRes& r) {
             EXPECT_EQ(FIELD(r.block, catCode), "ABC");
             EXPECT_EQ(FIELD(r.block, catName), std::string(31, 'n'));
             ASSERT_EQ(r.accs.size(), 2u);
             EXPECT_EQ(FIELD(r.accs[0], accCode), std::string(20, 'L')) << "one letter per place";
             for (int slot = 0; slot < CATX_ACC_LETTERS; ++slot) EXPECT_EQ(r.accs[0].states[slot], 1333) << slot;
             EXPECT_EQ(FIELD(r.accs[1], accCode), "Z") << "reading went on after the choices";
             ASSERT_EQ(r.refs.size(), 1u);
             EXPECT_EQ(FIELD(r.refs[0], code), "C");
             EXPECT_EQ(FIELD(r.refs[0], designation), std::string(59, 'd'));
         }},
        {"300 product models",
         header + "<modelInfo/><varCalcsList/><attributesList/></productHeader><productModelsList>" +
             [] {
                 std::string models;
                 for (int i = 0; i < 300; ++i) models += "<productModel internalId=\"" + std::to_string(i) + "\"/>";
                 return models;
             }() +
             "</productModelsList><caracteristicsList/><accessoriesList/><partModelsList/></productStructure>",
         [](const ModRes& r) {
             ASSERT_EQ(r.models.size(), 300u);
             EXPECT_EQ(r.models[299].internalId, 299);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.check(readBack(c.document));
    }
    readBack("<productStructure><productHeader>", 0);
    readBack("", 0);
    readBack("not xml at all", 0);
}

TEST(ProductStructXml, SetAndGetNeedEveryArgument)
{
    ModRes r = sampleModRes();
    CProductStructXml xml;
    WORD counts[CATX_LIST_COUNT] = {1, 0, 0, 0, 0, 0, 0, 0};
    CatxHierEntry* hier = r.hier.data();
    xml.SetModRes(counts, &r.block, &hier, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(ModRes::takenFrom(xml).hier.empty());
    r.setInto(xml);
    EXPECT_EQ(ModRes::takenFrom(xml).caracts.size(), 6u);
    xml.Reset();
    const ModRes cleared = ModRes::takenFrom(xml);
    EXPECT_TRUE(cleared.caracts.empty());
    EXPECT_EQ(cleared.block.versionYear, 0);
}

} // namespace
