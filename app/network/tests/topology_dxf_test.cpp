// The topology sheet handed to other drawing programs: turned into a drawing by the sheet
// library (cables drawn through the document, so in their own colours), written as DXF by
// the exchange library and read back by an independent reader.
#include "topology_fixture.h"

#include <cadxchg_fixture.h>

#include <cstdlib>
#include <map>

using namespace topologytest;

namespace {

// An entity of the file's ENTITIES section with its groups (the first value of each code).
struct DxfEntity {
    std::string kind;
    std::map<std::string, std::string> groups;
    std::string group(const char* code) const {
        const auto found = groups.find(code);
        return found != groups.end() ? found->second : "<none>";
    }
    double number(const char* code) const { return std::atof(group(code).c_str()); }
};

std::vector<DxfEntity> EntitiesOf(const std::vector<std::string>& lines) {
    std::vector<DxfEntity> entities;
    size_t i = 0;
    while (i + 1 < lines.size() && !(lines[i] == "2" && lines[i + 1] == "ENTITIES"))
        i += 2;
    for (i += 2; i + 1 < lines.size(); i += 2) {
        if (lines[i] == "0" && lines[i + 1] == "ENDSEC")
            break;
        if (lines[i] == "0")
            entities.push_back({lines[i + 1], {}});
        else if (!entities.empty())
            entities.back().groups.emplace(lines[i], lines[i + 1]);
    }
    return entities;
}

class TopologyDxf : public TopologyTest {
protected:
    struct Placed {
        const char* symbol;
        POINT at;
        const char* typfam; // the part numbers; null for a symbol without "TYPFAM"
        WORD type;
        LONG uid = -1;
    };

