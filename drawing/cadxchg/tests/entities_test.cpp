// Objects as DXF entities: line types, colours, fills, hatches, texts, attributes and
// inserts, and a file of every object kind audited by an independent reader.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "cadxchg_fixture.h"
#include "entities.h"
#include "geometry.h"
#include "templates.h"
#include "work_files.h"

using namespace cadxchg;
using namespace cadxchg_testing;

namespace {

// An export under way: the DXF file with its BLOCKS section open, the entities file, the
// node pool, widths 0.6 and 1.0, layer names CALQUE1..8.
class EntityTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&c, 0, sizeof c);
        c.resolution = 0.01;
        c.decimals = 2;
        c.unitFactor = 0.1;
        c.mediumWidth = 0.6;
        c.thickWidth = 1.0;
        c.hatchSpacing = 1.5;
        for (int n = 0; n < 8; ++n) wsprintf(c.layerNames[n], "CALQUE%d", n + 1);
        std::strcpy(c.files[kDxfSlot].path, folder.file("out.dxf").c_str());
        std::strcpy(c.files[kEntitiesSlot].path, folder.file("out.den").c_str());
        std::strcpy(c.files[kHeaderTemplateSlot].path, CADXCHG_TEMPLATE_DIR "/sketchx.dhd");
        std::strcpy(c.files[kTablesTemplateSlot].path, CADXCHG_TEMPLATE_DIR "/sketchx.dtb");
        ASSERT_EQ(initNodePool(c), 0);
        ASSERT_EQ(DXFFILE_OpOne(c, kDxfSlot, kCreate), 0);
        ASSERT_EQ(DXFFILE_OpOne(c, kDxfSlot, kReadAppend), 0);
        ASSERT_EQ(DXFFILE_OpOne(c, kEntitiesSlot, kCreate), 0);
        ASSERT_EQ(DXFFILE_OpOne(c, kEntitiesSlot, kReadAppend), 0);
    }
    void TearDown() override {
        for (int slot = 0; slot < kSlotCount; ++slot) closeWorkFile(c, slot);
        freeNodePool(c);
    }
    // The entities written so far, one string per line.
    std::vector<std::string> entities() {
        closeWorkFile(c, kEntitiesSlot);
        std::vector<std::string> lines = dxfLines(c.files[kEntitiesSlot].path);
        EXPECT_EQ(DXFFILE_OpOne(c, kEntitiesSlot, kAppend), 0);
        return lines;
    }
    std::vector<std::string> blocks() {
        closeWorkFile(c, kDxfSlot);
        std::vector<std::string> lines = dxfLines(c.files[kDxfSlot].path);
        EXPECT_EQ(DXFFILE_OpOne(c, kDxfSlot, kAppend), 0);
        return lines;
    }
    static size_t countOf(const std::vector<std::string>& lines, const std::string& entity) {
        size_t n = 0;
        for (size_t i = 0; i + 1 < lines.size(); i += 2) n += lines[i] == "0" && lines[i + 1] == entity;
        return n;
    }
    // The value of the first group `code` after the entity head at or after `from`.
    static std::string group(const std::vector<std::string>& lines, const std::string& entity, const std::string& code,
                             int occurrence = 0) {
        for (size_t i = 0; i + 1 < lines.size(); i += 2) {
            if (lines[i] != "0" || lines[i + 1] != entity || occurrence-- > 0) continue;
            for (size_t j = i + 2; j + 1 < lines.size() && lines[j] != "0"; j += 2)
                if (lines[j] == code) return lines[j + 1];
            return "<none>";
        }
        return "<no entity>";
    }

    ScratchFolder folder;
    ExportContext c;
    EntityWriter w{c, kEntitiesSlot};
};

ObjectLook look(int lineType, int fillType = 2, int colour = 110, DWORD layerMask = 1) {
    ObjectLook l;
    l.lineType = lineType;
    l.fillType = fillType;
    l.lineColour = colour;
    l.fillColour = 30;
    l.layerMask = layerMask;
    return l;
}

