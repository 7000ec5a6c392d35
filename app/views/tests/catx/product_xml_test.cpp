// The product document of the choices: a maker choice written and read back record for
// record, the coded words, the parts list, and hand-written documents at the edges (texts
// longer than their fields, unknown words, too many accessory choices, too many elements).
#include <gtest/gtest.h>

#include "../catalogue_doubles.h"
#include "views/product_xml.h"

#include "catx/xml_dom.h"
#include "network/catalogue_choices.h"
#include "network/catalogue_task.h"

namespace {

using viewstest::Script;

void put16(BYTE* r, int at, WORD v) { std::memcpy(r + at, &v, 2); }
void put32(BYTE* r, int at, LONG v) { std::memcpy(r + at, &v, 4); }
void putText(BYTE* r, int at, const char* t) { std::memcpy(r + at, t, std::strlen(t)); }

class ProductXmlTest : public ::testing::Test {
protected:
    void SetUp() override {
        CoInitialize(nullptr);
        Script() = viewstest::CatalogueScript();
        views::SetCatalogue(&catalogue);
        network::SetCatalogueQueries(&task);
    }
    void TearDown() override {
        network::SetCatalogueQueries(nullptr);
        views::SetCatalogue(nullptr);
        CoUninitialize();
    }
    static std::string xmlOf(CXmlDom& dom) {
        BSTR text = nullptr;
        dom.GetXml(text);
        std::string out;
        for (UINT i = 0; i < SysStringLen(text); ++i)
            if (text[i] != '\r' && text[i] != '\n' && text[i] != '\t') out.push_back(char(text[i]));
        SysFreeString(text);
        return out;
    }
    // Two models, a characteristic with limits and one proposed, an accessory, a commercial
    // and a symbol part model.
    static void fill(CChoixConstructeur& c) {
        c.AllouerTableaux(0, 1, 2, 2, 1, 2, 0);
        const short counts[] = {0, 1, 2, 2, 1, 2, 0};
        std::memcpy(c.m_nNb, counts, sizeof counts);
        BYTE* info = c.m_infoModele;
        putText(info, 0, "V2.1");
        putText(info, 8, "ASI");
        put16(info, 12, 2026);
        put16(info, 14, 12);
        put16(info, 16, 16);
        putText(info, 18, "M1");
        put16(info, 26, 1373);
        putText(info, 28, "K");
        putText(info, 32, "Catalogue AS-i");
        putText(info, 64, "GR1");
        putText(info, 68, "Groupe un");
        BYTE* v = c.Enregistrement(CChoixConstructeur::Variables, 0);
        put16(v, 0, 3);
        put32(v, 2, -5);
        put32(v, 14, 100000);
        putText(v, 18, "Courant");
        put16(v, 50, 1391);
        for (int m = 0; m < 2; ++m) {
            BYTE* r = c.Enregistrement(CChoixConstructeur::Modeles, m);
            putText(r, 0, m ? "01" : "0");
            put16(r, 10, WORD(200 + m));
            put32(r, 12, 2);
            put16(r, 16, 1220);
            put16(r, 24, 1362);
            putText(r, 26, "Module");
            put16(r, 58, 1351);
            put16(r, 60, 1240);
            put16(r, 62, m ? 1233 : 1230);
        }
        BYTE* k = c.Enregistrement(CChoixConstructeur::Caracts, 0);
        putText(k, 0, "0");
        put16(k, 10, 210);
        put16(k, 12, 1336);
        put16(k, 14, 1301);
        put16(k, 16, 1);
        putText(k, 18, "24");
        putText(k, 50, "Tension");
        k = c.Enregistrement(CChoixConstructeur::Caracts, 1);
        put16(k, 10, 211);
        put16(k, 12, 1330);
        put16(k, 14, 1300);
        put16(k, 16, 1);   // no limits: the index is not written
        BYTE* a = c.Enregistrement(CChoixConstructeur::Accessoires, 0);
        putText(a, 10, "ACC-1");
        put16(a, 32, 1330);
        put16(a, 34, 1333);
        BYTE* p = c.Enregistrement(CChoixConstructeur::ModelesPieces, 0);
        put32(p, 10, 2);
        put16(p, 16, 5);
        put16(p, 18, 1310);
        putText(p, 20, "ASI-001");
        putText(p, 40, "Module & <E/S>");
        p = c.Enregistrement(CChoixConstructeur::ModelesPieces, 1);
        put16(p, 18, 1311);
        putText(p, 20, "SYM-9");
    }
    static std::string records(const CChoixConstructeur& c, CChoixConstructeur::Liste l) {
        return std::string(reinterpret_cast<const char*>(c.m_pListes[l]), size_t(c.Nombre(l)) * CChoixConstructeur::kTailles[l]);
    }