    // The sheet as the sheet library turns it into a drawing; 0 on failure.
    WORD SheetDrawing() const {
        const WORD model = WORD(FL_FolToSketch(sheet, 0));
        if (model == 0)
            return 0;
        WORD drawing = EG_InitSketch();
        const POINT origin{0, 0};
        if (drawing != 0 && EG_AppendCompactModel(drawing, nullptr, model, &origin, FALSE) == 0) {
            EG_FreeSketch(drawing);
            drawing = 0;
        }
        EG_FreeSketch(model);
        return drawing;
    }
    // The line colours of the drawing's objects that lie flat on the row from x -1000 to 1000.
    static std::vector<int> RowColours(WORD drawing, LONG y) {
        std::vector<int> colours;
        int n = 0;
        for (DWORD id = 0; (id = EG_GetNextObject(drawing, 0xFFFFFFFF, id)) != 0 && n < 10000; ++n) {
            RECT r{};
            if (EG_GetRectObject(drawing, id, FALSE, &r) == 0 || r.top != y || r.bottom != y || r.left != -1000 ||
                r.right != 1000)
                continue;
            BYTE type = 0, colour = 0, fill = 0, fillColour = 0;
            EG_GetObjectAttributes(drawing, id, &type, &colour, &fill, &fillColour);
            colours.push_back(colour);
        }
        return colours;
    }
    // The four DXF sections of the drawing written to the file; 0, or the number of the
    // call that failed.
    static int Export(WORD zone, WORD drawing, const std::string& path) {
        if (DXWM_IniSketchDxf(zone, drawing, path.c_str(), 0) != 0)
            return 1;
        if (DXWM_SecHeader(zone, nullptr) != 0)
            return 2;
        if (DXWM_SecTables(zone) != 0)
            return 3;
        return DXWM_SecBlkEnt(zone) != 0 ? 4 : 0;
    }
};

// Four symbols with their part numbers and the two cables, each drawn on screen while its
// tool was the current one: the drawing carries the cables' own colours, the file passes
// the outside reader, holds one insert per symbol at its place, the part numbers as texts at
// their attributes' places and one line per cable segment.
TEST_F(TopologyDxf, TheSheetWrittenAsDxfPassesTheOutsideReader) {
    Placed placed[] = {
        {"TMAITRE", {-6000, 4000}, "ZM-1 ZM-2", kTypeMaitre},
        {"TESCL", {6000, 4000}, nullptr, kTypeEsclave},
        {"TALIM", {-6000, -4000}, "ZA-7", kTypeEsclave},
        {"TREPET", {6000, -4000}, "ZR-3 \xE9t\xE9", kTypeEsclave},
    };
    for (Placed& p : placed) {
        p.uid = Place(Element(p.type), p.symbol, p.at, p.typfam != nullptr ? p.typfam : "");
        ASSERT_NE(p.uid, -1) << p.symbol;
    }
    SheetCanvas canvas;
    Cable(0xE003, POINT{-1000, 600}, POINT{1000, 600});
    canvas.Paint(*document);
    Cable(0xE004, POINT{-1000, -600}, POINT{1000, -600});
    canvas.Paint(*document);

    const WORD drawing = SheetDrawing();
    ASSERT_NE(drawing, 0);
    EXPECT_EQ(RowColours(drawing, 600), std::vector<int>{125}) << "the flat cable, drawn through the document";
    EXPECT_EQ(RowColours(drawing, -600), std::vector<int>{10}) << "the auxiliary cable";

    cadxchg_testing::ScratchFolder scratch;
    cadxchg_testing::OpenDocument dxf;
    const std::string path = scratch.file("topologie.dxf");
    const int failed = Export(dxf.zone(), drawing, path);
    EG_FreeSketch(drawing);
    ASSERT_EQ(failed, 0);
    const std::vector<std::string> lines = cadxchg_testing::dxfLines(path);
    EXPECT_TRUE(cadxchg_testing::wellFormedGroups(lines));
    EXPECT_TRUE(cadxchg_testing::passesAudit(path));

    // The file's units are tenths of the sheet's.
    const std::vector<DxfEntity> entities = EntitiesOf(lines);
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.symbol);
        int inserts = 0;
        for (const DxfEntity& e : entities)
            if (e.kind == "INSERT" && e.group("2").rfind(p.symbol, 0) == 0) {
                ++inserts;
                EXPECT_EQ(e.number("10"), p.at.x / 10.0);
                EXPECT_EQ(e.number("20"), p.at.y / 10.0);
            }
        EXPECT_EQ(inserts, 1);
        if (p.typfam == nullptr)
            continue;
        // The sheet library draws its attributes as texts: the part numbers are a TEXT at
        // the place of the symbol's "TYPFAM" attribute, in the reader's character set.
        const DWORD attribute = Attribute(SymbolOf(p.uid), "TYPFAM");
        ASSERT_NE(attribute, 0u);
        const RECT area = HeaderRect(attribute);
        int texts = 0;
        for (const DxfEntity& e : entities)
            if ((e.kind == "TEXT" || e.kind == "ATTRIB") && e.group("1") == p.typfam) {
                ++texts;
                EXPECT_GE(e.number("10") * 10, area.left);
                EXPECT_LE(e.number("10") * 10, area.right);
                EXPECT_GE(e.number("20") * 10, area.bottom);
                EXPECT_LE(e.number("20") * 10, area.top);
            }
        EXPECT_EQ(texts, 1);
    }

    // One line per cable segment. The export's colour table has no entry for either cable
    // colour (125, 10): both come out as the DXF's default colour 7.
    for (const LONG row : {600, -600}) {
        SCOPED_TRACE(row);
        std::vector<std::string> colours;
        for (const DxfEntity& e : entities)
            if (e.kind == "LINE" && e.number("20") == row / 10.0 && e.number("21") == row / 10.0) {
                EXPECT_EQ(e.number("10"), -100.0);
                EXPECT_EQ(e.number("11"), 100.0);
                colours.push_back(e.group("62"));
            }
        EXPECT_EQ(colours, std::vector<std::string>{"7"});
    }
}

} // namespace
