// Drag and drop between the windows of a document frame, and the selection holder: the
// orders of their messages as small windows receive them.
#include "view_fixture.h"
#include "recorder_window.h"

#include <memory>

namespace frameworktest {
BEGIN_MESSAGE_MAP(CFenetreTemoin, CWnd)
    ON_REGISTERED_MESSAGE(framework::msgDragEnter, OnDragEnter)
    ON_REGISTERED_MESSAGE(framework::msgDragMove, OnDragMove)
    ON_REGISTERED_MESSAGE(framework::msgDragLeave, OnDragLeave)
    ON_REGISTERED_MESSAGE(framework::msgDragDone, OnDragDone)
    ON_REGISTERED_MESSAGE(framework::msgSelectionChange, OnSelectionChange)
    ON_REGISTERED_MESSAGE(framework::msgSelectionInterroge, OnSelectionInterroge)
END_MESSAGE_MAP()
} // namespace frameworktest

namespace {

using frameworktest::CFenetreTemoin;
using Log = std::vector<std::string>;

class DragDropTest : public frameworktest::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        view = openView();
        ASSERT_NE(view, nullptr);
        setClientSize(view, 400, 300);
        dragFrame = dynamic_cast<CDragFrame*>(view->GetParentFrame());
        ASSERT_NE(dragFrame, nullptr);
        source = make("S", {0, 0, 50, 50});
        a = make("A", {100, 0, 150, 50});
        b = make("B", {200, 0, 250, 50});
    }
    void TearDown() override {
        if (::GetCapture()) ::ReleaseCapture();
        windows.clear();
        ViewTest::TearDown();
    }
    CFenetreTemoin* make(const char* name, RECT rect) {
        windows.push_back(std::make_unique<CFenetreTemoin>(log, name));
        EXPECT_TRUE(windows.back()->Creer(view, rect));
        return windows.back().get();
    }
    // The input driver's cursor over a point of the view's client area.
    void moveTo(int x, int y) {
        CPoint p(x, y);
        view->ClientToScreen(&p);
        win32MouseMove(p.x, p.y);
        win32PumpMessages();
    }
    void releaseAt(int x, int y) {
        CPoint p(x, y);
        view->ClientToScreen(&p);
        win32MouseUp(Win32MouseButton::Left, p.x, p.y);
        win32PumpMessages();
    }
    void moveOutside() {
        CRect outer;
        dragFrame->GetWindowRect(&outer);
        win32MouseMove(outer.right + 30, outer.top + 5);
        win32PumpMessages();
    }
    void start() {
        CPoint p(25, 25);
        view->ClientToScreen(&p);
        win32MouseDown(Win32MouseButton::Left, p.x, p.y);
        win32PumpMessages();
        log.clear();
        ASSERT_TRUE(drag.BeginDrag(source));
        EXPECT_EQ(drag.GetDropEffect(), 2);
        EXPECT_EQ(::GetCapture(), dragFrame->GetSafeHwnd());
    }

    Log log;
    std::vector<std::unique_ptr<CFenetreTemoin>> windows;
    CBaoViewMoniteur* view = nullptr;
    CDragFrame* dragFrame = nullptr;
    CFenetreTemoin *source = nullptr, *a = nullptr, *b = nullptr;
    CDragData drag;
};

TEST_F(DragDropTest, OneWindowIsEnteredOnceAndMovingToAnotherLeavesItFirst) {
    a->m_nEffetEntree = 4;
    start();
    moveTo(120, 20);
    moveTo(125, 25);
    moveTo(220, 20);
    EXPECT_EQ(drag.GetTarget(), b);
    releaseAt(220, 20);
    // The effect is 2 again when B is entered; B's drop comes between the source's two.
    EXPECT_EQ(log, (Log{"A enter 0 effect 2", "A move 0 effect 4", "A leave 0", "B enter 0 effect 2",
                        "S done 0 effect 2", "B done 0 effect 2", "S done 1 effect 2"}));
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(dragFrame->m_pGlisse, nullptr);
}

