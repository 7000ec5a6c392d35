// The cost of a whole export's walk of a drawing, counted rather than timed: this program
// puts its own relation reads in front of the record store's (the libraries find the
// program's definitions first) and counts the chain entries they hand out. An export of
// twice the objects must read about twice the entries: a walk that starts again from a
// layer's first object at every step reads four times as many.
#include <dlfcn.h>

#include "cadxchg_fixture.h"
#include "recsto/recsto.h"
#include "sketch/sketch.h"

using namespace cadxchg_testing;

namespace {

long long entriesRead = 0;

template <class F> F nextDefinition(const char* name) { return reinterpret_cast<F>(dlsym(RTLD_NEXT, name)); }

} // namespace

extern "C" int DM_RELAll(WORD zone, DWORD source, WORD relation, int max, int* count, DWORD list[]) {
    static auto next = nextDefinition<decltype(&DM_RELAll)>("DM_RELAll");
    int result = next(zone, source, relation, max, count, list);
    if (count) entriesRead += *count;
    return result;
}

extern "C" int DM_RELDir(WORD zone, DWORD source, WORD relation, DWORD* first) {
    static auto next = nextDefinition<decltype(&DM_RELDir)>("DM_RELDir");
    ++entriesRead;
    return next(zone, source, relation, first);
}

extern "C" int DM_RELNxt(WORD zone, WORD relation, DWORD current, DWORD* following) {
    static auto next = nextDefinition<decltype(&DM_RELNxt)>("DM_RELNxt");
    ++entriesRead;
    return next(zone, relation, current, following);
}

extern "C" int DM_RELLst(WORD zone, DWORD source, WORD relation, DWORD* last) {
    static auto next = nextDefinition<decltype(&DM_RELLst)>("DM_RELLst");
    ++entriesRead;
    return next(zone, source, relation, last);
}

namespace {

// `count` objects of every kind on two layers, a symbol with an attribute among them.
WORD drawingOf(int count) {
    WORD d = EG_InitSketch();
    WORD graphics = EG_InitSketch();
    POINT line[2] = {{-50, 0}, {50, 0}};
    EG_CreateSegment(graphics, nullptr, line, FALSE);
    WORD block = WORD(EG_VCompactCreate(graphics, nullptr, 0));
    EG_FreeSketch(graphics);
    for (int i = 0; i < count; ++i) {
        EG_ChangeLevelCalc(d, i < count / 2 ? 0x1 : 0x4);
        LONG x = 100 * (i % 50), y = 100 * (i / 50);
        POINT p[4] = {{x, y}, {x + 60, y}, {x + 60, y + 60}, {x, y + 30}};
        switch (i % 5) {
        case 0: EG_CreateSegment(d, nullptr, p, FALSE); break;
        case 1: EG_CreatePolyline(d, nullptr, p, 4, FALSE); break;
        case 2: EG_CreatePolygon(d, nullptr, p, 4, FALSE); break;
        case 3: EG_CreateRealText(d, "M1", &p[0], 0, 25, 1.0f, FALSE, nullptr); break;
        case 4: {
            DWORD symbol = EG_CreateSymbol(d, nullptr, i == 4 ? block : 0, "MOTEUR", &p[0], 1.0, 0, FALSE, 0, "");
            EG_CreateAttribut(d, nullptr, symbol, "REPERE", "M1", "", &p[1], 0, 0, 10, FALSE, 0x10);
            break;
        }
        }
    }
    return d;
}

long long entriesOfExport(int count) {
    WORD drawing = drawingOf(count);
    EXPECT_NE(drawing, 0);
    ScratchFolder folder;
    OpenDocument doc;
    const RECT limits = {0, 10000, 10000, 0};
    std::string path = folder.file("walk.dxf");
    EXPECT_EQ(DXWM_IniSketchDxf(doc.zone(), drawing, path.c_str(), 0), 0);
    EXPECT_EQ(DXWM_SecHeader(doc.zone(), &limits), 0);
    EXPECT_EQ(DXWM_SecTables(doc.zone()), 0);
    entriesRead = 0;
    EXPECT_EQ(DXWM_SecBlkEnt(doc.zone()), 0);
    long long read = entriesRead;
    EG_FreeSketch(drawing);
    return read;
}

TEST(ExportWalk, ReadsChainEntriesInProportionToTheObjects) {
    long long small = entriesOfExport(400), large = entriesOfExport(800);
    RecordProperty("entries_of_400_objects", std::to_string(small));
    RecordProperty("entries_of_800_objects", std::to_string(large));
    ASSERT_GT(small, 0) << "the counting definitions are not in front";
    EXPECT_LT(double(large), 2.2 * double(small)) << small << " entries for 400 objects, " << large << " for 800";
}

} // namespace
