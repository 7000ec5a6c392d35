// The framework main frame: its status bar and panes, its menu, its combo box, the
// resolution of action names, and the frame's routing of commands to the engine.
#include "framework_fixture.h"
#include "fake_services.h"

#include "framework/main_frame.h"
#include "framework/monitor_app.h"

#include "bpres_ids.h"

namespace {

ActionStatus* drawingSetPaint(MonitorCell) { return GetActionStatus(); }
ActionStatus* drawingOnly() { return GetActionStatus(); }

FARPROC drawingResolver(LPCSTR name) {
    if (std::string(name) == "SetPaint") return AsNamedFunction<1>(drawingSetPaint);
    if (std::string(name) == "ApminCreate_Doc") return AsNamedFunction<0>(drawingOnly);
    return nullptr;
}

class MainFrameTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        frame = new CMainFrame;
        ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME));
        app.m_pMainWnd = frame;
    }
    void TearDown() override {
        if (app.m_pMainWnd) app.m_pMainWnd->DestroyWindow();
        app.m_pMainWnd = nullptr;
        framework::SetDrawingDocumentResolver(nullptr);
        FrameworkTest::TearDown();
    }
    // The events the frame posted, in order.
    std::vector<LONG> posted() {
        std::vector<LONG> codes;
        while (app.EvenementEnAttente()) {
            codes.push_back(app.GetCodeEvenement());
            WORD pending = 0, code = 0;
            LONG rect[4] = {};
            if (app.FileVide()) break;
            app.DonnerEvenement(0, &pending, &code, rect, 0);
        }
        return codes;
    }
    frameworktest::RegisteredFakes fakes;
    CBaoWinAppMoniteur app{"Cadre"};
    CMainFrame* frame = nullptr;
};

TEST_F(MainFrameTest, CreatedHiddenWithItsStatusBarAndIndicators) {
    EXPECT_FALSE(frame->IsWindowVisible());
    CBaoStatusBar* bar = frame->GetBarreEtat();
    ASSERT_NE(bar, nullptr);
    std::vector<UINT> ids;
    for (int i = 0; i < 6; ++i) ids.push_back(bar->GetItemID(i));
    EXPECT_EQ(ids, (std::vector<UINT>{0, 5051, 0, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL}));
    // The separator after the first pane: disabled, borderless, 2 pixels.
    UINT id, style;
    int width;
    bar->GetPaneInfo(2, id, style, width);
    EXPECT_EQ(style, UINT(SBPS_NOBORDERS | SBPS_DISABLED));
    EXPECT_EQ(width, 2);
    // The page pane shows no page before one is numbered (its string is a format), and keeps
    // the format's room.
    EXPECT_EQ(std::string(bar->GetPaneText(1)), "");
    bar->GetPaneInfo(1, id, style, width);
    CClientDC dc(bar);
    dc.SelectObject(bar->GetFont());
    EXPECT_GE(width, dc.GetTextExtent("Page 1 / 4", 10).cx);
    // The frame's menu is the resource library's.
    CMenu* menu = frame->GetMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu->GetMenuState(IDM_TRANSFERT_DEVIS, MF_BYCOMMAND), UINT(-1));
    EXPECT_EQ(menu->GetMenuState(IDM_TRANSFERT_DEVIS, MF_BYCOMMAND) & MF_GRAYED, 0u);
}

TEST_F(MainFrameTest, TheQuotationProgramsBOptionGreysItsCommand) {
    fakes.application.quotationMode = TRUE;
    fakes.application.optionB = TRUE;
    CMainFrame* other = new CMainFrame;
    ASSERT_TRUE(other->LoadFrame(IDR_MAINFRAME));
    EXPECT_NE(other->GetMenu()->GetMenuState(IDM_TRANSFERT_DEVIS, MF_BYCOMMAND) & MF_GRAYED, 0u);
    other->DestroyWindow();
}