TEST_F(EntityTest, LineTypesColoursAndLayers) {
    ASSERT_EQ(w.segment(look(1, 2, 110, 4), {0, 0}, {100, 50}), 0);
    ASSERT_EQ(w.polyline(look(1, 2, 14, 1u << 11), {{0, 0}, {100, 50}}, false), 0);
    ASSERT_EQ(w.polyline(look(5), {{0, 0}, {10, 0}, {10, 10}}, true), 0);
    ASSERT_EQ(w.polygon(look(5, 1), {{0, 0}, {10, 0}, {10, 10}}), 0);
    ASSERT_EQ(w.polyline(look(8, 2, 250), {{0, 0}, {10, 0}, {10, 10}}, true), 0);
    std::vector<std::string> e = entities();
    EXPECT_EQ(countOf(e, "LINE"), 1u);
    EXPECT_EQ(group(e, "LINE", "6"), "<none>") << "a dashed segment is a LINE without line type";
    EXPECT_EQ(group(e, "LINE", "62"), "1");
    EXPECT_EQ(group(e, "LINE", "8"), "CALQUE3");
    EXPECT_EQ(group(e, "POLYLINE", "6"), "CACHE") << "a dashed two-vertex polyline";
    EXPECT_EQ(group(e, "POLYLINE", "62"), "5");
    EXPECT_EQ(group(e, "POLYLINE", "8"), "12");
    EXPECT_EQ(countOf(e, "POLYLINE"), 2u) << "the invisible type writes nothing, filled or not";
    EXPECT_EQ(group(e, "POLYLINE", "40", 1), "1.00") << "thick line";
    EXPECT_EQ(group(e, "POLYLINE", "70", 1), "1");
    EXPECT_EQ(group(e, "POLYLINE", "62", 1), "7") << "an unknown colour index";
}

TEST_F(EntityTest, AFilledCircleIsAWidePolylineDisc) {
    ASSERT_EQ(w.ellipse(look(6, 1), {-100, 100, 100, -100}), 0);
    std::vector<std::string> e = entities();
    EXPECT_EQ(group(e, "POLYLINE", "40"), "10.00");
    EXPECT_EQ(group(e, "POLYLINE", "62"), "3") << "fill colour";
    EXPECT_EQ(group(e, "VERTEX", "10", 0), "-5.00");
    EXPECT_EQ(group(e, "VERTEX", "10", 1), "5.00");
    EXPECT_EQ(group(e, "VERTEX", "42", 0), "1.000000");
    EXPECT_EQ(group(e, "CIRCLE", "40"), "10.00") << "the outline of a thin circle";
    ASSERT_EQ(w.ellipse(look(6, 1), {0, 0, 10, -10}), 0) << "an empty circle is counted";
    EXPECT_EQ(c.counters[kCircles], 0);
    ASSERT_EQ(w.ellipse(look(6, 1), {0, 0, 0, 0}), 0);
    EXPECT_EQ(c.counters[kCircles], 1);
}

TEST_F(EntityTest, ASquareWithItsFirstVertexRepeatedIsOneSolid) {
    ASSERT_EQ(w.polygon(look(6, 1), {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}), 0);
    std::vector<std::string> e = entities();
    EXPECT_EQ(countOf(e, "VERTEX"), 4u);
    EXPECT_EQ(countOf(e, "SOLID"), 1u);
    EXPECT_EQ(group(e, "SOLID", "12"), "0.00") << "third corner is vertex 4";
    EXPECT_EQ(group(e, "SOLID", "22"), "10.00");
}

