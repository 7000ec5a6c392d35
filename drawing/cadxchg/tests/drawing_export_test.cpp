// Whole exports of Sketch drawings: every object kind, symbols as blocks with inserts and
// attributes, the caller's drawing unchanged, audited by an independent reader.
#include <algorithm>
#include <cstring>
#include <map>

#include "cadxchg_fixture.h"
#include "sketch/sketch.h"

using namespace cadxchg_testing;

namespace {

const RECT kExportLimits = {-2000, 3000, 5000, -2000};

// The four section calls of an export; 0, or the number of the call that failed.
int exportDrawing(WORD zone, WORD drawing, const std::string& path, DWORD mode) {
    if (DXWM_IniSketchDxf(zone, drawing, path.c_str(), mode) != 0) return 1;
    if (DXWM_SecHeader(zone, &kExportLimits) != 0) return 2;
    if (DXWM_SecTables(zone) != 0) return 3;
    if (DXWM_SecBlkEnt(zone) != 0) return 4;
    return 0;
}

// The indexes of the export's warnings, in rank order.
std::vector<int> warningsOf(WORD zone) {
    std::vector<int> found;
    for (int rank = 1, index = -1; DXWM_GetErrMsg(zone, rank, 0, nullptr, &index) == 0; ++rank) found.push_back(index);
    return found;
}

// A drawing of every object kind and two occurrences of one symbol with an attribute.
class DrawingExport : public ::testing::Test {
protected:
    void SetUp() override {
        drawing = EG_InitSketch();
        ASSERT_NE(drawing, 0);
        POINT segment[2] = {{0, 0}, {1000, 500}};
        ASSERT_NE(EG_CreateSegment(drawing, 0, segment, FALSE), 0u);
        POINT polyline[4] = {{0, 0}, {300, 0}, {300, 300}, {600, 100}};
        ASSERT_NE(EG_CreatePolyline(drawing, 0, polyline, 4, FALSE), 0u);
        POINT arc[3] = {{0, 1000}, {200, 1200}, {400, 1000}};
        ASSERT_NE(EG_CreateArc(drawing, 0, arc, FALSE), 0u);
        EG_ChangeTypeBrush(drawing, 1);
        EG_ChangeColorBrush(drawing, 30);
        POINT pentagon[5] = {{0, 0}, {200, 0}, {260, 160}, {100, 260}, {-60, 160}};
        ASSERT_NE(EG_CreatePolygon(drawing, 0, pentagon, 5, FALSE), 0u);
        POINT centre{2000, 2000};
        ASSERT_NE(EG_CreateCircle(drawing, 0, &centre, 100, FALSE), 0u);
        EG_ChangeTypeBrush(drawing, 3);
        RECT rect{1000, 500, 1400, 200};
        ASSERT_NE(EG_CreateRectangle(drawing, 0, &rect, FALSE), 0u);
        RECT oval{2000, 600, 2600, 0};
        ASSERT_NE(EG_CreateEllipse(drawing, 0, &oval, FALSE), 0u);
        POINT at{100, 1500};
        ASSERT_NE(EG_CreateText(drawing, 0, "Moteur \xD8 20 %", &at, FALSE), 0u);
        // A symbol from the graphics of another drawing.
        WORD graphics = EG_InitSketch();
        POINT line[2] = {{-50, 0}, {50, 0}};
        EG_CreateSegment(graphics, 0, line, FALSE);
        POINT middle{0, 0};
        EG_CreateCircle(graphics, 0, &middle, 50, FALSE);
        DWORD block = EG_VCompactCreate(graphics, nullptr, 0);
        EG_FreeSketch(graphics);
        ASSERT_NE(block, 0u);
        for (int i = 0; i < 2; ++i) {
            POINT place{LONG(3000 + 500 * i), 1500};
            DWORD symbol = EG_CreateSymbol(drawing, 0, WORD(i == 0 ? block : 0), "MOT*1", &place, 1.5, short(90 * i),
                                           FALSE, i == 0 ? 0x1000 : 0, "Moteur");
            ASSERT_NE(symbol, 0u);
            POINT label{LONG(3000 + 500 * i), 1400};
            ASSERT_NE(EG_CreateAttribut(drawing, 0, symbol, "REPERE", i ? "M2" : "M1", "Rep\xE8re", &label, 0, 0, 10,
                                        FALSE, 0x10),
                      0u);
        }
    }
    void TearDown() override {
        if (drawing) EG_FreeSketch(drawing);
    }
    int exportTo(WORD zone, const std::string& path, DWORD mode) { return exportDrawing(zone, drawing, path, mode); }
    WORD drawing = 0;
};

TEST_F(DrawingExport, EveryObjectKindPassesTheAuditAndTheDrawingStaysAsItWas) {
    ScratchFolder folder;
    OpenDocument doc;
    for (DWORD mode : {DWORD(0), DWORD(DXF_MODE_ATTDEF_BLOCKS)}) {
        std::string path = folder.file("plan" + std::to_string(mode) + ".dxf");
        ASSERT_EQ(exportTo(doc.zone(), path, mode), 0) << mode;
        EXPECT_TRUE(wellFormedGroups(dxfLines(path))) << mode;
        EXPECT_TRUE(passesAudit(path)) << mode;
        std::string text = readText(path);
        EXPECT_NE(text.find("2\r\nR1_G\r\n"), std::string::npos) << "the generic renamed for DXF";
        EXPECT_NE(text.find("0\r\nATTRIB\r\n"), std::string::npos);
        if (mode) {
            EXPECT_NE(text.find("0\r\nATTDEF\r\n"), std::string::npos);
        }
        for (int k = 0; k < 16; ++k) {
            int index = -1;
            EXPECT_EQ(DXWM_GetErrMsg(doc.zone(), 1, 0, nullptr, &index), -1) << "warning " << 300 + index;
        }
    }
    // The generic keeps its name and gets no marks in the caller's drawing.
    DWORD symbol = 0;
    for (DWORD id = EG_GetNextObject(drawing, 0xFFFFFFFF, 0); id; id = EG_GetNextObject(drawing, 0xFFFFFFFF, id))
        if (EG_GetObjectType(id) == 10) symbol = id;
    ASSERT_NE(symbol, 0u);
    WORD block = 0;
    char name[41] = "", label[81] = "";
    ASSERT_NE(EG_GetGenericSymDef(drawing, EG_SymbolGetGeneric(drawing, symbol), &block, name, label), 0);
    EXPECT_STREQ(name, "MOT*1");
    EXPECT_EQ(EG_DefineAdditionalData(drawing, 14, 0), 0) << "no marks defined";
}

TEST_F(DrawingExport, EveryOccurrenceIsInsertedWithItsOwnScalesAndAngle) {
    ScratchFolder folder;
    OpenDocument doc;
    std::string path = folder.file("plan.dxf");
    ASSERT_EQ(exportTo(doc.zone(), path, DXF_MODE_ATTDEF_BLOCKS), 0);
    std::vector<std::string> lines = dxfLines(path);
    std::vector<std::string> rotations;
    bool entities = false;
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        if (lines[i] == "2" && lines[i + 1] == "ENTITIES") entities = true;
        if (!entities || lines[i] != "0" || lines[i + 1] != "INSERT") continue;
        std::string block;
        for (size_t j = i + 2; j + 1 < lines.size() && lines[j] != "0"; j += 2) {
            if (lines[j] == "2") block = lines[j + 1];
            if (lines[j] == "50" && block == "R1") rotations.push_back(lines[j + 1]);
        }
    }
    EXPECT_EQ(rotations, (std::vector<std::string>{"0.00", "90.00"})) << "the reference occurrence too";
}

