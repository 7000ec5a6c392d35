// The DXF writer's pieces: number format, header values, templates, entity records, and a
// file holding every entity kind the export writes, audited by an independent reader.
#include <cstring>

#include "cadxchg_fixture.h"
#include "dxf_records.h"
#include "templates.h"
#include "work_files.h"

using namespace cadxchg;
using namespace cadxchg_testing;

namespace {

TEST(NumberFormat, FixedDecimalsRoundedAndSmallValuesZero) {
    struct Case { double v; int decimals; const char* text; };
    const Case cases[] = {
        {12.5, 2, "12.50"},     {-0.254, 2, "-0.25"},       {0.05, 2, "0.05"},   {0.004, 2, "0.00"},
        {0.01, 2, "0.00"},      {-0.011, 2, "-0.01"},       {0.005, 6, "0.000000"}, {1, 6, "1.000000"},
        {-214748364.8, 2, "-214748364.80"}, {214748364.7, 2, "214748364.70"}, {0.999, 2, "1.00"},
        {90, 2, "90.00"},       {-0.0, 2, "0.00"},          {7, 0, "7"},
    };
    for (const Case& c : cases) {
        std::string out;
        appendNumber(out, c.v, c.decimals, 0.01);
        EXPECT_EQ(out, c.text) << c.v << " with " << c.decimals << " decimals";
    }
}

TEST(HeaderValues, ComeFromTheLimits) {
    const RECT limits = {0, 1000, 2000, 0};
    EXPECT_EQ(headerValue("LTSCALE", limits), std::optional<std::string>("  7.50\n"));
    EXPECT_EQ(headerValue("LIMMIN", limits), std::optional<std::string>("10\n    0.00\n20\n    0.00\n"));
    EXPECT_EQ(headerValue("EXTMIN", limits), headerValue("LIMMIN", limits));
    EXPECT_EQ(headerValue("LIMMAX", limits), std::optional<std::string>("10\n  200.00\n20\n  100.00\n"));
    EXPECT_EQ(headerValue("EXTMAX", limits), headerValue("LIMMAX", limits));
    EXPECT_EQ(headerValue("UNKNOWN", limits), std::nullopt);
    const RECT extreme = {INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN};
    EXPECT_EQ(headerValue("LIMMIN", extreme), std::optional<std::string>("10\n-214748364.80\n20\n-214748364.80\n"));
}

// An export context writing to a file of the test, with the shipped templates.
class WriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&c, 0, sizeof c);
        c.resolution = 0.01;
        c.decimals = 2;
        c.unitFactor = 0.1;
        setSlot(kDxfSlot, folder.file("out.dxf"));
        setSlot(kHeaderTemplateSlot, std::string(CADXCHG_TEMPLATE_DIR) + "/sketchx.dhd");
        setSlot(kTablesTemplateSlot, std::string(CADXCHG_TEMPLATE_DIR) + "/sketchx.dtb");
        ASSERT_EQ(DXFFILE_OpOne(c, kDxfSlot, kCreate), 0);
        ASSERT_EQ(DXFFILE_OpOne(c, kDxfSlot, kReadAppend), 0);
    }
    void TearDown() override {
        for (int slot = 0; slot < kSlotCount; ++slot) closeWorkFile(c, slot);
    }
    void setSlot(int slot, const std::string& path) { std::strcpy(c.files[slot].path, path.c_str()); }
    std::string written() {
        closeWorkFile(c, kDxfSlot);
        return readText(c.files[kDxfSlot].path);
    }
    int copyWith(const std::string& templateText, const TemplateValues& values) {
        std::ofstream(folder.file("t.tpl"), std::ios::binary) << templateText;
        setSlot(kHeaderTemplateSlot, folder.file("t.tpl"));
        return copyTemplate(c, kHeaderTemplateSlot, values);
    }

    ScratchFolder folder;
    ExportContext c;
};

TEST_F(WriterTest, MarkedPlacesAreReplacedOrKeepTheirDefault) {
    const RECT limits = {0, 1000, 2000, 0};
    ASSERT_EQ(copyWith("9\r\n$LTSCALE\r\n40\r\n$$LTSCALE$$\r\n1.0\r\n$$\r\n$$OTHER$$\r\nkept\r\nlines\r\n$$\r\nend\r\n",
                       [&](const std::string& name, const std::string&) { return headerValue(name, limits); }),
              0);
    EXPECT_EQ(written(), "9\r\n$LTSCALE\r\n40\r\n  7.50\r\nkept\r\nlines\r\nend\r\n");
}

TEST_F(WriterTest, AMarkedPlaceLeftOpenFailsTheCopy) {
    EXPECT_EQ(copyWith("$$LTSCALE$$\n1.0\n", [](const std::string&, const std::string&) { return std::nullopt; }), 1);
    EXPECT_EQ(copyWith("$$LTSCALE$$\n" + std::string(300, 'x') + "\n$$\n",
                       [](const std::string&, const std::string&) { return std::nullopt; }),
              1) << "a default beyond 255 characters";
}