TEST_F(EntityTest, OtherPolygonsAreFilledWithABlockOfTriangles) {
    ASSERT_EQ(w.polygon(look(6, 1), {{0, 0}, {100, 0}, {130, 80}, {50, 130}, {-30, 80}}), 0);
    ASSERT_EQ(w.polygon(look(6, 1), {{0, 0}, {100, 100}, {100, 0}, {0, 100}, {-50, 50}}), 0);
    std::vector<std::string> b = blocks(), e = entities();
    EXPECT_EQ(group(b, "BLOCK", "2"), "$G1");
    EXPECT_EQ(group(b, "BLOCK", "70"), "64");
    EXPECT_EQ(countOf(b, "SOLID"), 3u);
    EXPECT_EQ(group(e, "INSERT", "2"), "$G1");
    EXPECT_EQ(countOf(e, "POLYLINE"), 2u) << "the crossing polygon keeps its outline";
    EXPECT_EQ(c.counters[kComplexFill], 1);
}

TEST_F(EntityTest, HatchesAreBlocksOfLinesInTheFillColour) {
    ASSERT_EQ(w.rectangle(look(6, 3), {0, 100, 100, 0}), 0);
    ASSERT_EQ(w.ellipse(look(6, 8), {0, 50, 200, 0}), 0);
    std::vector<std::string> b = blocks(), e = entities();
    EXPECT_EQ(group(b, "BLOCK", "2", 0), "*X1");
    EXPECT_EQ(group(b, "BLOCK", "70", 0), "1");
    EXPECT_EQ(group(b, "BLOCK", "2", 1), "*X2");
    EXPECT_EQ(group(b, "LINE", "62"), "3");
    EXPECT_GT(countOf(b, "LINE"), 10u);
    EXPECT_EQ(countOf(e, "INSERT"), 2u);
    EXPECT_EQ(group(e, "POLYLINE", "70", 1), "1") << "the ellipse's closed outline";
    EXPECT_EQ(countOf(e, "VERTEX"), 4u + 40u);
    c.flags = kNoHatch | kNoSolid;
    ASSERT_EQ(w.rectangle(look(6, 3), {0, 100, 100, 0}), 0);
    ASSERT_EQ(w.polygon(look(6, 1), {{0, 0}, {100, 0}, {130, 80}, {50, 130}, {-30, 80}}), 0);
    EXPECT_EQ(countOf(entities(), "INSERT"), 2u) << "no fill when the export leaves them out";
}

TEST_F(EntityTest, TextsAreEscapedCutAndJustified) {
    TextObject t;
    t.at = {100, 100};
    t.height = 25;
    t.style = 0x1000;
    t.text = "ABCD";
    ASSERT_EQ(w.text(look(6), t), 0);
    t.style = 0x100 | 0x400 | 0x2000;
    t.angle = 900;
    t.text = "\xD8 20 %";
    ASSERT_EQ(w.text(look(6), t), 0);
    t.style = 0;
    t.angle = 450;
    t.height = 0;
    t.text = std::string(100, 'x') + "\xB0";
    ASSERT_EQ(w.text(look(6), t), 0);
    std::vector<std::string> e = entities();
    EXPECT_EQ(group(e, "TEXT", "10", 0), "6.25");
    EXPECT_EQ(group(e, "TEXT", "20", 0), "10.00");
    EXPECT_EQ(group(e, "TEXT", "11", 0), "10.00");
    EXPECT_EQ(group(e, "TEXT", "72", 0), "1");
    EXPECT_EQ(group(e, "TEXT", "41", 0), "0.750000");
    EXPECT_EQ(group(e, "TEXT", "7", 0), "standard");
    EXPECT_EQ(group(e, "TEXT", "1", 1), "%%u%%c 20 %%%%%u");
    EXPECT_EQ(group(e, "TEXT", "51", 1), "0.150000");
    EXPECT_EQ(group(e, "TEXT", "72", 1), "2");
    EXPECT_EQ(group(e, "TEXT", "10", 1), "10.00") << "turned a quarter: moved back along y";
    EXPECT_EQ(group(e, "TEXT", "20", 1), "-8.75") << "by 10 characters x 2.5 x 0.75";
    EXPECT_EQ(group(e, "TEXT", "50", 1), "90.00");
    EXPECT_EQ(group(e, "TEXT", "1", 2), std::string(89, 'x'));
    EXPECT_EQ(group(e, "TEXT", "40", 2), "0.50");
    EXPECT_EQ(group(e, "TEXT", "72", 2), "<none>");
}