TEST_F(MainFrameTest, MessageText) {
    CBaoStatusBar* bar = frame->GetBarreEtat();
    frame->SetMessageBarre(0, "Choisir un point");
    EXPECT_EQ(std::string(bar->GetPaneText(0)), "Choisir un point");
    // The same text again leaves the pane alone: a text put there meanwhile stays.
    bar->SetPaneText(0, "autre");
    frame->SetMessageBarre(0, "Choisir un point");
    EXPECT_EQ(std::string(bar->GetPaneText(0)), "autre");
    frame->SetMessageBarre(0, "Deuxi\xE8me");
    EXPECT_EQ(std::string(bar->GetPaneText(0)), "Deuxi\xE8me");
    frame->SetMessageBarre(0, nullptr);
    EXPECT_EQ(std::string(bar->GetPaneText(0)), "");
    EXPECT_TRUE(frame->m_strMessage.IsEmpty());
}

TEST_F(MainFrameTest, PanesAndPageNumbers) {
    CBaoStatusBar* bar = frame->GetBarreEtat();
    int page = bar->CommandToIndex(5051);
    ASSERT_EQ(page, 1);
    UINT id, style;
    int before, after;
    bar->GetPaneInfo(page, id, style, before);
    frame->SetTextePanneau(page, "");
    bar->GetPaneInfo(page, id, style, after);
    EXPECT_EQ(after, before);
    frame->SetNumeroPage(3);
    EXPECT_EQ(std::string(bar->GetPaneText(page)), "Page 3 / 4");
    bar->GetPaneInfo(page, id, style, after);
    EXPECT_EQ(id, 5051u);
    EXPECT_EQ(style, 0u);
    CClientDC dc(bar);
    dc.SelectObject(bar->GetFont());
    EXPECT_EQ(after, dc.GetTextExtent("Page 3 / 4", 10).cx + 2);
    frame->SetNumeroPage(-1);
    EXPECT_EQ(std::string(bar->GetPaneText(page)), "Page 3 / 4");
    frame->SetNumeroPage(0);
    EXPECT_EQ(std::string(bar->GetPaneText(page)), "");
    // Pane -1 is no pane.
    frame->SetTextePanneau(-1, "rien");
}

TEST_F(MainFrameTest, NamesResolveToTheMostSpecialisedLayerAndTheRestIsTraced) {
    framework::SetDrawingDocumentResolver(drawingResolver);
    struct Case {
        const char* name;
        FARPROC expected;
        bool traced;
    } cases[] = {
        {"SetPaint", AsNamedFunction<1>(drawingSetPaint), false},
        {"ApminCreate_Doc", AsNamedFunction<0>(drawingOnly), false},
        {"__Initialise", FindNamedFunction(MonitorFrameNames(), "__Initialise"), false},
        {"SetCreate", FindNamedFunction(MonitorFrameNames(), "SetCreate"), false},
        {"_Inconnue", nullptr, false},
        {"__ActiveOutil", FindNamedFunction(MonitorFrameNames(), "__ActiveOutil"), false},
        {"__ActivationOutilSecours", nullptr, false},
        {"Inconnue", nullptr, true},
    };
    for (const Case& c : cases) {
        traces.clear();
        EXPECT_EQ(frame->GetAction(c.name), c.expected) << c.name;
        EXPECT_EQ(BaoGetFonctionParNom(c.name), c.expected) << c.name;
        std::vector<std::string> expected;
        if (c.traced)
            expected.assign(2, std::string("!!!\tCMainFrame::GetAction (") + c.name + ") - action non résolue\n");
        EXPECT_EQ(traces, expected) << c.name;
    }
}

TEST_F(MainFrameTest, CommandsNobodyHandlesBecomeEvents) {
    // A command of the program's own and the frame's close request.
    frame->SendMessage(WM_COMMAND, 5000, 0);
    frame->SendMessage(WM_CLOSE, 0, 0);
    EXPECT_TRUE(frame->GetSafeHwnd() != NULL);
    // The class library's system commands go to the frame's default procedure.
    frame->SendMessage(WM_COMMAND, 0xF000 + 1, 0);
    EXPECT_EQ(posted(), (std::vector<LONG>{5000, 57665}));
}

