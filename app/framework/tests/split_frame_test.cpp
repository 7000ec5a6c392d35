// The document frame: its layout from the screen and the profile, its panes, what its
// commands can do for the selection, the routing to the selection owner, data changes
// handed to its panes, and its two timers.
#include "split_frame_fixture.h"
#include "recorder_window.h"

#include <fstream>
#include <memory>

namespace {

using frameworktest::CFenetreTemoin;
using Log = std::vector<std::string>;

struct LayoutCase {
    int w, h;
    BOOL right;
    LONG width, height;
    DispositionCadre expected;
};

TEST(SplitFrameLayout, ScreenAndProfileGiveTheColumnsAndRows) {
    const LayoutCase cases[] = {
        // The profile's example on a 1024 x 768 screen.
        {1024, 768, FALSE, -25, -60, {0, 256, 768, 460, 308}},
        // The layer's own screen with the defaults.
        {1920, 1440, FALSE, -25, -60, {0, 480, 1440, 864, 576}},
        // Docked on the right; positive sizes are pixels.
        {1920, 1440, TRUE, 40, 300, {1, 40, 1880, 300, 1140}},
        // A store wider than the screen is cut to it.
        {1024, 768, FALSE, 5000, -60, {0, 1024, 0, 460, 308}},
        // -n counts n modulo 100 per cent; -100 is 0 per cent, -125 is 25.
        {1000, 800, FALSE, -125, -100, {0, 250, 750, 0, 800}},
        // The most negative value does not overflow.
        {1000, 800, FALSE, LONG(0x80000000), -1, {0, 480, 520, 8, 792}},
        // An upper row higher than the screen is cut to it.
        {1024, 768, FALSE, -25, 5000, {0, 256, 768, 768, 0}},
        // A creation size of none or below gives empty panes, none negative.
        {0, 0, FALSE, 300, 200, {0, 0, 0, 0, 0}},
        {-50, -20, TRUE, -25, -60, {1, 0, 0, 0, 0}},
    };
    for (const LayoutCase& c : cases) {
        DispositionCadre d = CalculerDisposition(c.w, c.h, c.right, c.width, c.height);
        EXPECT_EQ(d.nColonneMagasin, c.expected.nColonneMagasin) << c.w << " " << c.width;
        EXPECT_EQ(d.nLargeurMagasin, c.expected.nLargeurMagasin) << c.w << " " << c.width;
        EXPECT_EQ(d.nLargeurTravail, c.expected.nLargeurTravail) << c.w << " " << c.width;
        EXPECT_EQ(d.nHauteurHaut, c.expected.nHauteurHaut) << c.h << " " << c.height;
        EXPECT_EQ(d.nHauteurBas, c.expected.nHauteurBas) << c.h << " " << c.height;
    }
}

class SplitFrameCase : public frameworktest::SplitFrameTest {};

TEST_F(SplitFrameCase, TwoLevelStoreOnTheLayersScreen) {
    CSplitFrame* split = openFrame();
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->GetStyle() & 0x50C48000, 0x50C48000u);
    EXPECT_TRUE(split->IsZoomed());
    EXPECT_TRUE(split->m_bDisposition);
    int cx, cxMin;
    split->m_splitter1.GetColumnInfo(0, cx, cxMin);
    EXPECT_EQ(cxMin, 150);
    split->m_splitter1.GetColumnInfo(1, cx, cxMin);
    EXPECT_EQ(cxMin, 200);
    int cy, cyMin;
    split->m_splitter2.GetRowInfo(0, cy, cyMin);
    EXPECT_EQ(cyMin, 50);
    // Pane 1 is the upper row (the store list), pane 0 the lower one (the information list).
    auto* upper = dynamic_cast<CVueMagasinSimple*>(split->GetPaneView(1));
    auto* lower = dynamic_cast<CVueMagasinSimple*>(split->GetPaneView(0));
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(upper, split->m_splitter2.GetPane(0, 0));
    EXPECT_TRUE(upper->m_bListeMagasin && !upper->m_bListeInfo);
    EXPECT_TRUE(!lower->m_bListeMagasin && lower->m_bListeInfo);
    EXPECT_NE(lower->GetListeInfo(), nullptr);
    ASSERT_NE(split->GetWorkingView(), nullptr);
    EXPECT_EQ(split->GetWorkingView(), split->m_splitter1.GetPane(0, 1));
    EXPECT_NE(split->GetFrameDocument(), nullptr);
    EXPECT_NE(dynamic_cast<CDezorodoView*>(split->GetWorkingSubView(TRUE)), nullptr);
    EXPECT_NE(dynamic_cast<CDezorodoView*>(split->GetWorkingSubView(FALSE)), nullptr);
    // The drag cursors by drop effect.
    ASSERT_EQ(split->m_awCurseurs.GetSize(), 6);
    EXPECT_EQ(split->m_awCurseurs[2], 1011);
    EXPECT_EQ(split->m_awCurseurs[3], 1014);
    EXPECT_EQ(split->m_awCurseurs[4], 1013);
    EXPECT_EQ(split->m_awCurseurs[5], 1012);
}

