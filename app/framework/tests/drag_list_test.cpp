// The drag list through the input driver (drag start box, auto-scroll, context menus from
// the keyboard and the right button, the end of its drags) and the information list's lines.
#include "split_frame_fixture.h"

#include "fake_network.h"

namespace frameworktest {

// A list whose items may be dragged and that notes its drags and menus.
class CListeTemoin : public CDragList {
public:
    BOOL PrepareDrag(int item, CDragData*) override {
        log.push_back("prepare " + std::to_string(item));
        return accept;
    }
    BOOL DragFinished(int item, CDragData*, BOOL final) override {
        log.push_back("finished " + std::to_string(item) + " " + std::to_string(final));
        return TRUE;
    }
    BOOL FillContextMenu(int item, CMenu*) override {
        CPoint client = m_ptMenu;
        ScreenToClient(&client);
        log.push_back("menu " + std::to_string(item) + " at " + std::to_string(client.x) + "," + std::to_string(client.y));
        return FALSE;
    }
    std::vector<std::string> log;
    BOOL accept = TRUE;
};

} // namespace frameworktest

namespace {

using frameworktest::CListeTemoin;

class DragListTest : public frameworktest::SplitFrameTest {
protected:
    void SetUp() override {
        SplitFrameTest::SetUp();
        split = openFrame();
        ASSERT_NE(split, nullptr);
        store = split->GetPaneView(1);
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(list.Create(100, store, CRect(0, 0, 150, 100), nullptr, LHS_BUTTONS, FALSE));
        list.ShowWindow(SW_SHOW);
        for (int i = 0; i < 30; ++i) keys.push_back(list.InsertItem(("item " + std::to_string(i)).c_str(), 0, -1, -1, -1));
        list.BringWindowToTop();
    }
    void TearDown() override {
        if (::GetCapture()) ::ReleaseCapture();
        split->GetSelection()->SetOwner(nullptr, 0);
        list.DestroyWindow();
        SplitFrameTest::TearDown();
    }
    CPoint screen(int x, int y) {
        CPoint p(x, y);
        list.ClientToScreen(&p);
        return p;
    }
    void press(int x, int y) {
        CPoint p = screen(x, y);
        win32MouseDown(Win32MouseButton::Left, p.x, p.y);
        win32PumpMessages();
    }
    void move(int x, int y) {
        CPoint p = screen(x, y);
        win32MouseMove(p.x, p.y);
        win32PumpMessages();
    }
    void release(int x, int y) {
        CPoint p = screen(x, y);
        win32MouseUp(Win32MouseButton::Left, p.x, p.y);
        win32PumpMessages();
    }