    CatalogueCalls catalogue = viewstest::RecordingCatalogue();
    viewstest::RecordingTask task;
};

TEST_F(ProductXmlTest, AMakerChoiceWrittenAndReadBack) {
    CChoixConstructeur choice;
    fill(choice);
    CXmlDom dom;
    ASSERT_TRUE(dom.Create());
    dom.AddRootElement("products");
    ProduitXml product{"MOT1", "Un module", "TF", 42, "fr"};
    EcrireProduitXml(choice, dom, product);
    EXPECT_EQ(dom.GetTagName(), CString("product"));
    const std::string xml = xmlOf(dom);
    for (const char* piece :
         {"<product functionalName=\"MOT1\" productId=\"P42\"><productDescription xml:lang=\"fr\">Un module</productDescription>",
          "<productStructure type=\"CSTR\"><productHeader><modelInfo dbmsVersion=\"V2.1\" catCode=\"ASI\" versionYear=\"2026\" "
          "versionMonth=\"12\" versionDay=\"16\" functionalName=\"M1\" qtyVisibility=\"VIS_NAMEFONC\" functionalPrefix=\"K\" "
          "catName=\"Catalogue AS-i\" groupCode=\"GR1\" groupName=\"Groupe un\"/>",
          "<varCalc id=\"3\" valBefore=\"-5\" valAfter=\"0\" valMin=\"0\" valMax=\"100000\" name=\"Courant\" varCalcType=\"LOCAL\"/>",
          "<caracteristic internalHierarchy=\"0\" id=\"210\" choice=\"LIMITS\" valIndex=\"HIBYTE\" valType=\"FREE\" value=\"24\" "
          "name=\"Tension\"/>",
          "<caracteristic internalHierarchy=\"\" id=\"211\" choice=\"PROPOSED\" valType=\"LIST\" value=\"\" name=\"\"/>",
          "<accessorie internalHierarchy=\"\" accCode=\"ACC-1\"><accChoice index=\"0\" value=\"PROPOSED\"/>"
          "<accChoice index=\"1\" value=\"BANNED\"/></accessorie>",
          "type=\"SYMB\" code=\"SYM-9\" xml:lang=\"fr\">",
          "<partNumberItem><partNumber type=\"COM\" subtype=\"0\">ASI-001</partNumber><partDescription xml:lang=\"fr\">"
          "<![CDATA[Module & <E/S>]]></partDescription><partQuantity type=\"needed\">",
          "<partQuantity type=\"indivisible\">1</partQuantity><partQuantity type=\"batch\">5</partQuantity>"
          "<partManufacturer code=\"GR1\">Groupe un</partManufacturer></partNumberItem>",
          "<partNumberItem><partNumber type=\"SYM\">SYM-9</partNumber><partQuantity type=\"needed\">"}) {
        EXPECT_NE(xml.find(piece), std::string::npos) << piece << "\n" << xml;
    }
    EXPECT_EQ(xml.find("externalHierarchy"), std::string::npos);
    EXPECT_NE(xml.find("<partQuantity type=\"batch\">0</partQuantity><partManufacturer/></partNumberItem>"), std::string::npos);
    // The subtype and the indivisible quantity asked of the article catalogue.
    EXPECT_EQ(Script().only("ArtGetRefOneData").front(), "ArtGetRefOneData \"GR1\" \"TF\" \"GR1\" \"ASI-001\" 150");

    // Read back from the text, as a document of its own.
    const size_t start = xml.find("<product ");
    const std::string alone = xml.substr(start, xml.rfind("</products>") - start);
    CXmlDom read;
    ASSERT_TRUE(read.Create());
    ASSERT_EQ(read.LoadXml(alone.c_str()), VARIANT_TRUE);
    CChoixConstructeur back;
    ProduitXml out;
    LireProduitXml(back, read, out);
    EXPECT_EQ(out.numero, 42);
    EXPECT_EQ(std::string(out.nomFonctionnel), "MOT1");
    EXPECT_EQ(std::string(out.description), "Un module");
    EXPECT_EQ(back.Nombre(CChoixConstructeur::Hierarchies), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(back.m_infoModele), 100),
              std::string(reinterpret_cast<char*>(choice.m_infoModele), 100));
    // The second characteristic's index is not kept without limits.
    put16(choice.Enregistrement(CChoixConstructeur::Caracts, 1), 16, 0);
    for (auto l : {CChoixConstructeur::Variables, CChoixConstructeur::Modeles, CChoixConstructeur::Caracts,
                   CChoixConstructeur::Accessoires, CChoixConstructeur::ModelesPieces}) {
        SCOPED_TRACE(int(l));
        EXPECT_EQ(records(back, l), records(choice, l));
    }
}