TEST_F(SplitFrameCase, OneLevelStoreOnTheRight) {
    fakes->configuration.settings[4096] = 1;  // DockOnRight
    fakes->configuration.settings[4097] = 0;  // SplitDock
    CSplitFrame* split = openFrame();
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->GetPaneView(0), nullptr);
    auto* store = dynamic_cast<CVueMagasinSimple*>(split->GetPaneView(1));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store, split->m_splitter1.GetPane(0, 1));
    EXPECT_EQ(split->GetWorkingView(), split->m_splitter1.GetPane(0, 0));
    // The information list is reached through pane 1.
    CBasicData object;
    object.SetLibelle("Module");
    CObArray objects;
    objects.Add(&object);
    split->MajListeInfo(&objects);
    ASSERT_NE(store->GetListeInfo(), nullptr);
    EXPECT_TRUE(store->GetListeInfo()->FindObject(&object));
}

// The store pane of a frame smaller than the screen: laid out from the frame's own client
// area, seen whole on either side and at either level, and keeping a width the user gave it.
TEST_F(SplitFrameCase, TheStoreLiesInsideAFrameSmallerThanTheScreen) {
    struct Case {
        LONG right, twoLevels;
    };
    for (const Case c : {Case{1, 0}, Case{1, 1}, Case{0, 1}}) {
        SCOPED_TRACE(testing::Message() << "right " << c.right << " two levels " << c.twoLevels);
        fakes->configuration.settings[4096] = c.right;      // DockOnRight
        fakes->configuration.settings[4097] = c.twoLevels;  // SplitDock
        // A main frame of 800 x 600 on the layer's 1920 x 1440 screen.
        frame->MoveWindow(0, 0, 800, 600);
        CSplitFrame* split = openFrame();
        ASSERT_NE(split, nullptr);
        CRect client;
        split->GetClientRect(&client);
        ASSERT_GT(client.Width(), 0);
        ASSERT_LT(client.Width(), 800);
        auto inside = [&](CWnd* pane) {
            CRect r;
            pane->GetWindowRect(&r);
            split->ScreenToClient(&r);
            EXPECT_TRUE(pane->IsWindowVisible());
            EXPECT_GT(r.Width(), 0);
            EXPECT_GT(r.Height(), 0);
            EXPECT_GE(r.left, client.left);
            EXPECT_LE(r.right, client.right);
            EXPECT_LE(r.bottom, client.bottom);
            return r;
        };
        CView* storeView = split->GetPaneView(1);
        ASSERT_NE(storeView, nullptr);
        const CRect shown = inside(storeView);
        // A quarter of the frame's width, less the splitter's bars.
        EXPECT_NEAR(shown.Width(), client.Width() / 4, 16);
        inside(split->GetWorkingView());
        if (c.twoLevels) {
            const CRect info = inside(split->GetPaneView(0));
            EXPECT_NEAR(shown.Height(), client.Height() * 60 / 100, 16);
            EXPECT_GT(info.Height(), client.Height() / 4);
        }
        // The user widens the store; a larger main frame keeps its width.
        const int s = c.right ? 1 : 0;
        int working = 0, store = 0, minimum = 0;
        split->m_splitter1.GetColumnInfo(1 - s, working, minimum);
        split->m_splitter1.GetColumnInfo(s, store, minimum);
        split->m_splitter1.SetColumnInfo(0, s ? working - 60 : store + 60, minimum);
        split->m_splitter1.RecalcLayout();
        int given = 0;
        split->m_splitter1.GetColumnInfo(s, given, minimum);
        EXPECT_NEAR(given, store + 60, 2);
        frame->MoveWindow(0, 0, 1000, 700);
        split->GetClientRect(&client);
        int kept = 0;
        split->m_splitter1.GetColumnInfo(s, kept, minimum);
        EXPECT_EQ(kept, given);
        inside(storeView);
        inside(split->GetWorkingView());
        split->DestroyWindow();
    }
}