// A text and an attribute value of several lines: one TEXT per line, no control character
// in any value, and a warning that says so.
TEST_F(DrawingExport, LineBreaksNeverReachTheFile) {
    POINT at{-1000, -1000};
    ASSERT_NE(EG_CreateRealText(drawing, "first line\nsecond line", &at, 0, 40, 1.0f, FALSE, nullptr), 0u);
    DWORD symbol = 0;
    for (DWORD id = EG_GetNextObject(drawing, 0xFFFFFFFF, 0); id; id = EG_GetNextObject(drawing, 0xFFFFFFFF, id))
        if (EG_GetObjectType(id) == 10) symbol = id;
    POINT label{3500, 1300};
    ASSERT_NE(EG_CreateAttribut(drawing, 0, symbol, "FONCTION", "pompe\r\nde relevage", "Fonction", &label, 0, 0, 10,
                                FALSE, 0x10),
              0u);
    ScratchFolder folder;
    OpenDocument doc;
    for (DWORD mode : {DWORD(0), DWORD(DXF_MODE_ATTDEF_BLOCKS)}) {
        std::string path = folder.file("lines" + std::to_string(mode) + ".dxf");
        ASSERT_EQ(exportTo(doc.zone(), path, mode), 0) << mode;
        std::vector<std::string> lines = dxfLines(path);
        EXPECT_TRUE(wellFormedGroups(lines)) << mode;
        EXPECT_TRUE(passesAudit(path)) << mode;
        std::vector<std::string> texts, attributes;
        for (size_t i = 0; i + 1 < lines.size(); i += 2) {
            if (lines[i] != "1") continue;
            if (lines[i + 1] == "first line" || lines[i + 1] == "second line") texts.push_back(lines[i + 1]);
            if (lines[i + 1].find("pompe") == 0) attributes.push_back(lines[i + 1]);
        }
        EXPECT_EQ(texts, (std::vector<std::string>{"first line", "second line"})) << mode;
        EXPECT_EQ(attributes, (std::vector<std::string>{"pompe de relevage"})) << mode;
        EXPECT_EQ(warningsOf(doc.zone()), (std::vector<int>{16})) << mode;
        char text[256] = "";
        ASSERT_EQ(DXWM_GetErrMsg(doc.zone(), 1, sizeof text, text, nullptr), 0);
        EXPECT_EQ(std::string(text).find("2 texte(s)"), 0u) << text;
    }
}