TEST_F(ProductXmlTest, HandWrittenDocumentsAtTheEdges) {
    std::string accessories;
    for (int k = 0; k < 22; ++k) accessories += "<accChoice index=\"" + std::to_string(k) + "\" value=\"OBLIGED\"/>";
    const std::string text =
        "<product productId=\"P7\"><productDescription>d</productDescription><productStructure><productHeader>"
        "<externalHierarchy><hierarchy name=\"Une hierarchie dont le nom passe les trente-deux\" techCode=\"T1\"/>"
        "<hierarchy name=\"B\"/></externalHierarchy>"
        "<modelInfo catCode=\"ASIX\" qtyVisibility=\"AUTRE\" versionYear=\"2024\"/></productHeader>"
        "<caracteristicsList><caracteristic id=\"5\" choice=\"PROPOSED\" valIndex=\"HIBYTE\" valType=\"INCONNU\"/>"
        "</caracteristicsList><accessoriesList><accessorie accCode=\"A\">" + accessories +
        "</accessorie></accessoriesList></productStructure></product>";
    CXmlDom dom;
    ASSERT_TRUE(dom.Create());
    ASSERT_EQ(dom.LoadXml(text.c_str()), VARIANT_TRUE);
    CChoixConstructeur choice;
    ProduitXml out;
    LireProduitXml(choice, dom, out);
    EXPECT_EQ(out.numero, 7);
    EXPECT_TRUE(out.nomFonctionnel.IsEmpty());
    ASSERT_EQ(choice.Nombre(CChoixConstructeur::Hierarchies), 2);
    // Cut to the 32 bytes of the field, without terminator.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(choice.Enregistrement(CChoixConstructeur::Hierarchies, 0)), 32),
              "Une hierarchie dont le nom passe");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(choice.m_infoModele + 8), 4), "ASIX");
    EXPECT_EQ(choice.m_infoModele[26], 0);   // an unknown visibility word leaves 0
    EXPECT_EQ(choice.m_infoModele[12] | choice.m_infoModele[13] << 8, 2024);
    const BYTE* caract = choice.Enregistrement(CChoixConstructeur::Caracts, 0);
    EXPECT_EQ(caract[16], 0);   // no index without limits
    EXPECT_EQ(caract[14], 0);
    ASSERT_EQ(choice.Nombre(CChoixConstructeur::Accessoires), 1);
    const BYTE* accessory = choice.Enregistrement(CChoixConstructeur::Accessoires, 0);
    EXPECT_EQ(accessory[32 + 2 * 19] | accessory[33 + 2 * 19] << 8, 1332);   // the 20th is kept, the rest ignored
    EXPECT_EQ(choice.Nombre(CChoixConstructeur::Modeles), 0);
}

TEST_F(ProductXmlTest, AListBeyondASigned16BitCountIsLeftEmpty) {
    std::string text = "<product><productStructure><productModelsList>";
    for (int i = 0; i < 32768; ++i) text += "<productModel/>";
    text += "</productModelsList><caracteristicsList><caracteristic id=\"9\"/></caracteristicsList></productStructure></product>";
    CXmlDom dom;
    ASSERT_TRUE(dom.Create());
    ASSERT_EQ(dom.LoadXml(text.c_str()), VARIANT_TRUE);
    CChoixConstructeur choice;
    ProduitXml out;
    LireProduitXml(choice, dom, out);
    EXPECT_EQ(choice.Nombre(CChoixConstructeur::Modeles), 0);
    EXPECT_EQ(choice.Nombre(CChoixConstructeur::Caracts), 1);
}

TEST_F(ProductXmlTest, AnAdditionalChoiceIsOneCommercialPartNumber) {
    CChoixAdditionnel choice;
    std::memcpy(choice.m_blocCatalogue, "UT2", 4);
    choice.SetTexte(2, 4, "SIE");
    choice.SetTexte(6, 32, "Fabricant");
    choice.SetTexte(38, 18, "REF-7");
    choice.SetTexte(56, 60, "Relais");
    choice.SetQuantite(3);
    CXmlDom dom;
    ASSERT_TRUE(dom.Create());
    dom.AddRootElement("products");
    EcrireProduitXml(choice, dom, ProduitXml{"R1", "Relais", "TF", 9, "fr"});
    const std::string xml = xmlOf(dom);
    EXPECT_NE(xml.find("<product functionalName=\"R1\" productId=\"P9\"><productDescription xml:lang=\"fr\"><![CDATA[Relais]]>"
                       "</productDescription><partsList><partNumberItem><partNumber type=\"COM\" subtype=\"0\">REF-7</partNumber>"
                       "<partDescription xml:lang=\"fr\">Relais</partDescription><partQuantity type=\"needed\">3"
                       "</partQuantity><partQuantity type=\"indivisible\">1</partQuantity>"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<partManufacturer code=\"SIE\">Fabricant</partManufacturer>"), std::string::npos) << xml;
    EXPECT_EQ(Script().only("ArtGetRefOneData"), std::vector<std::string>{"ArtGetRefOneData \"UT2\" \"TF\" \"SIE\" \"REF-7\" 150"});
}

}  // namespace