// Line breaks and other control characters never reach a value: a line each, one below
// the other by 5/3 of the height (across the base line), the rest left out and counted.
TEST_F(EntityTest, TextsOfSeveralLinesAreOneTextPerLineWithoutControlCharacters) {
    struct Case {
        const char* text;
        int angle;
        DWORD style;
        std::vector<std::string> values;      // group 1 of each TEXT
        std::vector<std::string> xs, ys;      // groups 10 and 20 (or 11 and 21 when justified)
        int warnings;
    };
    const Case cases[] = {
        {"plain", 0, 0, {"plain"}, {"10.00"}, {"20.00"}, 0},
        {"first line\nsecond line", 0, 0, {"first line", "second line"}, {"10.00", "10.00"}, {"20.00", "15.00"}, 1},
        {"a\r\nb\rc\n", 0, 0, {"a", "b", "c"}, {"10.00", "10.00", "10.00"}, {"20.00", "15.00", "10.00"}, 1},
        {"x\n\ny", 0, 0, {"x", "y"}, {"10.00", "10.00"}, {"20.00", "10.00"}, 1},
        {"tab\there\x01\x7F", 0, 0, {"tabhere"}, {"10.00"}, {"20.00"}, 1},
        {"up\nright", 900, 0x1000, {"up", "right"}, {"10.00", "15.00"}, {"20.00", "20.00"}, 1},
        {"\xB0\n%", 2700, 0x100, {"%%u%%d%%u", "%%u%%%%%u"}, {"10.00", "5.00"}, {"20.00", "20.00"}, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        std::memset(c.counters, 0, sizeof c.counters);
        closeWorkFile(c, kEntitiesSlot);
        ASSERT_EQ(DXFFILE_OpOne(c, kEntitiesSlot, kCreate), 0);
        ASSERT_EQ(DXFFILE_OpOne(c, kEntitiesSlot, kAppend), 0);
        TextObject t;
        t.at = {100, 200};
        t.height = 30;  // 3.00: lines 5.00 apart
        t.angle = k.angle;
        t.style = k.style;
        t.text = k.text;
        ASSERT_EQ(w.text(look(6), t), 0);
        std::vector<std::string> e = entities();
        EXPECT_TRUE(wellFormedGroups(e));
        ASSERT_EQ(countOf(e, "TEXT"), k.values.size());
        bool justified = k.style & 0x3000;
        for (size_t i = 0; i < k.values.size(); ++i) {
            EXPECT_EQ(group(e, "TEXT", "1", int(i)), k.values[i]) << i;
            EXPECT_EQ(group(e, "TEXT", justified ? "11" : "10", int(i)), k.xs[i]) << i;
            EXPECT_EQ(group(e, "TEXT", justified ? "21" : "20", int(i)), k.ys[i]) << i;
        }
        EXPECT_EQ(c.counters[kControlCharacters], k.warnings);
        EXPECT_EQ(c.counters[kTexts], 0);
    }
}

TEST_F(EntityTest, AttributeValuesTagsAndPromptsKeepNoControlCharacter) {
    AttributeText a;
    a.text.height = 25;
    a.text.text = "M1\r\nvariateur\n";
    a.tag = "REP\tERE";
    a.prompt = "Rep\xE8re\n";
    ASSERT_EQ(w.attribute(look(6), a, true), 0);
    a.text.text = "M2";
    a.tag = "REPERE";
    ASSERT_EQ(w.attribute(look(6), a, false), 0);
    std::vector<std::string> e = entities();
    EXPECT_TRUE(wellFormedGroups(e));
    EXPECT_EQ(group(e, "ATTDEF", "1"), "M1 variateur") << "one value: its lines joined by a space";
    EXPECT_EQ(group(e, "ATTDEF", "2"), "REPERE");
    EXPECT_EQ(group(e, "ATTDEF", "3"), "Rep\xE8re");
    EXPECT_EQ(group(e, "ATTRIB", "1"), "M2");
    EXPECT_EQ(c.counters[kControlCharacters], 3) << "the value, the tag and the prompt of the first";
    EXPECT_EQ(c.counters[kAttributes], 0);
}

TEST_F(EntityTest, SymbolInsertsCarryTheirOwnScalesAndWholeDegrees) {
    ASSERT_EQ(w.symbolInsert(look(6), "MOTEUR", {100, 200}, 2, 0.5, 900, false), 0);
    ASSERT_EQ(w.symbolInsert(look(6), "MOTEUR", {0, 0}, 1, 1, -455, true), 0);
    AttributeText a;
    a.text.at = {0, 0};
    a.text.height = 25;
    a.text.text = "M1";
    a.characteristics = 0x10 | 0x80;
    a.tag = "REPERE";
    a.prompt = "Rep\xE8re";
    ASSERT_EQ(w.attribute(look(6), a, false), 0);
    ASSERT_EQ(w.seqEnd(look(6)), 0);
    std::vector<std::string> e = entities();
    EXPECT_EQ(group(e, "INSERT", "41", 0), "2.000000");
    EXPECT_EQ(group(e, "INSERT", "42", 0), "0.500000");
    EXPECT_EQ(group(e, "INSERT", "50", 0), "90.00");
    EXPECT_EQ(group(e, "INSERT", "50", 1), "-45.00");
    EXPECT_EQ(group(e, "INSERT", "66", 1), "1");
    EXPECT_EQ(group(e, "ATTRIB", "2"), "REPERE");
    EXPECT_EQ(group(e, "ATTRIB", "3"), "<none>");
    EXPECT_EQ(group(e, "ATTRIB", "70"), "9");
}

TEST_F(EntityTest, APolygonBeyondThePoolIsNotWritten) {
    std::vector<POINT> many;
    for (int k = 0; k < 801; ++k) many.push_back({LONG(1000 * std::cos(k * 0.00784)), LONG(1000 * std::sin(k * 0.00784))});
    ASSERT_EQ(w.polygon(look(6, 1), many), 0);
    EXPECT_EQ(countOf(entities(), "POLYLINE"), 0u);
    EXPECT_EQ(c.counters[kPolygons], 1);
    EXPECT_GE(c.counters[kAllocation], 1);
}

// Every object kind, fills and hatches, symbol blocks with attributes: the whole file.
TEST_F(EntityTest, AFileOfEveryObjectKindPassesTheAudit) {
    const RECT limits = {-1000, 2000, 3000, -1000};
    c.hatchSpacing = (limits.right - limits.left + limits.top - limits.bottom) * 0.0005;
    closeWorkFile(c, kDxfSlot);
    ASSERT_EQ(DXFFILE_OpOne(c, kDxfSlot, kCreate), 0);
    ASSERT_EQ(DXFFILE_OpOne(c, kDxfSlot, kReadAppend), 0);
    ASSERT_EQ(copyTemplate(c, kHeaderTemplateSlot, [&](const std::string& n, const std::string&) {
                  return headerValue(n, limits);
              }), 0);
    ASSERT_EQ(copyTemplate(c, kTablesTemplateSlot, [](const std::string&, const std::string&) { return std::nullopt; }), 0);
    ASSERT_EQ(DXFFILE_WriteLine(c, kDxfSlot, "0\nSECTION\n2\nBLOCKS\n"), 0);
    int failed = 0;
    // A symbol's graphics block, then its attribute-definition block.
    {
        EntityWriter symbol(c, kSymbolSlot);
        std::strcpy(c.files[kSymbolSlot].path, folder.file("blocsymb.tmp").c_str());
        failed |= DXFFILE_OpOne(c, kSymbolSlot, kCreate) | DXFFILE_OpOne(c, kSymbolSlot, kAppend);
        failed |= symbol.segment(look(6), {-50, 0}, {50, 0});
        failed |= symbol.ellipse(look(6, 4), {-50, 50, 50, -50});
        failed |= symbol.polygon(look(3, 1), {{0, 0}, {40, 0}, {40, 20}, {20, 20}, {20, 40}, {0, 40}});
        RecordWriter blocks(c, kDxfSlot);
        failed |= blocks.block("CALQUE1", "MOTEUR_G", 64, {0, 0});
        failed |= DXFFILE_Append(c, kSymbolSlot, kDxfSlot);
        failed |= blocks.endBlock("CALQUE1");
        failed |= DXFFILE_OpOne(c, kSymbolSlot, kDelete);
        failed |= blocks.block("CALQUE1", "MOTEUR", 66, {0, 0});
        failed |= blocks.insert("CALQUE1", "MOTEUR_G", {0, 0}, 1, 1, 0, false);
        AttributeText a;
        a.text.height = 25;
        a.text.text = "M?";
        a.tag = "REPERE";
        a.prompt = "Rep\xE8re";
        failed |= EntityWriter(c, kDxfSlot).attribute(look(6), a, true);
        failed |= blocks.endBlock("CALQUE1");
    }
    failed |= w.segment(look(1), {0, 0}, {1000, 500});
    failed |= w.polyline(look(7, 2, 34), {{0, 0}, {100, 0}, {100, 100}, {200, 150}}, false);
    failed |= w.polyline(look(2), {{0, 0}, {100, 0}}, false);
    failed |= w.arc(look(4), {0, 0}, {100, 0}, 0.414214);
    failed |= w.polygon(look(6, 1, 41), {{0, 0}, {200, 0}, {260, 160}, {100, 260}, {-60, 160}});
    failed |= w.polygon(look(6, 5), {{500, 0}, {700, 0}, {700, 100}, {600, 100}, {600, 200}, {500, 200}});
    failed |= w.rectangle(look(8, 1, 72), {1000, 500, 1400, 200});
    failed |= w.rectangle(look(6, 7), {-800, 1800, -200, 1200});
    failed |= w.ellipse(look(6, 1), {2000, 600, 2600, 0});
    failed |= w.ellipse(look(6, 1), {2000, 1600, 2800, 1200});
    failed |= w.ellipse(look(7, 6), {-900, -200, -300, -800});
    failed |= w.ellipse(look(3, 2), {-900, 600, -300, 300});
    TextObject t;
    t.at = {100, 1500};
    t.height = 35;
    t.style = 0x1000 | 0x100;
    t.angle = 300;
    t.text = "\xD8 20 % \xE9t\xE9";
    failed |= w.text(look(6), t);
    for (int i = 0; i < 2; ++i) {
        failed |= w.symbolInsert(look(6, 2, 110, 2), "MOTEUR", {LONG(1500 + 400 * i), 1500}, 1.5, 0.75, 900 * i, true);
        AttributeText a;
        a.text.at = {LONG(1500 + 400 * i), 1400};
        a.text.height = 25;
        a.text.text = i ? "M2" : "M1";
        a.characteristics = 0x20;
        a.tag = "REPERE";
        failed |= w.attribute(look(6, 2, 110, 2), a, false);
        failed |= w.seqEnd(look(6, 2, 110, 2));
    }
    ASSERT_EQ(failed, 0);
    ASSERT_EQ(DXFFILE_WriteLine(c, kDxfSlot, "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"), 0);
    ASSERT_EQ(DXFFILE_Append(c, kEntitiesSlot, kDxfSlot), 0);
    ASSERT_EQ(DXFFILE_WriteLine(c, kDxfSlot, "0\nENDSEC\n0\nEOF\n"), 0);
    closeWorkFile(c, kDxfSlot);
    for (int k = 0; k < kCounterCount; ++k) EXPECT_EQ(c.counters[k], 0) << "warning " << 300 + k;
    EXPECT_TRUE(passesAudit(c.files[kDxfSlot].path));
}

} // namespace
