// The index of where a folio's entities lie answers as a walk of the records would: wires
// and symbols across cell borders, below zero, far out and longer than the grid files cell
// by cell are all found by the insertion that meets them, and every kind of edit (move,
// rotation, deletion, restore) leaves the index right. The fixture asks every question of
// the records too and counts the answers that differ.
#include "sheetset_fixture.h"

using namespace sheetset;

namespace {

class FolioIndexTest : public FolioTest {
protected:
    // A new wire from `from` to `to`, validated and inserted; whether it was valid.
    bool inserted(POINT from, POINT to) {
        EXPECT_NE(FL_EdtCrePt1Seg(folio, 1, &from), 0u);
        EXPECT_NE(FL_EdtCrePt2Seg(folio, &to), 0u);
        int valid = 0;
        EXPECT_EQ(FL_EdtValid_New(folio, nullptr, &valid), 0);
        return valid != 0;
    }
    std::vector<DWORD> walked(WORD type, const RECT& area) {
        std::vector<DWORD> ids, out;
        EXPECT_TRUE(recordsOf(folio, type, ids));
        for (DWORD id : ids) {
            const RECT r = entityRect(rec(id));
            if (RC_Intersect(&r, &area)) out.push_back(id);
        }
        return out;
    }
};

} // namespace

TEST_F(FolioIndexTest, AWireDroppedOnAFolioWireCutsItWhereverTheyLie) {
    constexpr LONG kFar = LONG(1) << 29, kCell = 4096;
    struct Case {
        const char* what;
        POINT a, b;  // the folio wire
        POINT drop;  // where the new wire starts on it
        POINT other; // where the new wire ends
    };
    const Case cases[] = {
        {"across a cell border, dropped on it", {4000, 100}, {4200, 100}, {kCell, 100}, {kCell, 300}},
        {"just left of a border", {kCell - 50, 900}, {kCell + 50, 900}, {kCell - 1, 900}, {kCell - 1, 1200}},
        {"below zero, on a border", {-4200, -50}, {-3990, -50}, {-kCell, -50}, {-kCell, -300}},
        {"vertical at x = -1 through many cells", {-1, -3 * kCell}, {-1, 3 * kCell}, {-1, 7}, {-900, 7}},
        {"far right and down", {kFar - 5000, -kFar}, {kFar, -kFar}, {kFar - kCell, -kFar}, {kFar - kCell, -kFar + 500}},
        {"far left and up", {-kFar, kFar - 100}, {-kFar + 9000, kFar - 100}, {-kFar + 2 * kCell, kFar - 100},
         {-kFar + 2 * kCell, kFar - 600}},
        {"longer than the grid files cell by cell", {-2000000, 20000}, {2000000, 20000}, {3 * kCell, 20000},
         {3 * kCell, 20500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DWORD folioWire = wire(c.a, c.b);
        const int before = FL_FolRecGetNbr(folio, kSeg);
        ASSERT_TRUE(inserted(c.drop, c.other));
        // The new wire, and the folio wire cut in two at the drop.
        EXPECT_EQ(FL_FolRecGetNbr(folio, kSeg), before + 2);
        POINT a{}, b{};
        ASSERT_EQ(FL_FolGetSegExt(folio, folioWire, &a, &b), 0);
        EXPECT_TRUE(samePoint(b, c.drop) || samePoint(a, c.drop));
        FL_LstSelRemove(folio, nullptr);
    }
    EXPECT_EQ(folioIndexMisses(), 0);
}

TEST_F(FolioIndexTest, EditsThatMoveEntitiesLeaveTheIndexRight) {
    place("SLAVE", {8190, -8190});
    wire({-20000, -12000}, {20000, -12000});
    const RECT everywhere{-100000, 100000, 100000, -100000};
    const auto sameAsWalk = [&](const char* after) {
        SCOPED_TRACE(after);
        for (WORD type : {kSym, kSeg, kBou}) {
            std::vector<DWORD> found;
            ASSERT_TRUE(entitiesMeeting(folio, type, everywhere, found));
            EXPECT_EQ(found, walked(type, everywhere));
        }
    };
    sameAsWalk("placing");
    // The symbol moved across cells and below zero, its junctions with it.
    DWORD symbol = FL_FolRecNxt(folio, kSym, kFrameId);
    ASSERT_EQ(FL_LstSelPutObj(folio, symbol, nullptr), 0);
    ASSERT_EQ(FL_LstSelCopStd(folio), 0);
    const POINT start{0, 0}, offset{-70000, 50000};
    ASSERT_EQ(FL_EdtStdVirSet(folio, &start), 0);
    EXPECT_EQ(FL_EdtStdDeplac(folio, &offset), 0);
    int valid = 0;
    EXPECT_LE(FL_EdtValidMove(folio, 0, nullptr, &valid), 0);
    EXPECT_EQ(valid, 1);
    sameAsWalk("a move");
    symbol = FL_FolRecNxt(folio, kSym, kFrameId); // the moved symbol is a new record
    // The rail cut by a new wire, the symbol turned, then deleted.
    ASSERT_TRUE(inserted({0, -12000}, {0, -11000}));
    sameAsWalk("a cut");
    BYTE position = 0xFF;
    EXPECT_EQ(FL_EdtRotSym(folio, symbol, &position, nullptr), 0);
    sameAsWalk("a rotation");
    ASSERT_EQ(FL_LstSelRemove(folio, nullptr), 0);
    ASSERT_EQ(FL_LstSelPutObj(folio, symbol, nullptr), 0);
    EXPECT_EQ(FL_LstSelDelete(folio, 0, nullptr), 0);
    sameAsWalk("a deletion");
    const POINT shift{-4096, 4095};
    EXPECT_EQ(FL_FolShiftAll(folio, &shift, 2, 0, nullptr), 0);
    sameAsWalk("a shift");
    EXPECT_EQ(folioIndexMisses(), 0);
}
