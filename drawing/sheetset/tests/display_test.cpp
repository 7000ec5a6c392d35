// Painting a folio: the polyline of wires and cables, the order and filters of a redraw,
// client drawing callbacks (recorded, and bound again after a folio is read back), the
// looks of junctions, points and attributes on the pixels of a memory DC, and a small AS-i
// folio painted to a PNG file.
#include <cstdio>

#include "gdi32/surface.h"
#include "sheetset_fixture.h"

using namespace sheetset;

namespace {

struct Call {
    WORD folio;
    DWORD options, object, entity, uid;
};
std::vector<Call>& calls() {
    static std::vector<Call> all;
    return all;
}
DWORD record(HDC, DWORD folio, DWORD, DWORD, DWORD options, DWORD object, DWORD entity, DWORD uid, DWORD) {
    calls().push_back({WORD(folio), options, object, entity, uid});
    return 0;
}
DWORD refuse(HDC, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD) { return 1; }

void registerAll(WORD folio, FL_DRAWPROC callback) {
    for (int type = 2; type <= 7; ++type) ASSERT_EQ(FL_GraSetCallBak(folio, type, callback), 0);
}

} // namespace

TEST_F(FolioTest, SegmentPolylinesOfWiresAndCables) {
    DWORD s = 0;
    ASSERT_EQ(iFL_FolRecCre(folio, kSeg, 0, &s), 0);
    BYTE* r = rec(s);
    r[seg::kType] = 1;
    r[seg::kR90] = 0x13;
    r[seg::kCentring] = 50;
    ASSERT_EQ(iFL_SegDefCab(folio, s, POINT{0, 0}, POINT{10, 5}), 0);
    WORD count = 0;
    POINT points[4] = {};
    ASSERT_EQ(FL_GraGetSegDef(folio, s, 4, &count, points), 0);
    ASSERT_EQ(count, 4);
    EXPECT_TRUE(samePoint(points[1], POINT{5, 0}) && samePoint(points[2], POINT{5, 5}));
    POINT few[3] = {};
    EXPECT_EQ(FL_GraGetSegDef(folio, s, 3, &count, few), 1);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(few[0].x, 0);
    rec(s)[seg::kR90] = 0x15;
    EXPECT_EQ(FL_GraGetSegDef(folio, s, 4, &count, points), 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(FL_GraGetSegDef(folio, kFrameId, 4, &count, points), 1);
}

TEST_F(FolioTest, RedrawCallsTheClientInOrderAndSkipsWhatItShould) {
    const DWORD slave = place("SLAVE", {8000, 8000});
    const DWORD s = wire({1000, 1000}, {5000, 1000});
    std::vector<DWORD> points;
    ASSERT_TRUE(related(folio, slave, kRelSymPtc, points));
    rec(points[0])[ptc::kCpt] |= 1; // shown only in EDIBIB mode
    registerAll(folio, record);
    EXPECT_NE(FL_GraSetCallBak(folio, 1, record), 0);
    EXPECT_NE(FL_GraSetCallBak(folio, 8, record), 0);
    Canvas canvas(100, 100);
    calls().clear();
    RECT area{0, 32767, 32767, 0};
    ASSERT_EQ(FL_GraReDrawRect(canvas.dc(), folio, 0x004, &area), 0);
    EXPECT_EQ(area.left | area.top | area.right | area.bottom, 0);
    std::vector<WORD> types;
    for (const Call& c : calls()) types.push_back(typeOf(c.entity));
    // Segment, its two junctions, those of the symbol's points, the symbol, its second
    // point (attributes skipped).
    EXPECT_EQ(types, (std::vector<WORD>{kSeg, kBou, kBou, kBou, kBou, kSym, kPtc}));
    EXPECT_EQ(calls()[0].entity, s);
    EXPECT_EQ(calls()[0].uid, FL_FolGetUID(folio, s));
    EXPECT_EQ(calls()[0].object, FL_FolInsGetObj(folio, s));
    // Selected entities only; a member of the STANDARD never.
    rec(slave)[ent::kFlags] |= 0x10;
    rec(s)[ent::kFlags] |= 0x30;
    calls().clear();
    area = RECT{0, 32767, 32767, 0};
    ASSERT_EQ(FL_GraReDrawRect(canvas.dc(), folio, 0x204, &area), 0);
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].entity, slave);
    // An area that meets nothing paints nothing and is emptied.
    calls().clear();
    area = RECT{30000, 30010, 30010, 30000};
    ASSERT_EQ(FL_GraReDrawRect(canvas.dc(), folio, 0, &area), 0);
    EXPECT_TRUE(calls().empty());
    // A refusing callback fails the redraw and keeps the area.
    ASSERT_EQ(FL_GraSetCallBak(folio, kSym, refuse), 0);
    area = RECT{0, 32767, 32767, 0};
    EXPECT_EQ(FL_GraReDrawRect(canvas.dc(), folio, 0, &area), 1);
    EXPECT_EQ(area.top, 32767);
}