TEST_F(DragDropTest, LeavingTheFrameKeepsTheEffectAndAReleaseOutsideDropsOnNoTarget) {
    a->m_nEffetEntree = 4;
    start();
    moveTo(120, 20);
    moveOutside();
    EXPECT_EQ(drag.GetDropEffect(), 4);
    EXPECT_EQ(drag.GetTarget(), nullptr);
    EXPECT_EQ(dragFrame->m_nCurseur, 2);
    CRect outer;
    dragFrame->GetWindowRect(&outer);
    win32MouseUp(Win32MouseButton::Left, outer.right + 30, outer.top + 5);
    win32PumpMessages();
    EXPECT_EQ(log, (Log{"A enter 0 effect 2", "A leave 0", "S done 0 effect 4", "S done 1 effect 4"}));
}

TEST_F(DragDropTest, ASourceThatRefusesInItsFirstDoneCancelsTheDrop) {
    source->m_nEffetFin = 0;
    start();
    moveTo(120, 20);
    log.clear();
    EXPECT_FALSE(drag.EndDrag(a));
    EXPECT_EQ(log, (Log{"S done 0 effect 2"}));
}

TEST_F(DragDropTest, ALostCaptureEndsTheDragAsACancelledDrop) {
    a->m_nEffetEntree = 4;
    start();
    moveTo(120, 20);
    log.clear();
    b->SetCapture();
    EXPECT_EQ(log, (Log{"A leave 0", "S done 0 effect 0"}));
    EXPECT_EQ(dragFrame->m_pGlisse, nullptr);
    ::ReleaseCapture();
    log.clear();
    releaseAt(120, 20);
    EXPECT_TRUE(log.empty());
}

TEST_F(DragDropTest, ATargetDestroyedDuringTheDragIsToldNothingMore) {
    start();
    moveTo(120, 20);
    a->DestroyWindow();
    log.clear();
    moveTo(220, 20);
    releaseAt(220, 20);
    EXPECT_EQ(log, (Log{"B enter 0 effect 2", "S done 0 effect 2", "B done 0 effect 2", "S done 1 effect 2"}));
}

TEST_F(DragDropTest, CursorsComeFromTheTableAndOtherEffectsShowTheCursorOfTheStart) {
    dragFrame->m_awCurseurs.SetSize(6);
    dragFrame->m_awCurseurs[2] = 1011;
    dragFrame->m_awCurseurs[4] = 1013;
    HCURSOR before = ::LoadCursor(NULL, IDC_ARROW);
    ::SetCursor(before);
    a->m_nEffetEntree = 4;
    start();
    moveTo(120, 20);
    EXPECT_EQ(dragFrame->m_nCurseur, 4);
    HCURSOR shown = ::GetCursor();
    EXPECT_NE(shown, before);
    EXPECT_NE(shown, nullptr);
    a->m_nEffetEntree = 10;
    moveTo(125, 25);
    EXPECT_EQ(dragFrame->m_nCurseur, 10);
    EXPECT_EQ(::GetCursor(), before);
    releaseAt(125, 25);
    EXPECT_EQ(::GetCursor(), before);
}

TEST(DragDataTest, ArraysAreCopiedAndIndexesCheckedAgainstTheCount) {
    CDragData drag;
    drag.AddString("un");
    drag.AddString(static_cast<LPCSTR>(nullptr));
    drag.AddString(CString("deux"));
    drag.AddId(7);
    CDragData object;
    drag.AddObject(&object);
    drag.AddObject(nullptr);
    drag.SetDessin(0x1234);
    drag.SetFlags(256);
    drag.SetDropEffect(4);
    drag.SetPosition(MK_LBUTTON, -5, 70000);
    CString text;
    EXPECT_TRUE(drag.GetString(1, &text));
    EXPECT_EQ(std::string(text), "deux");
    EXPECT_FALSE(drag.GetString(2, &text));
    DWORD id = 0;
    EXPECT_TRUE(drag.GetId(0, &id));
    EXPECT_EQ(id, 7u);
    EXPECT_FALSE(drag.GetId(1, nullptr));
    CObject* found = nullptr;
    EXPECT_TRUE(drag.GetObject(0, &found));
    EXPECT_EQ(found, &object);
    EXPECT_FALSE(drag.GetObject(1, &found));
    CStringArray copy;
    EXPECT_EQ(drag.GetStrings(copy), 2);
    drag.Reset();
    EXPECT_EQ(drag.GetDropEffect(), 0);
    EXPECT_EQ(drag.GetFlags(), 0u);
    EXPECT_EQ(drag.GetDessin(), 0);
    EXPECT_EQ(drag.GetStrings(copy), 0);
    // The position stays.
    DWORD keys = 0;
    POINT at{0, 0};
    drag.GetPosition(&keys, &at);
    EXPECT_EQ(at.x, -5);
    EXPECT_EQ(at.y, 70000);
    EXPECT_EQ(keys, 0u);
    EXPECT_FALSE(drag.BeginDrag(nullptr));
}

