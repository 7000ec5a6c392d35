// Grouping the selection and dissolving groups: members flagged and bounded, the drawing's
// selected graphics taken into the group and given back, a group of too little dissolved
// at once without a dangling identifier, and a failed grouping that leaves the drawing whole.
#include "sheetset_fixture.h"

using namespace sheetset;

namespace {

class GroupTest : public FolioTest {
protected:
    WORD drawing() const { return WORD(FL_FolGetSketch(folio)); }
    // A rectangle in the folio's drawing, selected.
    void selectedGraphic(RECT r) {
        EG_CreateRectangle(drawing(), nullptr, &r, TRUE);
        ASSERT_FALSE(EG_IsSelectionEmpty(drawing()));
    }
    BYTE flags(DWORD e) { return rec(e)[ent::kFlags]; }
};

} // namespace

TEST_F(GroupTest, SelectedSymbolsAndWiresBecomeOneSelectedGroup) {
    const DWORD a = place("SLAVE", {1000, 1000}), b = place("SLAVE", {5000, 1000});
    const DWORD w = wire({0, 5000}, {6000, 5000});
    for (DWORD e : {a, b, w, endOf(w, 0)}) selectAlone(e);
    RECT redraw{};
    const DWORD group = groupSelection(folio, false, &redraw);
    ASSERT_EQ(typeOf(group), kGrp);
    std::vector<DWORD> members;
    ASSERT_TRUE(related(folio, group, kRelGrpMem, members));
    EXPECT_EQ(members.size(), 3u); // the junction stays out
    for (DWORD e : {a, b, w}) EXPECT_EQ(flags(e) & ent::kGrouped, ent::kGrouped);
    EXPECT_EQ(flags(endOf(w, 0)) & ent::kGrouped, 0);
    EXPECT_EQ(flags(group) & ent::kSelected, ent::kSelected);
    const RECT box = entityRect(rec(group));
    EXPECT_LE(box.left, 0);
    EXPECT_GE(box.right, 6000);
    POINT centre{};
    RC_Center(&box, &centre);
    EXPECT_TRUE(samePoint(entityPoint(rec(group)), centre));
    EXPECT_EQ(u16(rec(group) + grp::kLevel), 0);
    // Grouped again with another symbol, the group raises the new level.
    const DWORD c = place("SLAVE", {9000, 1000});
    selectAlone(c);
    const DWORD outer = groupSelection(folio, false, nullptr);
    ASSERT_EQ(typeOf(outer), kGrp);
    EXPECT_EQ(u16(rec(outer) + grp::kLevel), 1);
    // Dissolving acts on the outer group only: the inner one is a member.
    ASSERT_EQ(dissolveSelectedGroups(folio, nullptr), 0);
    EXPECT_FALSE(DM_RECExi(folio, outer));
    EXPECT_TRUE(DM_RECExi(folio, group));
    EXPECT_EQ(flags(group) & ent::kGrouped, 0);
    EXPECT_EQ(flags(a) & ent::kGrouped, ent::kGrouped);
}

TEST_F(GroupTest, TooLittleIsDissolvedAtOnceAndALiveEntityIsReturned) {
    const DWORD a = place("SLAVE", {1000, 1000});
    selectAlone(a);
    const int groups = FL_FolRecGetNbr(folio, kGrp);
    const DWORD answer = groupSelection(folio, false, nullptr);
    EXPECT_EQ(answer, a);
    EXPECT_TRUE(DM_RECExi(folio, answer));
    EXPECT_EQ(FL_FolRecGetNbr(folio, kGrp), groups);
    EXPECT_EQ(flags(a) & ent::kGrouped, 0);
}

TEST_F(GroupTest, DrawingGraphicsGoIntoTheGroupAndComeBackOnDissolution) {
    selectedGraphic(RECT{100, 900, 700, 100});
    const DWORD a = place("SLAVE", {3000, 3000});
    selectAlone(a);
    const DWORD group = groupSelection(folio, true, nullptr);
    ASSERT_EQ(typeOf(group), kGrp);
    EXPECT_NE(u16(rec(group) + grp::kCompact), 0);
    EXPECT_TRUE(EG_IsObjectNull(drawing()));
    ASSERT_EQ(dissolveSelectedGroups(folio, nullptr), 0);
    ASSERT_FALSE(EG_IsObjectNull(drawing()));
    RECT back{};
    ASSERT_TRUE(EG_RetrieveRectEncombre(drawing(), &back));
    EXPECT_NEAR(back.left, 100, 2);
    EXPECT_NEAR(back.right, 700, 2);
}

TEST_F(GroupTest, FailedGroupingPutsTheGraphicsBack) {
    selectedGraphic(RECT{100, 900, 700, 100});
    const DWORD a = place("SLAVE", {3000, 3000});
    selectAlone(a);
    // An object of the selection without entity fails the grouping after the graphics
    // were taken.
    DWORD stray = 0;
    ASSERT_EQ(DM_RECCre(folio, kObj, &stray), 0);
    ASSERT_EQ(DM_RELAdd(folio, kRelLstObj, kSelectionId, stray), 0);
    const int groups = FL_FolRecGetNbr(folio, kGrp);
    EXPECT_EQ(groupSelection(folio, true, nullptr), 0u);
    EXPECT_EQ(FL_FolRecGetNbr(folio, kGrp), groups);
    EXPECT_FALSE(EG_IsObjectNull(drawing()));
    EXPECT_EQ(flags(a) & ent::kGrouped, 0);
}