TEST_F(WriterTest, RecordsHaveTheirGroupsInOrder) {
    RecordWriter w(c, kDxfSlot);
    ASSERT_EQ(w.polyline("L", "CACHE", 5, 1, 0.6), 0);
    ASSERT_EQ(w.vertex("L", {1.25, -3}, 0.005), 0);
    ASSERT_EQ(w.vertex("L", {1.25, -3}, 1), 0);
    ASSERT_EQ(w.insert("L", "B", {0, 0}, 2.5, 0.5, 90, true), 0);
    EXPECT_EQ(written(),
              "0\r\nPOLYLINE\r\n8\r\nL\r\n6\r\nCACHE\r\n62\r\n5\r\n66\r\n1\r\n10\r\n0.00\r\n20\r\n0.00\r\n70\r\n1\r\n"
              "40\r\n0.60\r\n41\r\n0.60\r\n"
              "0\r\nVERTEX\r\n8\r\nL\r\n10\r\n1.25\r\n20\r\n-3.00\r\n42\r\n0.000000\r\n"
              "0\r\nVERTEX\r\n8\r\nL\r\n10\r\n1.25\r\n20\r\n-3.00\r\n42\r\n1.000000\r\n"
              "0\r\nINSERT\r\n8\r\nL\r\n66\r\n1\r\n2\r\nB\r\n10\r\n0.00\r\n20\r\n0.00\r\n41\r\n2.500000\r\n42\r\n"
              "0.500000\r\n50\r\n90.00\r\n");
}

// Every entity kind of the export, in blocks and in the entities, read back by ezdxf.
TEST_F(WriterTest, AFileWithEveryEntityKindPassesTheAudit) {
    const RECT limits = {-20000, 15000, 30000, -5000};
    auto header = [&](const std::string& name, const std::string&) { return headerValue(name, limits); };
    ASSERT_EQ(copyTemplate(c, kHeaderTemplateSlot, header), 0);
    ASSERT_EQ(copyTemplate(c, kTablesTemplateSlot, [](const std::string&, const std::string&) { return std::nullopt; }), 0);
    RecordWriter w(c, kDxfSlot);
    const std::string layer = "CALQUE1", other = "9";
    const Point2 square[4] = {{0, 0}, {10, 0}, {0, 10}, {10, 10}};
    TextRecord t;
    t.layer = layer;
    t.colour = 5;
    t.at = {6.25, 10};
    t.height = 2.5;
    t.text = "%%c 20 %%%";
    t.controlCode = "%%u";
    t.widthFactor = 0.75;
    t.oblique = 0.15;
    t.style = "standard";
    t.justification = 1;
    t.alignment = {10, 10};
    t.tag = "REPERE";
    t.prompt = "Rep\xE8re";
    t.attributeFlags = 1 + 8;
    int failed = 0;
    failed |= DXFFILE_WriteLine(c, kDxfSlot, "0\nSECTION\n2\nBLOCKS\n");
    failed |= w.block(layer, "MOTEUR_G", 64, {0, 0});
    failed |= w.line(layer, 7, {-5, -5}, {5, 5});
    failed |= w.circle(layer, "POINTILLE", 1, {0, 0}, 5);
    failed |= w.endBlock(layer);
    failed |= w.block(layer, "MOTEUR", 66, {0, 0});
    failed |= w.insert(layer, "MOTEUR_G", {0, 0}, 1, 1, 0, false);
    failed |= w.text(TextKind::Attdef, t);
    failed |= w.endBlock(layer);
    failed |= w.block(layer, "*X1", 1, {0, 0});
    failed |= w.line(layer, 3, {10, 1.5}, {0, 1.5});
    failed |= w.endBlock(layer);
    failed |= w.block(layer, "$G1", 64, {0, 0});
    failed |= w.polyline(layer, "CONTINUOUS", 4, 1, 5);
    failed |= w.vertex(layer, {-2.5, 0}, 1);
    failed |= w.vertex(layer, {2.5, 0}, 1);
    failed |= w.seqEnd(layer);
    failed |= w.endBlock(layer);
    failed |= DXFFILE_WriteLine(c, kDxfSlot, "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n");
    failed |= w.line(other, 251, {-2000, -500}, {3000, 1500});
    failed |= w.circle(layer, "MIXTE", 252, {-1.5, 2.25}, 10);
    failed |= w.polyline(layer, "DIVISE", 253, 0, 0);
    for (Point2 p : {Point2{0, 0}, Point2{10, 0}, Point2{10, 10}}) failed |= w.vertex(layer, p, 0);
    failed |= w.seqEnd(layer);
    failed |= w.solid(layer, 2, square);
    failed |= w.text(TextKind::Text, t);
    failed |= w.insert(layer, "*X1", {0, 0}, 1, 1, 0, false);
    failed |= w.insert(layer, "$G1", {12, 12}, 1, 0.5, 30, false);
    failed |= w.insert(layer, "MOTEUR", {100, -100}, 2, 3, 90, true);
    failed |= w.text(TextKind::Attrib, t);
    failed |= w.seqEnd(layer);
    failed |= DXFFILE_WriteLine(c, kDxfSlot, "0\nENDSEC\n0\nEOF\n");
    ASSERT_EQ(failed, 0);
    written();
    EXPECT_TRUE(passesAudit(c.files[kDxfSlot].path));
}

TEST_F(WriterTest, LinesReadBackWithoutTheirCarriageReturns) {
    ASSERT_EQ(DXFFILE_WriteLine(c, kDxfSlot, "a\nbc\n"), 0);
    ASSERT_EQ(DXFFILE_OpOne(c, kDxfSlot, kRead), 0);
    char line[256];
    ASSERT_EQ(DXFFILE_ReadLine(c, kDxfSlot, line), 0);
    EXPECT_STREQ(line, "a\n");
    ASSERT_EQ(DXFFILE_ReadLine(c, kDxfSlot, line), 0);
    EXPECT_STREQ(line, "bc\n");
    EXPECT_EQ(DXFFILE_ReadLine(c, kDxfSlot, line), 1);
    EXPECT_EQ(DXFFILE_OpOne(c, 5, kRead), 1);
    EXPECT_EQ(DXFFILE_OpOne(c, kDxfSlot, 9), 1);
    EXPECT_EQ(DXFFILE_OpOne(c, kDxfSlot, kExists), 0);
}

} // namespace