TEST_F(SplitFrameCase, EditFlagsOfTheSelectedObjects) {
    CSplitFrame* split = openFrame();
    ASSERT_NE(split, nullptr);
    struct Case {
        std::vector<WORD> flags;
        WORD kind;
        LONG expected;
    };
    const Case cases[] = {
        {{}, 0, 0},
        {{0x20}, 1, 0},
        {{0}, 0, 9},
        {{0x20}, 0, 0x109},
        {{0x80}, 0, 0x209},
        {{0xA0}, 0, 0x309},
        {{0x100}, 0, 0x29},
        {{0x4100}, 0, 0x19},
        {{0x1A0}, 0, 0x329},
        {{0x40}, 0, 0x49},
        // Several objects: the common flags, and only the 0x40 bit counts.
        {{0x60, 0x20}, 0, 9},
        {{0x60, 0xE0}, 0, 0x49},
        // A null object is skipped but counts: two entries are not one object.
        {{0x20, 0xFFFF}, 0, 9},
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<CBasicData>> owned;
        CObArray objects;
        for (WORD f : c.flags) {
            if (f == 0xFFFF) {
                objects.Add(nullptr);
                continue;
            }
            owned.push_back(std::make_unique<CBasicData>());
            owned.back()->m_dwEtat = f;
            objects.Add(owned.back().get());
        }
        EXPECT_EQ(split->GetEditFlags(objects, c.kind), c.expected) << std::hex << (c.flags.empty() ? 0 : c.flags[0]);
    }
}

TEST_F(SplitFrameCase, TestCommandClasses) {
    CSplitFrame* split = openFrame();
    ASSERT_NE(split, nullptr);
    CSelection& selection = *split->GetSelection();
    selection.m_dwActionsA = 0x4;
    selection.m_dwActionsB = 0x10002;
    CBasicData named, unnamed;
    named.SetNomFonctionnel("M1");
    // Without a choice the object keeps its functional name itself.
    CString check;
    named.GetTexte(3, check);
    selection.SetObjet(&named);
    struct Case {
        DWORD mask;
        int cls;
        BOOL expected;
    } const cases[] = {
        {0x2, 0, TRUE}, {0x10000, 0, FALSE}, {0x4, 1, TRUE}, {0x2, 1, FALSE}, {0, 2, FALSE},
        {0, 3, FALSE},  {0, 5, TRUE},        {1, 5, !check.IsEmpty()}, {2, 5, FALSE}, {1, 4, FALSE},
    };
    for (const Case& c : cases) EXPECT_EQ(split->TestCommand(c.mask, c.cls), c.expected) << c.mask << " " << c.cls;
    selection.SetObjet(&unnamed);
    EXPECT_FALSE(split->TestCommand(1, 5));
    CObArray two;
    two.Add(&named);
    two.Add(&named);
    selection.SetObjets(two);
    EXPECT_FALSE(split->TestCommand(1, 5));
    selection.SetObjet(nullptr);
}

TEST_F(SplitFrameCase, SelectionAndContextMenuGoThroughTheOwner) {
    CSplitFrame* split = openFrame();
    ASSERT_NE(split, nullptr);
    Log log;
    CFenetreTemoin owner(log, "O");
    ASSERT_TRUE(owner.Creer(split, {0, 0, 20, 20}));
    app.evenements();
    split->SendMessage(framework::msgSelectionChange, kSelectionPrise, reinterpret_cast<LPARAM>(&owner));
    EXPECT_EQ(split->GetSelection()->GetOwner(), &owner);
    EXPECT_EQ(app.evenements(), std::vector<LONG>{5081});
    // Other codes are ignored.
    split->SendMessage(framework::msgSelectionChange, 3, 0);
    EXPECT_EQ(split->GetSelection()->GetOwner(), &owner);
    log.clear();
    EXPECT_TRUE(split->ContextMenu());
    EXPECT_TRUE(split->Edition(2));
    EXPECT_FALSE(split->CanPaste());
    // The frame as owner opens no menu.
    split->GetSelection()->SetOwner(split, 0);
    EXPECT_FALSE(split->ContextMenu());
    split->GetSelection()->SetOwner(nullptr, 0);
    EXPECT_FALSE(split->Edition(2));
}

