// The MDI frame bases in a small MDI program: kinds of child frame (views, titles, window
// menu entries disabled while open), the main frame's title, command routing to the
// palettes, and the MDI client's background.
#include "widgetry_fixture.h"

#include "test_ids.h"
#include "widgetry/bao_mdi.h"

using widgetrytest::Capture;

namespace {
constexpr UINT IDR_MAIN = 43000;
constexpr UINT IDR_PLAN = 43001;

class PlanDocument : public CDocument {
    DECLARE_DYNCREATE(PlanDocument)
};
IMPLEMENT_DYNCREATE(PlanDocument, CDocument)

class PlanView : public CView {
    DECLARE_DYNCREATE(PlanView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(PlanView, CView)

class SynopticView : public PlanView {
    DECLARE_DYNCREATE(SynopticView)
};
IMPLEMENT_DYNCREATE(SynopticView, PlanView)

class RecordedCmdUI : public CCmdUI {
public:
    int enabled = -1;
    void Enable(BOOL bOn) override { enabled = bOn; }
    void SetCheck(int) override {}
    void SetText(LPCTSTR) override {}
};

std::vector<std::string>& boxes()
{
    static std::vector<std::string> texts;
    return texts;
}
int recordBox(HWND, LPCSTR text, LPCSTR, UINT)
{
    boxes().push_back(text);
    return IDOK;
}

struct MdiTest : widgetrytest::WidgetryTest {
    CWinApp app{"Busplan"};
    CBaoMDIFrameWnd* main = nullptr;
    CMultiDocTemplate* plans = nullptr;
    MessageBoxHook previousHook = nullptr;
    void SetUp() override
    {
        WidgetryTest::SetUp();
        previousHook = win32SetMessageBoxHook(recordBox);
        boxes().clear();
        plans = new CMultiDocTemplate(IDR_PLAN, RUNTIME_CLASS(PlanDocument), RUNTIME_CLASS(CBaoMDIChildWnd),
                                      RUNTIME_CLASS(PlanView));
        app.AddDocTemplate(plans);
        main = new CBaoMDIFrameWnd;
        ASSERT_TRUE(main->LoadFrame(IDR_MAIN));
        app.m_pMainWnd = main;
        main->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        if (app.m_pMainWnd != NULL) app.m_pMainWnd->DestroyWindow();
        // The main window's end posted the quit message: it must not stop the next tests.
        MSG quit;
        while (::PeekMessage(&quit, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        win32SetMessageBoxHook(previousHook);
        WidgetryTest::TearDown();
    }
    int update(UINT nID)
    {
        RecordedCmdUI ui;
        ui.m_nID = nID;
        main->OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &ui, NULL);
        return ui.enabled;
    }
    // The ids of a popup's items before the list of windows (0: a separator).
    static std::vector<UINT> entries(HMENU popup)
    {
        std::vector<UINT> ids;
        for (int i = 0; i < ::GetMenuItemCount(popup); ++i) {
            UINT id = ::GetMenuItemID(popup, i);
            if (id < AFX_IDM_FIRST_MDICHILD) ids.push_back(id);
        }
        return ids;
    }
    CString text(const CWnd* w) const
    {
        CString t;
        w->GetWindowText(t);
        return t;
    }
};
} // namespace

TEST_F(MdiTest, WithoutKindsChildFramesArePlain)
{
    EXPECT_EQ(main->m_nPaletteCorner, 5);
    EXPECT_TRUE(main->m_bArrangePalettes);
    EXPECT_FALSE(main->m_bAutoMenuEnable);
    // Without an active child frame nothing opens, and the user is told.
    EXPECT_FALSE(CBaoMDIChildWnd::OpenChildFrame(ID_KIND_LIST));
    EXPECT_EQ(boxes().size(), 1u);
    ASSERT_NE(plans->OpenDocumentFile(NULL), nullptr);
    CMDIChildWnd* child = main->MDIGetActive();
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->IsKindOf(RUNTIME_CLASS(CBaoMDIChildWnd)));
    EXPECT_EQ(entries(::GetSubMenu(plans->m_hMenuShared, 1)), (std::vector<UINT>{0xE130, 0}))
        << "no separator of ours without kinds (the last one leads the list of windows)";
}

TEST_F(MdiTest, KindsOfChildFrameTheirViewsTitlesAndMenuEntries)
{
    ASSERT_TRUE(CBaoMDIChildWnd::RegisterChildFrame(ID_KIND_SYNOPTIC, RUNTIME_CLASS(SynopticView)));
    ASSERT_TRUE(CBaoMDIChildWnd::RegisterChildFrame(ID_KIND_LIST, NULL));
    CBaoMDIChildWnd::SetWindowMenuPos(1);
    ChildFrameEntry* synoptic = state->m_childFrames.GetEntry(0);
    ChildFrameEntry* list = state->m_childFrames.GetEntry(1);
    EXPECT_EQ(synoptic->strMenuText, "&Synoptique");
    EXPECT_EQ(synoptic->strTitle, "Vue synoptique");
    EXPECT_EQ(list->strMenuText, "&Liste des appareils");
    EXPECT_EQ(list->strTitle, "Liste des appareils");

    // A frame of the ordinary new-document command is of the first kind.
    CDocument* document = plans->OpenDocumentFile(NULL);
    ASSERT_NE(document, nullptr);
    CMDIChildWnd* first = main->MDIGetActive();
    EXPECT_EQ(text(first), "Vue synoptique");
    EXPECT_EQ(synoptic->pFrame, first);
    EXPECT_TRUE(first->GetActiveView()->IsKindOf(RUNTIME_CLASS(SynopticView)));
    HMENU window = ::GetSubMenu(plans->m_hMenuShared, 1);
    const std::vector<UINT> withKinds{0xE130, 0, ID_KIND_SYNOPTIC, ID_KIND_LIST, 0};
    EXPECT_EQ(entries(window), withKinds);
    EXPECT_EQ(update(ID_KIND_SYNOPTIC), FALSE);
    EXPECT_EQ(update(ID_KIND_LIST), TRUE);

    // The command opens a frame of its kind on the active document.
    main->SendMessage(WM_COMMAND, ID_KIND_LIST);
    CMDIChildWnd* second = main->MDIGetActive();
    ASSERT_NE(second, first);
    EXPECT_EQ(text(second), "Liste des appareils");
    EXPECT_TRUE(second->GetActiveView()->IsKindOf(RUNTIME_CLASS(PlanView)));
    EXPECT_FALSE(second->GetActiveView()->IsKindOf(RUNTIME_CLASS(SynopticView)));
    EXPECT_EQ(second->GetActiveDocument(), document);
    EXPECT_EQ(update(ID_KIND_LIST), FALSE);
    EXPECT_EQ(entries(window), withKinds) << "the entries are appended once";
    second->MDIDestroy();
    EXPECT_EQ(list->pFrame, nullptr);
    EXPECT_EQ(update(ID_KIND_LIST), TRUE);
    EXPECT_EQ(*widgetry::PendingChildFrame(), -1);
}

TEST_F(MdiTest, TheMainTitleKeepsItsTextUpToTheDash)
{
    CBaoMDIChildWnd::RegisterChildFrame(ID_KIND_SYNOPTIC, NULL);
    CDocument* document = plans->OpenDocumentFile(NULL);
    ASSERT_NE(document, nullptr);
    CMDIChildWnd* child = main->MDIGetActive();
    EXPECT_EQ(child->GetStyle() & FWS_ADDTOTITLE, 0u) << "a fixed title leaves out the document's";
    main->OnUpdateFrameTitle(TRUE);
    EXPECT_EQ(text(main), "Busplan - " + document->GetTitle());
    main->MDIMaximize(child);
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"Busplan - Ancien", "Busplan - "},
        {"Busplan-Ancien", "Busplan - "},
        {"Sans tiret", "Sans tiret - "},
    };
    // The frame shows the maximised child's title after its own text.
    for (const auto& c : cases) {
        main->SetWindowText(c.before);
        main->OnUpdateFrameTitle(TRUE);
        EXPECT_EQ(text(main), CString(c.after) + document->GetTitle() + " - [Vue synoptique]") << c.before;
    }
}