// The blocks of a DXF file and what each holds: entity heads with their groups.
struct Entity {
    std::string kind;
    std::map<std::string, std::string> groups;
};
std::map<std::string, std::vector<Entity>> blocksOf(const std::vector<std::string>& lines) {
    std::map<std::string, std::vector<Entity>> blocks;
    std::vector<Entity>* current = nullptr;
    size_t section = std::find(lines.begin(), lines.end(), "BLOCKS") - lines.begin();
    for (size_t i = section + 1; i + 1 < lines.size(); i += 2) {
        if (lines[i] == "0" && lines[i + 1] == "ENDSEC") break;
        if (lines[i] != "0") continue;
        Entity e{lines[i + 1], {}};
        for (size_t j = i + 2; j + 1 < lines.size() && lines[j] != "0"; j += 2)
            e.groups.emplace(lines[j], lines[j + 1]);
        if (e.kind == "BLOCK") current = &blocks[e.groups["2"]];
        else if (e.kind == "ENDBLK") current = nullptr;
        else if (current) current->push_back(e);
    }
    return blocks;
}

// The radius of the circle a block draws, through the block it inserts.
std::string circleOf(const std::map<std::string, std::vector<Entity>>& blocks, const std::string& name, int depth = 0) {
    auto found = blocks.find(name);
    if (found == blocks.end() || depth > 2) return "<no block " + name + ">";
    for (const Entity& e : found->second) {
        if (e.kind == "CIRCLE") return e.groups.at("40");
        if (e.kind == "INSERT") return circleOf(blocks, e.groups.at("2"), depth + 1);
    }
    return "<no circle>";
}