TEST_F(SplitFrameCase, DataUpdateNumbersNewObjectsAndReachesEveryPane) {
    CSplitFrame* split = openFrame();
    ASSERT_NE(split, nullptr);
    CDezorodoDoc* document = split->GetFrameDocument();
    ASSERT_NE(document, nullptr);
    auto choiceOf = [](CBasicData& o) {
        auto* choice = new CChoixCatalogue(0, "CChoixCatalogue");
        o.SetChoix(choice, TRUE);
        return choice;
    };
    CBasicData first, second, third;
    CChoixCatalogue* c1 = choiceOf(first);
    CChoixCatalogue* c2 = choiceOf(second);
    CChoixCatalogue* c3 = choiceOf(third);
    CObArray objects;
    objects.Add(&first);
    objects.Add(&second);
    app.evenements();
    split->SendMessage(framework::msgDataMiseAJour, 2, reinterpret_cast<LPARAM>(&objects));
    EXPECT_EQ(c1->m_dwNumero, 1u);
    EXPECT_EQ(c2->m_dwNumero, 2u);
    // The next update hands out new numbers: the counter kept the highest.
    EXPECT_EQ(document->m_nDernierNumero, 2u);
    split->SendMessage(framework::msgDataMiseAJour, 1, reinterpret_cast<LPARAM>(&third));
    EXPECT_EQ(c3->m_dwNumero, 3u);
    EXPECT_EQ(app.evenements(), (std::vector<LONG>{5088, 5088}));
}

TEST_F(SplitFrameCase, AutoSaveAndQuotationPollOnTheManualClock) {
    CSplitFrame* split = openFrame();
    ASSERT_NE(split, nullptr);
    app.evenements();
    split->SetAutoSaveTimer(TRUE, 2);
    win32AdvanceClock(119999);
    win32PumpMessages();
    EXPECT_TRUE(app.evenements().empty());
    win32AdvanceClock(1);
    win32PumpMessages();
    EXPECT_EQ(app.evenements(), std::vector<LONG>{5123});
    split->SetAutoSaveTimer(FALSE, 2);
    win32AdvanceClock(120000);
    win32PumpMessages();
    EXPECT_TRUE(app.evenements().empty());
}

TEST_F(SplitFrameCase, QuotationPollClosesOnlyWhenTheListFileIsGone) {
    CSplitFrame* split = openFrame();
    ASSERT_NE(split, nullptr);
    fakes->application.quotationFolder = folder.string();
    fakes->application.quotationList = "LISTE.LST";
    std::ofstream(folder / "LISTE.LST") << "x";
    auto poll = [&] {
        split->m_nTimerDevis = split->SetTimer(CSplitFrame::kTimerDevis, 1000, nullptr);
        split->SendMessage(WM_TIMER, CSplitFrame::kTimerDevis, 0);
        EXPECT_EQ(split->m_nTimerDevis, 0u);
        MSG message;
        BOOL closing = ::PeekMessage(&message, frame->GetSafeHwnd(), WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE);
        return closing && message.wParam == SC_CLOSE;
    };
    EXPECT_FALSE(poll());
    ASSERT_EQ(frameworktest::boxes().size(), 1u);
    EXPECT_NE(frameworktest::boxes()[0].text.find("encore"), std::string::npos);
    std::filesystem::remove(folder / "LISTE.LST");
    EXPECT_TRUE(poll());
    EXPECT_EQ(frameworktest::boxes().size(), 1u);
    // The timer is gone: nothing more comes.
    win32AdvanceClock(5000);
    win32PumpMessages();
    EXPECT_EQ(frameworktest::boxes().size(), 1u);
}

} // namespace