TEST_F(FolioTest, FolioReadBackDrawsByDefaultUntilItsClientRegistersAgain) {
    wire({1000, 1000}, {5000, 1000});
    registerAll(folio, record);
    ASSERT_EQ(FL_FolFicSav("callbacks.fol", 0, folio, FALSE, nullptr, nullptr), 0);
    WORD restored = FL_FolFicRst("callbacks.fol", 0, FALSE, nullptr, nullptr);
    ASSERT_NE(restored, 0);
    Canvas canvas(100, 100);
    calls().clear();
    RECT area{0, 32767, 32767, 0};
    ASSERT_EQ(FL_GraReDrawRect(canvas.dc(), restored, 0, &area), 0);
    EXPECT_TRUE(calls().empty());
    registerAll(restored, record);
    area = RECT{0, 32767, 32767, 0};
    ASSERT_EQ(FL_GraReDrawRect(canvas.dc(), restored, 0, &area), 0);
    ASSERT_FALSE(calls().empty());
    EXPECT_EQ(calls()[0].folio, restored);
    EXPECT_EQ(FL_FolDelete(restored, TRUE), 0);
}

TEST_F(FolioTest, JunctionsShowADotOnlyWhereThreeWiresMeet) {
    const DWORD a = wire({20, 50}, {50, 50});
    const DWORD b = wire({50, 50}, {80, 50});
    ASSERT_EQ(iFL_SegConnByBou(folio, endOf(a, 1), endOf(b, 0), nullptr, nullptr), 0);
    Canvas canvas(100, 100);
    RECT area{0, 100, 100, 0};
    ASSERT_EQ(FL_GraReDrawRect(canvas.dc(), folio, 0, &area), 0);
    EXPECT_TRUE(canvas.inked(35, 50));                  // the wire
    EXPECT_FALSE(canvas.inked(50, 55));                 // no dot above the line
    const DWORD c = wire({50, 50}, {50, 90});
    ASSERT_EQ(iFL_SegConnByBou(folio, endOf(a, 1), endOf(c, 0), nullptr, nullptr), 0);
    area = RECT{0, 100, 100, 0};
    ASSERT_EQ(FL_GraReDrawRect(canvas.dc(), folio, 0, &area), 0);
    EXPECT_TRUE(canvas.inked(47, 47)); // the dot fills around the junction
}