    CSplitFrame* split = nullptr;
    CView* store = nullptr;
    CListeTemoin list;
    std::vector<int> keys;
};

TEST_F(DragListTest, APressBecomesADragOutsideItsBox) {
    press(20, 5);
    EXPECT_EQ(list.GetCurrentItem(), keys[0]);
    EXPECT_EQ(split->GetSelection()->GetOwner(), &list);
    move(16, 1);  // still inside the box 4 pixels around the press
    move(23, 8);
    EXPECT_TRUE(list.log.empty());
    EXPECT_FALSE(split->GlisseEnCours());
    move(25, 9);
    EXPECT_EQ(list.log, std::vector<std::string>{"prepare " + std::to_string(keys[0])});
    EXPECT_TRUE(split->GlisseEnCours());
    EXPECT_NE(list.m_nTimer, 0u);
    release(25, 9);
    // The drop's two "#DragDone" to the source: the final one passes no item.
    EXPECT_EQ(list.log, (std::vector<std::string>{"prepare " + std::to_string(keys[0]),
                                                  "finished " + std::to_string(keys[0]) + " 0", "finished -1 1"}));
    EXPECT_EQ(list.m_nTimer, 0u);
    EXPECT_EQ(list.m_nPresse, -1);
}

TEST_F(DragListTest, ARefusedDragLeavesNoTimer) {
    list.accept = FALSE;
    press(20, 5);
    move(40, 30);
    EXPECT_EQ(list.log.size(), 1u);
    EXPECT_FALSE(split->GlisseEnCours());
    EXPECT_EQ(list.m_nTimer, 0u);
    EXPECT_EQ(list.m_nPresse, -1);
    release(40, 30);
}

TEST_F(DragListTest, AutoScrollNearTheEdgesDuringADrag) {
    press(20, 5);
    move(20, 40);
    ASSERT_TRUE(split->GlisseEnCours());
    CRect window;
    list.GetWindowRect(&window);
    int top = list.GetTopIndex();
    // Near the bottom edge: one line every 100 ms.
    win32MouseMove(window.left + 20, window.bottom - 2);
    win32PumpMessages();
    win32AdvanceClock(100);
    win32PumpMessages();
    EXPECT_EQ(list.GetTopIndex(), top + 1);
    win32AdvanceClock(100);
    win32PumpMessages();
    EXPECT_EQ(list.GetTopIndex(), top + 2);
    // Left of the window: nothing.
    win32MouseMove(window.left - 5, window.bottom - 2);
    win32PumpMessages();
    win32AdvanceClock(100);
    win32PumpMessages();
    EXPECT_EQ(list.GetTopIndex(), top + 2);
    // Near the top edge: back up, never above the first line.
    win32MouseMove(window.left + 20, window.top + 1);
    win32PumpMessages();
    for (int i = 0; i < 4; ++i) {
        win32AdvanceClock(100);
        win32PumpMessages();
    }
    EXPECT_EQ(list.GetTopIndex(), 0);
    win32MouseUp(Win32MouseButton::Left, window.left + 20, window.top + 1);
    win32PumpMessages();
}

TEST_F(DragListTest, ContextMenusComeBackThroughTheFrame) {
    // The key without a current line: item -1 at (3, 3).
    list.SetFocus();
    list.m_nCourant = -1;
    split->GetSelection()->SetOwner(&list, 0);
    list.SetCurSel(-1);
    win32KeyPress(VK_APPS);
    win32PumpMessages();
    EXPECT_EQ(list.log, std::vector<std::string>{"menu -1 at 3,3"});
    list.log.clear();
    // The right button on a line selects it and opens its menu there.
    CPoint p = screen(30, 25);
    win32MouseDown(Win32MouseButton::Right, p.x, p.y);
    win32PumpMessages();
    win32MouseUp(Win32MouseButton::Right, p.x, p.y);
    win32PumpMessages();
    int item = list.GetCurrentItem();
    EXPECT_EQ(item, list.ItemFromPoint(30, 25, nullptr));
    EXPECT_EQ(list.log, std::vector<std::string>{"menu " + std::to_string(item) + " at 30,25"});
    // A window that does not own the selection gets no menu.
    list.log.clear();
    split->GetSelection()->SetOwner(split, 0);
    list.RequestContextMenu(keys[0], screen(1, 1));
    win32PumpMessages();
    EXPECT_TRUE(list.log.empty());
}

TEST_F(DragListTest, SelectionLostAndReset) {
    list.SelectItem(keys[3], FALSE);
    EXPECT_EQ(list.GetCurSel(), 3);
    split->GetSelection()->SetOwner(split, 0);
    EXPECT_EQ(list.GetCurrentItem(), -1);
    EXPECT_EQ(list.GetCurSel(), -1);
    int upper = -1;
    CRect line;
    list.GetItemRect(1, &line);
    EXPECT_EQ(list.ItemFromPoint(5, line.top + 1, &upper), keys[1]);
    EXPECT_EQ(upper, 1);
    list.ItemFromPoint(5, line.bottom - 1, &upper);
    EXPECT_EQ(upper, 0);
    list.SendMessage(framework::msgListDoReset, 0, 0);
    EXPECT_EQ(list.CListHier::GetCount(), 0);
}

class InfoListTest : public frameworktest::SplitFrameTest {
protected:
    std::vector<std::string> lines(CListeInfo* info) {
        std::vector<std::string> out;
        for (int i = 0; i < info->CListHier::GetCount(); ++i) {
            HierItem* item = info->ItemAt(i);
            out.push_back(std::string(item->level, ' ') + std::string(LPCTSTR(*item->text)));
        }
        return out;
    }
    CListeInfo* infoList(CSplitFrame* split) {
        auto* view = dynamic_cast<CVueMagasinOps*>(split->GetPaneView(0));
        return view ? view->GetListeInfo() : nullptr;
    }
};

TEST_F(InfoListTest, ObjectsReferencesAndChildren) {
    CSplitFrame* split = openFrame();
    ASSERT_NE(split, nullptr);
    CListeInfo* info = infoList(split);
    ASSERT_NE(info, nullptr);
    frameworktest::CDonneeEssai parent("Maitre", "M1"), child("Esclave"), hidden("Magasin");
    parent.m_pChoix = new frameworktest::CChoixEssai;
    parent.m_pChoix->m_aReferences.Add(ReferenceChoix{2, "3RK1", "Module"});
    parent.m_pChoix->m_aReferences.Add(ReferenceChoix{12, "3RX9", "Cable"});
    parent.AjouterEnfant(&child);
    hidden.m_wFlags = kDonneeDansMagasin;
    CObArray objects;
    objects.Add(&parent);
    objects.Add(&hidden);
    info->ShowObjects(objects, FALSE);
    EXPECT_EQ(lines(info), (std::vector<std::string>{"Maitre : M1", "  2 x 3RK1 : Module", " 12 x 3RX9 : Cable",
                                                      " Esclave"}));
    EXPECT_EQ(info->m_aObjets.GetSize(), 1);
    EXPECT_TRUE(info->IsWindowEnabled());
    // The selection's answer.
    CSelection selection;
    info->SendMessage(framework::msgSelectionInterroge, 0, reinterpret_cast<LPARAM>(&selection));
    EXPECT_EQ(selection.m_dwActionsA, 2u);
    EXPECT_EQ(selection.GetObjet(0), &parent);
    // The same objects again, unforced: nothing rebuilt.
    info->SetItemText(info->GetItemId(0), "marque");
    CObArray same;
    same.Add(&parent);
    info->ShowObjects(same, FALSE);
    EXPECT_EQ(lines(info)[0], "marque");
    info->ShowObjects(same, TRUE);
    EXPECT_EQ(lines(info)[0], "Maitre : M1");
    child.Detacher();
}

TEST_F(InfoListTest, SeveralObjectsWithoutMultipleDisplayGiveOneLine) {
    fakes->configuration.settings[4128] = 0;
    CSplitFrame* split = openFrame();
    ASSERT_NE(split, nullptr);
    CListeInfo* info = infoList(split);
    ASSERT_NE(info, nullptr);
    frameworktest::CDonneeEssai a("A"), b("B");
    CObArray two;
    two.Add(&a);
    two.Add(&b);
    info->ShowObjects(two, FALSE);
    EXPECT_EQ(lines(info), std::vector<std::string>{"Plusieurs objets s\xE9lectionn\xE9s"});
    EXPECT_FALSE(info->IsWindowEnabled());
    EXPECT_TRUE(info->m_bTexteMultiple);
    // An empty request after the summary counts as a change.
    info->ShowObjects(CObArray(), FALSE);
    EXPECT_TRUE(lines(info).empty());
    EXPECT_FALSE(info->m_bTexteMultiple);
}

} // namespace
