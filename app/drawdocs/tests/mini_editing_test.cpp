// Selection, deletion, move and copy in the framework drawing document, with the test's
// data objects on real Sketch drawings.
#include "mini_fixture.h"

#include <bpres_docmini_ids.h>

#include <algorithm>

namespace {

using minitest::CCadreNotant;
using minitest::CDonneeTest;
using minitest::MiniTest;

std::string Text(UINT id) {
    CString text;
    text.LoadString(id);
    return std::string(text);
}

bool Has(const std::vector<DWORD>& ids, DWORD id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

RECT Rect(WORD drawing, DWORD id) {
    RECT r{0, 0, 0, 0};
    EG_GetRectObject(drawing, id, FALSE, &r);
    return r;
}

TEST_F(MiniTest, SelectingWidensByTheDataObjectAndLeavesThePlanAlone) {
    const DWORD s1 = AddSymbol(0, 0), s2 = AddSymbol(300, 0), other = AddSymbol(600, 0);
    const DWORD plan = AddSymbol(-600, 0, 100, 50, 0);
    AddData("a", {s1, s2});
    CDWordArray ids;
    ids.Add(s1);
    ids.Add(plan);
    EXPECT_TRUE(document.SelectionnerIds(ids, TRUE));
    std::vector<DWORD> selected = Selected();
    EXPECT_EQ(selected.size(), 2u);
    EXPECT_TRUE(Has(selected, s1) && Has(selected, s2));
    EXPECT_FALSE(Has(selected, plan)) << "layer 1 is never selected";

    // A click without Shift on an unselected object replaces the selection; with Shift it
    // adds to it.
    int state = 0;
    CPointArray area;
    RECT click{650, 25, 650, 25};
    document.DoSelection(&state, &click, &area);
    EXPECT_EQ(Selected(), std::vector<DWORD>{other});
    HoldKey(VK_SHIFT, true);
    RECT onFirst{50, 25, 50, 25};
    document.DoSelection(&state, &onFirst, &area);
    HoldKey(VK_SHIFT, false);
    EXPECT_EQ(Selected().size(), 3u);
    EXPECT_GT(area.GetSize(), 0);

    // Deselecting widens too.
    CDWordArray one;
    one.Add(s2);
    document.SelectionnerIds(one, FALSE);
    EXPECT_EQ(Selected(), std::vector<DWORD>{other});
}

TEST_F(MiniTest, DeletionAsksOnceAndAnswerZeroSendsTheDataObjectBack) {
    CCadreNotant* child = OpenChildFrame();
    document.SetConfirmerDonnees(TRUE);
    const DWORD s1 = AddSymbol(0, 0), s2 = AddSymbol(300, 0), s3 = AddSymbol(600, 0);
    CDonneeTest* object = AddData("a", {s1, s2});
    CDonneeTest* second = AddData("b", {s3});
    Select({s1, s2});
    {
        minitest::BoxAnswers answers({0});
        CPointArray area;
        EXPECT_TRUE(document.SupprimerSelection(TRUE, &area));
        ASSERT_EQ(answers.asked.size(), 1u) << "two symbols of one data object: one question";
        EXPECT_EQ(answers.asked[0], Text(IDS_DOCMINI_SUPPRIMER_UN));
    }
    EXPECT_FALSE(Exists(s1) || Exists(s2));
    EXPECT_EQ(document.GetMapElements()->GetCount(), 1) << "the ties are broken; b's stays";
    ASSERT_EQ(child->notices.size(), 2u);
    EXPECT_EQ(child->notices[0].code, 5u);
    EXPECT_EQ(child->notices[1].code, 7u);
    EXPECT_EQ(child->notices[1].objects[0], object);
    EXPECT_NE(std::find(object->events.begin(), object->events.end(), std::make_pair(-1, LONG(0))), object->events.end());
    EXPECT_EQ(object->m_pParent, data.m_pRacine) << "sent back, not deleted";
    EXPECT_EQ(document.GetModeGhost(), 0);

    // The next deletion asks again; Cancel refuses it and changes nothing.
    Select({s3});
    {
        minitest::BoxAnswers answers({2});
        EXPECT_FALSE(document.SupprimerSelection(TRUE, nullptr));
        EXPECT_EQ(answers.asked.size(), 1u);
    }
    EXPECT_TRUE(Exists(s3));
    EXPECT_EQ(document.GetDonnee(s3), second);

    // Answer 1 deletes the data object with its symbol.
    {
        minitest::BoxAnswers answers({1});
        EXPECT_TRUE(document.SupprimerSelection(TRUE, nullptr));
    }
    EXPECT_FALSE(Exists(s3));
    EXPECT_EQ(data.m_pRacine->m_pEnfant, object) << "b is gone from the tree";
    EXPECT_EQ(object->m_pSuivant, nullptr);
    EXPECT_EQ(child->notices.back().code, 4u);
}

TEST_F(MiniTest, ANameTextAloneIsNotDeletedByItself) {
    const DWORD s1 = AddSymbol(0, 0);
    CDonneeTest* object = AddData("a", {s1});
    POINT at{0, 200};
    const DWORD text = EG_CreateText(Sketch(), nullptr, "K1", &at, FALSE);
    document.LierObjet(text, 0, 0, object, -1);
    object->related[8] = {s1};
    Select({text});
    EXPECT_TRUE(document.SupprimerSelection(FALSE, nullptr));
    EXPECT_TRUE(Exists(text) && Exists(s1)) << "selected alone, the text is taken out: nothing to delete";
    Select({s1, text});
    EXPECT_TRUE(document.SupprimerSelection(FALSE, nullptr));
    EXPECT_TRUE(Exists(text)) << "the name text goes only when code 8 lists it";
    EXPECT_FALSE(Exists(s1));
}

TEST_F(MiniTest, CopiesCloneTheirDataObjectsWithNewTies) {
    CCadreNotant* child = OpenChildFrame();
    const DWORD s1 = AddSymbol(0, 0), s2 = AddSymbol(300, 0);
    CDonneeTest* object = AddData("a", {s1, s2});
    Select({s1, s2});
    document.OnDebutDrag(6, 0, POINT{50, 25});
    const int clonesBefore = CDonneeTest::clones;
    CPointArray area;
    EXPECT_TRUE(document.DeplacerOuCopier(2, 0, 500, &area));
    EXPECT_EQ(CDonneeTest::clones, clonesBefore + 1) << "one clone per source data object";
    const std::vector<DWORD> copies = Selected();
    ASSERT_EQ(copies.size(), 2u);
    CBasicData* clone = document.GetDonnee(copies[0]);
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, object);
    EXPECT_EQ(document.GetDonnee(copies[1]), clone);
    EXPECT_EQ(clone->m_pParent, data.m_pRacine);
    EXPECT_EQ(clone->m_dwCle, copies[0]);
    EXPECT_EQ(EG_RetrieveCarac(Sketch(), copies[1]), copies[1]);
    EXPECT_EQ(document.GetElement(copies[0])->m_y, 500);
    EXPECT_EQ(document.GetDonnee(s1), object) << "the sources keep theirs";
    ASSERT_FALSE(child->notices.empty());
    EXPECT_EQ(child->notices.back().code, 2u);
    EXPECT_EQ(child->notices.back().objects, std::vector<CObject*>{clone});
}

TEST_F(MiniTest, AMoveDragsAttachedObjectsHorizontallyOnly) {
    const DWORD s1 = AddSymbol(0, 0), attached = AddSymbol(0, 500);
    CDonneeTest* object = AddData("a", {s1});
    AddData("b", {attached});
    object->related[3] = {attached};
    Select({s1});
    document.OnDebutDrag(5, 0, POINT{50, 25});
    EXPECT_TRUE(document.DeplacerOuCopier(0, 300, 200, nullptr));
    EXPECT_EQ(Rect(Sketch(), s1).left, 300);
    EXPECT_EQ(Rect(Sketch(), s1).bottom, 200);
    EXPECT_EQ(Rect(Sketch(), attached).left, 300);
    EXPECT_EQ(Rect(Sketch(), attached).bottom, 500);
    EXPECT_EQ(document.GetElement(s1)->m_x, 300);
    EXPECT_EQ(document.GetElement(s1)->m_y, 200);
    EXPECT_EQ(document.GetElement(attached)->m_y, 0);
    EXPECT_EQ(document.GetElement(attached)->m_x, 300);
}

TEST_F(MiniTest, AMoveClampedByTheLimitsIsTruncatedToTheGrid) {
    document.SetPage(4);
    document.SetGrid(50, 50);
    const DWORD s = AddSymbol(2700, 0);
    Select({s});
    struct Case {
        POINT release;
        LONG left;
    };
    // From (2750, 20): unclamped by 20, then clamped at the page's right (dx truncated).
    int state = 5;
    RECT free{2750, 20, 2770, 20};
    document.DoSelection(&state, &free, nullptr);
    EXPECT_EQ(Rect(Sketch(), s).left, 2720) << "an unclamped move is not truncated";
    Select({s});
    state = 5;
    RECT far{2770, 20, 4000, 20};
    document.DoSelection(&state, &far, nullptr);
    const RECT moved = Rect(Sketch(), s);
    EXPECT_EQ((moved.left - 2720) % 50, 0) << "the clamped move keeps whole grid steps";
    EXPECT_GT(moved.left, 2720);
    EXPECT_LE(moved.right, 2970);
    EXPECT_EQ(state, 0);
}

TEST_F(MiniTest, DestroyedObjectsTakeTheirRecordsWithThem) {
    const DWORD s1 = AddSymbol(0, 0), s2 = AddSymbol(300, 0);
    CDonneeTest* object = AddData("a", {s1, s2});
    object->events.clear();
    CDWordArray ids;
    ids.Add(s1);
    CPointArray area;
    document.DetruireObjets(ids, &area);
    EXPECT_FALSE(Exists(s1));
    EXPECT_EQ(document.GetMapElements()->GetCount(), 1);
    EXPECT_TRUE(object->events.empty()) << "the data objects are not told";
    EXPECT_EQ(area.GetSize(), 2);
}

} // namespace