TEST_F(MdiTest, UnhandledCommandsReachThePalettes)
{
    CPaletteManager* manager = main->GetPaletteManager();
    manager->AutoriserEntree(ID_TOOL_SQUARE, FALSE);
    EXPECT_EQ(update(ID_TOOL_SQUARE), FALSE);
    EXPECT_EQ(update(0x6001), TRUE) << "every command nobody handles is enabled";
    ASSERT_TRUE(manager->CreerPalette(main, "Palette", 4, -1, 3, FALSE));
    manager->CreerBoutonPalette(IDB_SQUARE, ID_TOOL_THIRD, 0, 0);
    manager->AfficherPalette(0, TRUE);
    EXPECT_EQ(main->GetPalette(0), manager->GetPalette(0));
    main->SetInfoPalette(0, FALSE);
    EXPECT_FALSE(main->GetPalette(0)->m_bToolTips);
    main->RecalcLayout();
    CRect client, palette;
    main->GetClientRect(&client);
    main->ClientToScreen(&client);
    main->GetPalette(0)->GetWindowRect(&palette);
    EXPECT_EQ(palette.right, client.right) << "mode 5 on every layout";
    EXPECT_EQ(palette.top, client.top);
}

namespace {
// Counts its erasures.
class CountedMdi : public CBaoMdi {
public:
    int erased = 0;
    afx_msg BOOL OnEraseBkgnd(CDC* pDC)
    {
        ++erased;
        return CBaoMdi::OnEraseBkgnd(pDC);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CountedMdi, CBaoMdi)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()
} // namespace

// The picture's pixel (x, y) shows red, blue, green or cyan by the parity of x and y.
TEST_F(MdiTest, TheClientBackgroundCentresItsPicture)
{
    CountedMdi client;
    ASSERT_TRUE(client.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 62, 40), NULL, 0));
    client.SetBitmap(IDB_BACKGROUND);
    const COLORREF byParity[2][2] = {{RGB(255, 0, 0), RGB(0, 0, 255)}, {RGB(0, 255, 0), RGB(0, 255, 255)}};
    const struct {
        CSize size;
        CPoint origin;  // where the picture's (0, 0) lands
    } cases[] = {{{62, 40}, {15, 9}}, {{63, 41}, {16, 10}}, {{20, 14}, {-6, -4}}, {{21, 15}, {-5, -3}}};
    for (const auto& c : cases) {
        client.SetWindowPos(NULL, 0, 0, c.size.cx, c.size.cy, SWP_NOMOVE | SWP_NOZORDER);
        client.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW);
        Capture image(client.m_hWnd, "mdi_background");
        int x = std::max<int>(c.origin.x, 0), y = std::max<int>(c.origin.y, 0);
        EXPECT_EQ(image.at(x, y), byParity[(y - c.origin.y) % 2][(x - c.origin.x) % 2]) << c.size.cx;
        if (c.origin.x > 0) {
            EXPECT_EQ(image.at(c.origin.x - 1, y), RGB(128, 128, 128)) << c.size.cx;
        }
    }
    // A new size redraws at once; the same size again does nothing.
    int before = client.erased;
    client.SetWindowPos(NULL, 0, 0, 20, 14, SWP_NOMOVE | SWP_NOZORDER);
    int after = client.erased;
    EXPECT_GT(after, before);
    client.SetWindowPos(NULL, 0, 0, 20, 14, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(client.erased, after);
    client.SetBitmap("NO_SUCH_PICTURE");
    EXPECT_EQ(client.m_bmpBackground.m_hObject, nullptr);
    client.DestroyWindow();
}
