// Multi-brand nodes over market AB: what each constructor reads, and the documents, links,
// guides and brands of a node.
#include "market_fixture.h"

#include <gtest/gtest.h>

namespace {

class MMNodeTest : public MarketTest {
protected:
    void SetUp() override
    {
        MarketTest::SetUp();
        openBase(base, "AB");
        h = base.GetHandle();
    }
    int32_t node(const char* label) { return numberOf(h, label); }

    CMMBase base;
    int32_t h = 0;
};

TEST_F(MMNodeTest, EachConstructorReadsItsNodeOrNone)
{
    const int32_t motor1 = node("Motor 1");
    ASSERT_NE(motor1, 0);
    struct Case {
        const char* what;
        CMMNode made;
        int valid;
        const char* label;
    };
    Case cases[] = {
        {"number", CMMNode(h, motor1), 1, "Motor 1"},
        {"missing number", CMMNode(h, int32_t(99999)), 0, ""},
        {"symbol", CMMNode(h, motor1, "MOTOR"), 1, "Motor 1"},
        {"symbol cut to the name's length", CMMNode(h, motor1, "MOT"), 1, "Motor 1"},
        {"symbol longer than the code's rest", CMMNode(h, motor1, "MOTORS"), 0, ""},
        {"symbol of another case", CMMNode(h, motor1, "motor"), 0, ""},
        {"symbol of a node without level-3 member", CMMNode(h, node("Motor 4"), "MOTOR"), 0, ""},
        {"code", CMMNode(h, "AB-M2"), 1, "Motor 2"},
        {"unknown code", CMMNode(h, "AB-NONE"), 0, ""},
        {"model", CMMNode(h, "KR", WORD(3)), 1, "Motor 3"},
        {"model of another number", CMMNode(h, "KR", WORD(99)), 0, ""},
        {"free node", CMMNode("My folder", 7, WORD(2000)), 1, "My folder"},
        {"caller values without the third", CMMNode(h, 2, 1, "AB-M2", 0), 0, ""},
        {"caller values with the third", CMMNode(h, 2, 1, "AB-M2", 3), 1, "Motor 2"},
    };
    for (const Case& c : cases) {
        CString label;
        c.made.GetLabel(label);
        EXPECT_EQ(c.made.IsValid(), c.valid) << c.what;
        EXPECT_EQ(label, c.label) << c.what;
        EXPECT_EQ(c.made.GetFlags(), 0) << c.what;
        EXPECT_EQ(c.made.GetNewsColour(), 0u) << c.what;
    }

    const CMMNode folder("My folder", 7, 2000);
    EXPECT_EQ(folder.GetHandle(), 0);
    EXPECT_EQ(folder.GetNumber(), 1);
    EXPECT_EQ(folder.GetNodeNumber(), 7);
    EXPECT_EQ(folder.GetType(), 2000);

    const CMMNode caller(h, 22, 11, "AB-M2", 33);
    EXPECT_EQ(caller.GetFirstValue(), 11u);
    EXPECT_EQ(caller.GetSecondValue(), 22u);
    EXPECT_EQ(caller.GetThirdValue(), 33u);
    EXPECT_EQ(caller.GetCallerCode(), "AB-M2");
}

TEST_F(MMNodeTest, ReadsItsTypeModelKindAndParent)
{
    const CMMNode motor5(h, "AB-M5");
    EXPECT_EQ(motor5.GetType(), 5);
    EXPECT_TRUE(motor5.HasModel());
    EXPECT_TRUE(motor5.IsType5());
    EXPECT_EQ(motor5.GetNumber(), 5);
    CString text;
    motor5.GetModelCode(text);
    EXPECT_EQ(text, "KR");
    EXPECT_EQ(motor5.GetParentNumber(), node("Small motors"));

    const CMMNode group(h, node("Small motors"));
    EXPECT_EQ(group.GetType(), 102);
    EXPECT_FALSE(group.HasModel());
    EXPECT_FALSE(group.IsType5());
    EXPECT_EQ(group.GetParentNumber(), node("Motors"));
    // A root is its own parent.
    EXPECT_EQ(CMMNode(h, int32_t(2)).GetParentNumber(), 2);
    // The kind record's code is a numbered text of the base.
    EXPECT_EQ(motor5.GetKindCode(text), 0);
    EXPECT_EQ(text, "AB");
}

TEST_F(MMNodeTest, PictureLinkedFileHeadingAndDataLabel)
{
    CString file = "old", label = "old";
    const CMMNode motors(h, node("Motors"));
    motors.GetPictureFile(file);
    EXPECT_EQ(file, "images\\motor.bmp");
    CString heading;
    EXPECT_EQ(motors.GetHeadingText(heading), 1);
    EXPECT_EQ(heading, "Drives and motors");
    motors.GetLinkedFile(file, label);
    EXPECT_EQ(file, "");
    EXPECT_EQ(label, "");

    const CMMNode motor2(h, "AB-M2");
    motor2.GetLinkedFile(file, label);
    EXPECT_EQ(file, "docs\\cables.txt");
    EXPECT_EQ(label, "Cable table");
    heading = "kept";
    EXPECT_EQ(motor2.GetHeadingText(heading), 0);
    EXPECT_EQ(heading, "kept");
    file = "old";
    motor2.GetPictureFile(file);
    EXPECT_EQ(file, "");

    EXPECT_EQ(motor2.GetDataLabel(label, "GUIDE_PRD"), 17);
    EXPECT_EQ(label, "DPM_PRODUIT GUIDE");
    EXPECT_EQ(motor2.GetDataLabel(label, "NO_SUCH_CODE"), 0);
    EXPECT_EQ(label, "");
}

TEST_F(MMNodeTest, DocumentsWithAndWithoutDataSheet)
{
    write(at("REF1.PDF"), "%PDF");
    struct Case {
        const char* node;
        const char* reference;
        int hasDocuments;
        int counted;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"AB-M1", nullptr, 1, 3, {"Main document", "Motor symbol", "CROSSREF = DRV-1"}},
        {"AB-M1", "REF1", 1, 3, {"Main document", "Datasheet", "Motor symbol", "CROSSREF = DRV-1"}},
        {"AB-M1", "NOSHEET", 1, 3, {"Main document", "Motor symbol", "CROSSREF = DRV-1"}},
        {"AB-M5", nullptr, 1, 1, {"Note"}},
        {"AB-M5", "REF1", 1, 1, {"Datasheet", "Note"}},
        {"AB-M4", nullptr, 0, 0, {}},
        {"AB-M4", "", 0, 0, {}},
        {"AB-M4", "REF1", 1, 0, {"Datasheet"}},
        {"AB-M4", "NOSHEET", 0, 0, {}},
    };
    for (const Case& c : cases) {
        const CMMNode made(h, c.node);
        CStringArray labels, files;
        CWordArray types;
        EXPECT_EQ(made.HasDocuments(c.reference, settingsFile.c_str()), c.hasDocuments) << c.node << " " << (c.reference ? c.reference : "null");
        EXPECT_EQ(made.GetDocuments(labels, files, types, c.reference, settingsFile.c_str()), c.counted) << c.node;
        std::vector<std::string> got;
        for (INT_PTR i = 0; i < labels.GetSize(); ++i) got.emplace_back(labels[i]);
        EXPECT_EQ(got, c.labels) << c.node << " " << (c.reference ? c.reference : "null");
    }
}