// Without a project window paste stays grey whatever the clipboard holds (the drawing it
// would go to is not there); with one it follows the clipboard (the monitor actions' tests).
TEST_F(MainFrameTest, PasteNeedsAProjectWhateverTheClipboardHolds) {
    MonitorDocumentHooks saved = GetMonitorDocumentHooks();
    GetMonitorDocumentHooks().isClipboardEmpty = nullptr;
    auto pasteEnabled = [&] {
        CTestCmdUI state;
        state.m_nID = ID_EDIT_PASTE;
        frame->OnCmdMsg(ID_EDIT_PASTE, CN_UPDATE_COMMAND_UI, &state, nullptr);
        return state.m_bEnabled;
    };
    ASSERT_TRUE(::OpenClipboard(frame->GetSafeHwnd()));
    ::EmptyClipboard();
    ::SetClipboardData(CF_TEXT, ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 4));
    ::CloseClipboard();
    EXPECT_FALSE(pasteEnabled());
    ASSERT_TRUE(::OpenClipboard(frame->GetSafeHwnd()));
    ::EmptyClipboard();
    ::SetClipboardData(CF_METAFILEPICT, ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(METAFILEPICT)));
    ::CloseClipboard();
    EXPECT_FALSE(pasteEnabled());
    GetMonitorDocumentHooks() = saved;
}

TEST_F(MainFrameTest, UndoTextNamesWhatItUndoes) {
    auto undo = [&](std::string& text) {
        struct Recorder : CTestCmdUI {
            std::string* text;
            void SetText(LPCTSTR t) override { *text = t; }
        } state;
        state.text = &text;
        state.m_nID = ID_EDIT_UNDO;
        frame->OnCmdMsg(ID_EDIT_UNDO, CN_UPDATE_COMMAND_UI, &state, nullptr);
        return state.m_bEnabled;
    };
    std::string text;
    EXPECT_FALSE(undo(text));
    EXPECT_EQ(text, "&Annuler \tCtrl+Z");
    frame->m_strAnnuler = "d\xE9placement";
    EXPECT_TRUE(undo(text));
    EXPECT_EQ(text, "&Annuler d\xE9placement\tCtrl+Z");
}

TEST_F(MainFrameTest, ComboBoxOnTheToolBar) {
    CPaletteManager* manager = frame->GetPaletteManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->CreerBarreOutils(frame, "", 10, FALSE));
    ASSERT_TRUE(frame->CreerCombo());
    CComboBox& combo = frame->GetCombo();
    ASSERT_EQ(combo.GetCount(), 3);
    CString entry;
    combo.GetLBText(1, entry);
    EXPECT_EQ(std::string(entry), "Vue d\xE9taill\xE9" "e");
    EXPECT_EQ(LONG(combo.GetItemData(2)), -1);
    EXPECT_EQ(combo.GetCurSel(), 0);
    EXPECT_FALSE(combo.IsWindowEnabled());
    EXPECT_TRUE(frame->SelectionnerCombo(-1, TRUE));
    EXPECT_TRUE(combo.IsWindowEnabled());
    // Shown in itself (the frame and its tool bar are still hidden).
    EXPECT_NE(combo.GetStyle() & WS_VISIBLE, 0u);
    EXPECT_FALSE(frame->SelectionnerCombo(7, FALSE));
    EXPECT_EQ(combo.GetStyle() & WS_VISIBLE, 0u);
    EXPECT_FALSE(combo.IsWindowEnabled());
}

TEST_F(MainFrameTest, MessageTextOfACommandStopsAtTheLineFeed) {
    CString message;
    frame->GetMessageString(ID_APP_EXIT, message);
    EXPECT_EQ(std::string(message), "Quitter l'application");
}

} // namespace
