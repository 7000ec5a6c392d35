// Edits of a folio that edits a symbol of its own library, failing after they began to
// write the symbol back: the library is put back record for record with the folio, and
// every string keeps the references it had, the ones the write-back let go included.
#include "edited_symbol_fixture.h"

using namespace edited_symbol;

TEST_F(EditedSymbolTest, AnEditFailingMidWriteBackLeavesTheLibraryAndItsStringsAsTheyWere) {
    // A string counted to the 16-bit limit, which the keeper cannot count once more.
    const int table = u16(rec(kHeaderId) + fol::kStrTab), full = ST_FindStrTab(table, "Numero");
    ASSERT_NE(full, 0);
    ASSERT_EQ(ST_ModStrTab(table, full, 0xFFFF - ST_GetStrTab(table, full, 0, nullptr)), 1);
    ASSERT_EQ(ST_GetStrTab(table, full, 0, nullptr), 0xFFFF);
    for (const Edit& c : edits()) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(FL_LstSelRemove(folio, nullptr), 0);
        c.prepare();
        twinTheLastAttribute();
        const std::string libraryBefore = zoneImage(own), stringsBefore = stringsImage(), folioBefore = folioImage();
        bool failed = false;
        const std::string lines = tracesOf([&] { failed = c.run(); });
        EXPECT_TRUE(failed);
        EXPECT_NE(lines.find(c.trace), std::string::npos) << lines;
        EXPECT_EQ(zoneImage(own), libraryBefore);
        EXPECT_EQ(stringsImage(), stringsBefore);
        EXPECT_EQ(folioImage(), folioBefore);
        // The twin goes again, with the reference it took.
        ASSERT_EQ(deleteEntityWithAttributes(folio, twin), 0);
    }
}

namespace {
struct Nested {
    DWORD folio = 0, attribute = 0;
    std::vector<int> results;
};
Nested& nested() {
    static Nested n;
    return n;
}
// A client callback that restyles the symbol's reference and dissolves the selected groups
// (none) each time it is asked: before the move's sources go, and again while the moved
// copy is inserted.
LONG restyle(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD) {
    const DWORD style = 0x2003;
    nested().results.push_back(FL_EdtModAtt(nested().folio, nested().attribute, &style, nullptr, nullptr));
    nested().results.push_back(FL_LstSelUGroup(nested().folio, nullptr));
    return 0;
}
} // namespace

TEST_F(EditedSymbolTest, AnEditMadeByAClientCallbackGoesOnUnderTheKeeperOfTheEditThatAsked) {
    selectAlone(points[0]);
    dragSelection(POINT{0, -40}, FL_EdtStdDeplac);
    nested() = Nested{folio, attribute(symbol, "REF"), {}};
    ASSERT_EQ(FL_EdtSetCallBak(folio, kPtc, restyle), 0);
    int valid = 0;
    EXPECT_EQ(FL_EdtValidMove(folio, 0, nullptr, &valid), 0);
    EXPECT_EQ(valid, 1);
    EXPECT_EQ(nested().results, (std::vector<int>{0, 0, 0, 0})) << "no edit inside the move is refused";
    ASSERT_EQ(FL_EdtSetCallBak(folio, kPtc, nullptr), 0);
}