TEST_F(FolioTest, SelectedPointIsInvertedAndOldAttributeStylesAreRepaired) {
    DWORD point = 0, attribute = 0;
    ASSERT_EQ(iFL_FolRecCre(folio, kPtc, 0, &point), 0);
    storePoint(rec(point) + ent::kPoint, POINT{30, 30});
    storeRect(rec(point), around(POINT{30, 30}, 5));
    const DWORD slave = place("SLAVE", {3000, 3000});
    ASSERT_EQ(DM_RELAdd(folio, kRelSymPtc, slave, point), 0);
    rec(point)[ent::kFlags] |= 0x10;
    Canvas canvas(100, 100);
    const BYTE red = 30;
    ASSERT_EQ(FL_GraDefDrawPtc(canvas.dc(), folio, 0, point, &red, nullptr, &red, nullptr), 0);
    EXPECT_EQ(canvas.at(30, 30), RGB(0, 0, 0)); // white inverted
    ASSERT_EQ(iFL_FolRecCre(folio, kAtt, 0, &attribute), 0);
    BYTE* r = rec(attribute);
    r[att::kType] = 0x82;
    r[att::kR90] = 0x31;
    put32(r + att::kValue, 42);
    storePoint(r + ent::kPoint, POINT{10, 10});
    ASSERT_EQ(FL_GraDefDrawAtt(canvas.dc(), folio, 0, attribute, nullptr), 0);
    EXPECT_EQ(rec(attribute)[att::kR90], 1);
    EXPECT_EQ(u16(rec(attribute) + att::kStyle2), 0x30);
    EXPECT_EQ(FL_GraDefDrawAtt(canvas.dc(), folio, 0, point, nullptr), 1);
}

// A master, a power supply and three slaves on a flat cable with taps.
TEST_F(FolioTest, SmallAsiFolioIsPaintedOnThePixels) {
    BYTE yellow = 60;
    ASSERT_EQ(FL_FolConnType(folio, 1, 22, &yellow, nullptr, &yellow, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr),
              0);
    const DWORD master = place("MASTER", {6000, 14000});
    const DWORD power = place("ALIM", {16000, 14000});
    std::vector<DWORD> slaves, taps;
    for (int i = 0; i < 3; ++i) {
        taps.push_back(place("DERIV", {8000 + 8000 * i, 6000}));
        slaves.push_back(place("SLAVE", {8000 + 8000 * i, 2500}));
    }
    const DWORD bus = wire({3000, 6000}, {29000, 6000});
    const DWORD feed = wire({5000, 12000}, {5000, 6000});
    const DWORD supply = wire({15000, 12000}, {15000, 6000});
    for (int i = 0; i < 3; ++i) wire({8000 + 8000 * i, 4500}, {8000 + 8000 * i, 4000});
    ASSERT_EQ(iFL_FolResetConn(folio), 0);
    (void)master, (void)power, (void)bus, (void)feed, (void)supply;
    // 10 units to a pixel: the sheet of 32000 x 20000 units on a 3200 x 2000 DC.
    Canvas canvas(3200, 2000, 10);
    RECT area{0, 20000, 32000, 0};
    ASSERT_EQ(FL_GraReDrawRect(canvas.dc(), folio, 0, &area), 0);
    const std::string png = "asi_folio.png";
    EXPECT_TRUE(gdi32::writeDCToPng(canvas.dc(), png.c_str()));
    EXPECT_TRUE(std::ifstream(png).good());
    // The flat cable in its colour, the master's frame, every slave's frame.
    const COLORREF cable = canvas.at(20000, 6000);
    EXPECT_TRUE(canvas.inked(20000, 6000));
    EXPECT_EQ(canvas.at(12000, 6000), cable);
    EXPECT_TRUE(canvas.inked(3000, 14000));  // master's left edge
    EXPECT_TRUE(canvas.inked(13500, 14000)); // power supply's left edge
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(canvas.inked(6000 + 8000 * i, 2500)) << i;
    EXPECT_FALSE(canvas.inked(31000, 18000)); // empty sheet
}

TEST_F(FolioTest, IdentifiersAreWrittenBesideEntitiesWhenTheSwitchIsOn) {
    // A lone junction draws nothing of its own: what appears is its identifier.
    DWORD j = 0;
    ASSERT_EQ(iFL_FolRecCre(folio, kBou, 0, &j), 0);
    storePoint(rec(j) + ent::kPoint, POINT{40, 40});
    storeRect(rec(j), around(POINT{40, 40}, 10));
    const bool saved = drawUids;
    for (bool on : {false, true}) {
        drawUids = on;
        Canvas canvas(100, 100);
        ASSERT_EQ(FL_GraDefDrawBou(canvas.dc(), folio, 0, j, nullptr, nullptr, nullptr, nullptr), 0);
        EXPECT_EQ(canvas.inkAround(50, 50, 30) > 0, on);
    }
    drawUids = saved;
}