// The selection holder.

class SelectionTest : public DragDropTest {
protected:
    void SetUp() override {
        DragDropTest::SetUp();
        p1 = make("P1", {0, 100, 150, 200});
        p2 = make("P2", {200, 100, 350, 200});
        windows.push_back(std::make_unique<CFenetreTemoin>(log, "A1"));
        a1 = windows.back().get();
        ASSERT_TRUE(a1->Creer(p1, {0, 0, 20, 20}));
        windows.push_back(std::make_unique<CFenetreTemoin>(log, "B1"));
        b1 = windows.back().get();
        ASSERT_TRUE(b1->Creer(p2, {0, 0, 20, 20}));
        log.clear();
    }
    CFenetreTemoin *p1 = nullptr, *p2 = nullptr, *a1 = nullptr, *b1 = nullptr;
    CSelection selection;
};

TEST_F(SelectionTest, ChangingTheOwnerTellsTheOldOneItsAncestorsThenTheNewOnesAncestorsThenAsksIt) {
    CDragData first;
    a1->m_surInterrogation = [&](WPARAM, LPARAM l) { reinterpret_cast<CSelection*>(l)->SetObjet(&first); };
    selection.SetOwner(a1, 0);
    EXPECT_EQ(log, (Log{"P1 change 3", "A1 query 0"}));
    EXPECT_EQ(selection.GetObjet(0), &first);
    log.clear();
    selection.SetOwner(b1, 5);
    EXPECT_EQ(log, (Log{"A1 change 2", "P1 change 4", "P2 change 3", "B1 query 0"}));
    EXPECT_EQ(selection.GetObjet(0), nullptr);
    EXPECT_EQ(selection.GetType(), 5);
    // The same owner again: no change message, the objects emptied and the owner asked.
    log.clear();
    selection.SetOwner(b1, 0);
    EXPECT_EQ(log, (Log{"B1 query 0"}));
    log.clear();
    selection.SetOwner(nullptr, 0);
    EXPECT_EQ(log, (Log{"B1 change 2", "P2 change 4"}));
    EXPECT_EQ(selection.Interroge(), 0);
}

TEST_F(SelectionTest, AnOwnerDestroyedWhileOwningIsForgottenWithoutMessages) {
    selection.SetOwner(a1, 0);
    a1->DestroyWindow();
    log.clear();
    EXPECT_EQ(selection.Interroge(), 0);
    EXPECT_EQ(selection.GetOwner(), nullptr);
    selection.SetOwner(b1, 0);
    EXPECT_EQ(log, (Log{"P2 change 3", "B1 query 0"}));
}

TEST(SelectionHolderTest, IdentifiersAreReplacedOrPutInFrontAndIndexesCheckedAgainstTheCount) {
    CSelection selection;
    CDWordArray ids;
    ids.Add(1);
    ids.Add(2);
    selection.SetIds(ids, FALSE);
    CDWordArray more;
    more.Add(9);
    selection.SetIds(more, TRUE);
    CDWordArray out;
    EXPECT_EQ(selection.GetIds(out, FALSE), 3);
    EXPECT_EQ((std::vector<DWORD>{out[0], out[1], out[2]}), (std::vector<DWORD>{9, 1, 2}));
    selection.SetIds(more, FALSE);
    EXPECT_EQ(selection.GetIds(out, TRUE), 1);
    EXPECT_EQ(selection.GetIds(out, FALSE), 0);
    selection.AddId(4, FALSE);
    selection.AddId(5, TRUE);
    EXPECT_EQ(selection.GetId(1), 5u);
    EXPECT_EQ(selection.GetId(2), 0u);
    EXPECT_EQ(selection.GetId(-1), 0u);
    CObArray objects;
    CDragData o1, o2;
    objects.Add(&o1);
    objects.Add(&o2);
    selection.SetObjets(objects);
    EXPECT_EQ(selection.GetObjet(1), &o2);
    EXPECT_EQ(selection.GetObjet(2), nullptr);
    selection.SetObjet(nullptr);
    EXPECT_EQ(selection.GetNombreObjets(), 0);
}

} // namespace