TEST_F(MMNodeTest, ProgramLinksLookOnlyAtTheFirstType10Document)
{
    CString text = "none", file = "none";
    EXPECT_EQ(CMMNode(h, "AB-M1").GetCrossRef(text, file), 1);
    EXPECT_EQ(text, "DRV-1");
    EXPECT_EQ(file, "DOCS\\DRV.XRF");

    struct Case {
        const char* node;
        int crossRef, lumora, product, assistant;
    };
    const Case cases[] = {
        {"AB-M1", 1, 0, 0, 0}, {"AB-M2", 0, 0, 1, 0}, {"AB-M3", 0, 0, 0, 1},
        {"Guide motors", 0, 1, 0, 0}, {"AB-M4", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const CMMNode made = c.node[0] == 'A' ? CMMNode(h, c.node) : CMMNode(h, node(c.node));
        ASSERT_TRUE(made.IsValid()) << c.node;
        CString a, b;
        EXPECT_EQ(made.GetCrossRef(a, b), c.crossRef) << c.node;
        EXPECT_EQ(made.GetLumoraGuide(b), c.lumora) << c.node;
        EXPECT_EQ(made.GetProductGuide(b), c.product) << c.node;
        EXPECT_EQ(made.GetAssistantGuide(b), c.assistant) << c.node;
    }
    EXPECT_EQ(CMMNode(h, node("Guide motors")).GetLumoraGuide(file), 1);
    EXPECT_EQ(file, "DOCS\\LUM.GDE");
}

TEST_F(MMNodeTest, LevelThreeLinks)
{
    CString table = "none", label = "none";
    EXPECT_EQ(CMMNode(h, "AB-M2").GetStandardTable(table, label), 1);
    EXPECT_EQ(table, "CABLES");
    EXPECT_EQ(label, "Motor 2");
    CString symbol;
    EXPECT_EQ(CMMNode(h, "AB-M2").GetSymbol(symbol, label), 0);
    EXPECT_EQ(CMMNode(h, "AB-M1").GetSymbol(symbol, label), 1);
    EXPECT_EQ(symbol, "MOTOR");
    EXPECT_EQ(label, "Motor 1");
    table = "kept";
    EXPECT_EQ(CMMNode(h, "AB-M1").GetStandardTable(table, label), 0);
    EXPECT_EQ(CMMNode(h, "AB-M4").GetStandardTable(table, label), 0);
    EXPECT_EQ(table, "kept");
}

TEST_F(MMNodeTest, BrandMasks)
{
    CStringArray krpv;
    krpv.Add("KR");
    krpv.Add("PV");
    CStringArray many;
    for (int i = 0; i < 40; ++i) {
        CString code;
        code.Format("%02d", i);
        many.Add(code);
    }
    many[31] = "XB";
    CStringArray late;
    late.Append(many);
    late[31] = "31";
    late[35] = "XB";
    struct Case {
        const char* what;
        int32_t number;
        const CStringArray& codes;
        DWORD mask;
        const char* file;
    };
    const Case cases[] = {
        {"model KR", CMMNode(h, "AB-M1").GetNodeNumber(), krpv, 1, ""},
        {"model PV", CMMNode(h, "AB-M2").GetNodeNumber(), krpv, 2, ""},
        {"model of no listed brand", CMMNode(h, "AB-S1").GetNodeNumber(), krpv, 0, ""},
        {"model of the 32nd brand", CMMNode(h, "AB-S1").GetNodeNumber(), many, 0x80000000u, ""},
        {"model of a brand beyond the 32nd", CMMNode(h, "AB-S1").GetNodeNumber(), late, 0, ""},
        {"group whose member code lists brands", node("Drives"), krpv, 3, ""},
        {"group with a picture", node("Motors"), krpv, 0, "images\\motor.bmp"},
        {"group without level-1 member", node("Small motors"), krpv, 0, ""},
    };
    for (const Case& c : cases) {
        CString file;
        EXPECT_EQ(CMMNode(h, c.number).GetBrandMask(c.codes, file), c.mask) << c.what;
        EXPECT_EQ(file, c.file) << c.what;
    }
}

TEST_F(MMNodeTest, TheKindCodeMODMeansBrandMD)
{
    CMMBase cd;
    openBase(cd, "CD");
    CStringArray codes;
    codes.Add("KR");
    codes.Add("MD");
    CString file;
    EXPECT_EQ(CMMNode(cd.GetHandle(), "CD-M1").GetBrandMask(codes, file), 2u);
}

} // namespace