// Generic symbols whose block names would meet (cut to the same characters, spaces turned
// into "_" or "$", the same letters in another case, an ending that another name takes,
// the form of a fill block, a control character left out): every block is named once,
// and each occurrence draws its own symbol.
TEST(SymbolBlockNames, EveryBlockIsNamedOnceAndEachSymbolDrawsItsOwn) {
    const std::vector<std::vector<const char*>> cases = {
        {"CAPTEUR_INDUCTIF_A", "CAPTEUR_INDUCTIF_B", "CAPTEUR_INDUCTIF_C"},
        {" A", "_A"},
        {"A B", "A$B"},
        {"X", "X_G"},
        {"capteur", "CAPTEUR"},
        {"$G1", "*X1"},
        {"MOT\x01" "EUR", "MOTEUR"},
        {"DETECTEUR_DE_PRESENCE_ET_DE_MOUVEMENT_1", "DETECTEUR_DE_PRESENCE_ET_DE_MOUVEMENT_2"},
    };
    ScratchFolder folder;
    OpenDocument doc;
    for (const auto& names : cases) {
        SCOPED_TRACE(names[0]);
        WORD drawing = EG_InitSketch();
        ASSERT_NE(drawing, 0);
        // A solid-filled pentagon first: its fill block takes "$G1".
        EG_ChangeTypeBrush(drawing, 1);
        POINT pentagon[5] = {{0, 0}, {200, 0}, {260, 160}, {100, 260}, {-60, 160}};
        ASSERT_NE(EG_CreatePolygon(drawing, 0, pentagon, 5, FALSE), 0u);
        EG_ChangeTypeBrush(drawing, 2);
        for (size_t i = 0; i < names.size(); ++i) {
            WORD graphics = EG_InitSketch();
            POINT centre{0, 0};
            EG_CreateCircle(graphics, 0, &centre, WORD(10 * (i + 1)), FALSE);
            WORD block = WORD(EG_VCompactCreate(graphics, nullptr, 0));
            EG_FreeSketch(graphics);
            POINT place{LONG(1000 * i), 0};
            DWORD symbol = EG_CreateSymbol(drawing, 0, block, names[i], &place, 1.0, 0, FALSE, 0x1000, "");
            ASSERT_NE(symbol, 0u) << names[i];
            POINT label{LONG(1000 * i), -100};
            ASSERT_NE(EG_CreateAttribut(drawing, 0, symbol, "REPERE", "B1", "", &label, 0, 0, 10, FALSE, 0x10), 0u);
        }
        for (DWORD mode : {DWORD(0), DWORD(DXF_MODE_ATTDEF_BLOCKS)}) {
            std::string path = folder.file("names.dxf");
            ASSERT_EQ(exportDrawing(doc.zone(), drawing, path, mode), 0) << mode;
            std::vector<std::string> lines = dxfLines(path);
            EXPECT_TRUE(wellFormedGroups(lines)) << mode;
            std::map<std::string, std::vector<Entity>> blocks = blocksOf(lines);
            size_t entities = std::find(lines.begin(), lines.end(), "ENTITIES") - lines.begin();
            std::vector<std::string> drawn;
            for (size_t i = entities + 1; i + 1 < lines.size(); i += 2)
                if (lines[i] == "0" && lines[i + 1] == "INSERT") {
                    std::string name;
                    bool symbol = false;  // followed by its attributes; a fill's insert is not
                    for (size_t j = i + 2; j + 1 < lines.size() && lines[j] != "0"; j += 2) {
                        if (lines[j] == "2") name = lines[j + 1];
                        symbol |= lines[j] == "66";
                    }
                    if (symbol) drawn.push_back(circleOf(blocks, name));
                }
            std::vector<std::string> expected;
            for (size_t i = 0; i < names.size(); ++i) expected.push_back(std::to_string(i + 1) + ".00");
            EXPECT_EQ(drawn, expected) << mode;
        }
        EG_FreeSketch(drawing);
    }
}

} // namespace
