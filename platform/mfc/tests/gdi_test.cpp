// DCs and GDI objects through their wrappers: ownership and the handle map, selection
// handing back typed wrappers, attribute and output DCs, drawing with extreme colours,
// mapping of sizes, paint and metafile DCs; menus and their command-user-interface updates.
#include "window_fixture.h"

#include <string>

using mfctest::WindowTest;

TEST_F(WindowTest, GdiWrappersOwnTheirObjectsAndMapTheirHandles)
{
    HGDIOBJ penHandle;
    {
        CPen pen(PS_SOLID, 3, RGB(255, 0, 128));
        penHandle = pen.m_hObject;
        EXPECT_EQ(CGdiObject::FromHandle(penHandle), &pen);
        LOGPEN logPen;
        ASSERT_EQ(pen.GetLogPen(&logPen), int(sizeof logPen));
        EXPECT_EQ(logPen.lopnColor, RGB(255, 0, 128));
    }
    EXPECT_EQ(::GetObjectType(penHandle), 0u) << "the wrapper deleted its pen";

    // A handle without a wrapper gets a temporary one of its object's class.
    struct Case { int stock; const CRuntimeClass* cls; };
    const Case cases[] = {{BLACK_PEN, RUNTIME_CLASS(CPen)}, {GRAY_BRUSH, RUNTIME_CLASS(CBrush)},
                          {SYSTEM_FONT, RUNTIME_CLASS(CFont)}, {DEFAULT_PALETTE, RUNTIME_CLASS(CPalette)}};
    for (const Case& c : cases) {
        CGdiObject* temp = CGdiObject::FromHandle(::GetStockObject(c.stock));
        EXPECT_TRUE(temp->IsKindOf(c.cls)) << c.cls->m_lpszClassName;
    }
    CGdiObject::DeleteTempMap();
    EXPECT_NE(::GetObjectType(::GetStockObject(GRAY_BRUSH)), 0u) << "temporaries never delete their object";

    CRgn a, b, both;
    a.CreateRectRgn(0, 0, 10, 10);
    b.CreateRectRgn(5, 5, 20, 20);
    both.CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(both.CombineRgn(&a, &b, RGN_AND), SIMPLEREGION);
    CRect box;
    both.GetRgnBox(&box);
    EXPECT_EQ(box, CRect(5, 5, 10, 10));
    both.SetRectRgn(-30, -30, -20, -10);
    EXPECT_TRUE(both.PtInRegion(-25, -11));
    EXPECT_FALSE(both.PtInRegion(-25, -10));
}

TEST_F(WindowTest, MemoryDcDrawsAndSelectsThroughWrappers)
{
    CDC screen;
    screen.Attach(::GetDC(NULL));
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 40, 30));
    ::ReleaseDC(NULL, screen.Detach());

    CBitmap* old = dc.SelectObject(&bitmap);
    ASSERT_NE(old, nullptr);
    EXPECT_TRUE(old->IsKindOf(RUNTIME_CLASS(CBitmap)));
    EXPECT_EQ(dc.GetCurrentBitmap(), &bitmap);

    const COLORREF colours[] = {RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 1, 254), RGB(1, 128, 255)};
    for (COLORREF colour : colours) {
        dc.FillSolidRect(0, 0, 40, 30, colour ^ 0xFFFFFF);
        dc.FillSolidRect(2, 3, 5, 4, colour);
        EXPECT_EQ(dc.GetPixel(2, 3), colour);
        EXPECT_EQ(dc.GetPixel(6, 6), colour);
        EXPECT_NE(dc.GetPixel(7, 6), colour) << "right edge excluded";
    }
    dc.SetBkColor(RGB(7, 8, 9));
    dc.FillSolidRect(0, 0, 1, 1, RGB(1, 2, 3));
    EXPECT_EQ(dc.GetBkColor(), RGB(7, 8, 9)) << "FillSolidRect restores the background colour";

    // Sizes convert with their sign; y grows upwards in the metric modes.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(100, 100);
    dc.SetViewportExt(50, -25);
    CSize size(40, 40);
    dc.LPtoDP(&size);
    EXPECT_EQ(size, CSize(20, -10));
    dc.DPtoLP(&size);
    EXPECT_EQ(size, CSize(40, 40));
    dc.SetMapMode(MM_TEXT);

    // An icon lands at its place, through its mask: the corner it does not reach stays.
    dc.FillSolidRect(0, 0, 40, 30, RGB(255, 255, 255));
    EXPECT_TRUE(dc.DrawIcon(CPoint(8, 0), ::LoadIcon(NULL, IDI_HAND)));
    int drawn = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) drawn += dc.GetPixel(x, y) != RGB(255, 255, 255);
    EXPECT_GT(drawn, 100);
    for (int y = 0; y < 30; ++y) EXPECT_EQ(dc.GetPixel(7, y), RGB(255, 255, 255));
    EXPECT_FALSE(dc.DrawIcon(0, 0, NULL));

    dc.SelectObject(old);
    EXPECT_TRUE(dc.DeleteDC());
    EXPECT_EQ(dc.m_hDC, nullptr);
}

TEST_F(WindowTest, MetafileDcRecordsWhatIsPlayedBack)
{
    CMetaFileDC recorder;
    ASSERT_TRUE(recorder.CreateEnhanced(NULL, NULL, NULL, NULL));
    recorder.FillSolidRect(0, 0, 4, 4, RGB(10, 200, 30));
    HENHMETAFILE picture = recorder.CloseEnhanced();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(recorder.m_hDC, nullptr);

    CDC screen;
    screen.Attach(::GetDC(NULL));
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, 8, 8);
    ::ReleaseDC(NULL, screen.Detach());
    CBitmap* old = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 8, 8, RGB(255, 255, 255));
    CRect bounds(0, 0, 4, 4);
    EXPECT_TRUE(dc.PlayMetaFile(picture, &bounds));
    EXPECT_EQ(dc.GetPixel(1, 1), RGB(10, 200, 30));
    dc.SelectObject(old);
    ::DeleteEnhMetaFile(picture);
}

namespace {
class PaintingWnd : public CWnd {
public:
    int paints = 0;
    COLORREF colour = 0;
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        ++paints;
        CBrush brush(RGB(0, 0, 255));
        CRect rect;
        GetClientRect(&rect);
        dc.FillRect(&rect, &brush);
        colour = dc.GetPixel(1, 1);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(PaintingWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()
} // namespace

TEST_F(WindowTest, PaintDcValidatesAndClientDcDraws)
{
    PaintingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, NULL, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 30, 20), NULL, 0));
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.paints, 1);
    EXPECT_EQ(wnd.colour, RGB(0, 0, 255));
    CRect update;
    EXPECT_FALSE(wnd.GetUpdateRect(&update)) << "nothing left to paint";
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.paints, 1);

    CClientDC dc(&wnd);
    dc.SetPixel(3, 3, RGB(250, 5, 6));
    EXPECT_EQ(dc.GetPixel(3, 3), RGB(250, 5, 6));
    EXPECT_EQ(dc.GetWindow(), &wnd);
}

namespace {
class MenuTarget : public CWnd {
public:
    afx_msg void OnUpdateOpen(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    afx_msg void OnUpdateView(CCmdUI* pCmdUI)
    {
        pCmdUI->SetCheck(1);
        pCmdUI->SetText("Shown");
    }
    afx_msg void OnUpdateGrid(CCmdUI* pCmdUI) { pCmdUI->SetRadio(TRUE); }
    afx_msg void OnSave() {}
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(MenuTarget, CWnd)
    ON_UPDATE_COMMAND_UI(1, OnUpdateOpen)
    ON_UPDATE_COMMAND_UI(2, OnUpdateView)
    ON_UPDATE_COMMAND_UI(4, OnUpdateGrid)
    ON_COMMAND(3, OnSave)
END_MESSAGE_MAP()

class DrawnMenu : public CMenu {
public:
    std::vector<UINT> drawn, measured;
    void DrawItem(LPDRAWITEMSTRUCT d) override { drawn.push_back(d->itemID); }
    void MeasureItem(LPMEASUREITEMSTRUCT m) override
    {
        measured.push_back(m->itemID);
        m->itemHeight = 20;
    }
};
} // namespace

TEST_F(WindowTest, MenuItemsUpdateThroughTheirTarget)
{
    MenuTarget target;
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 1, "Open");
    menu.AppendMenu(MF_STRING, 2, "View");
    menu.AppendMenu(MF_STRING | MF_GRAYED, 3, "Save");
    menu.AppendMenu(MF_STRING, 4, "Grid");
    menu.AppendMenu(MF_STRING, 5, "Nobody");
    CCmdUI state;
    state.m_pMenu = &menu;
    state.m_nIndexMax = menu.GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = menu.GetMenuItemID(int(state.m_nIndex));
        state.DoUpdate(&target, TRUE);
    }
    EXPECT_TRUE(menu.GetMenuState(1, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(menu.GetMenuState(2, MF_BYCOMMAND) & MF_CHECKED);
    CString text;
    menu.GetMenuString(2, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "Shown");
    EXPECT_FALSE(menu.GetMenuState(3, MF_BYCOMMAND) & MF_GRAYED) << "a command handler enables";
    MENUITEMINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_TYPE | MIIM_STATE;
    char buffer[32];
    info.dwTypeData = buffer;
    info.cch = sizeof buffer;
    ASSERT_TRUE(menu.GetMenuItemInfo(4, &info));
    EXPECT_TRUE(info.fType & MFT_RADIOCHECK);
    EXPECT_TRUE(info.fState & MFS_CHECKED);
    EXPECT_TRUE(menu.GetMenuState(5, MF_BYCOMMAND) & MF_GRAYED) << "no handler anywhere";

    HMENU handle = menu.m_hMenu;
    EXPECT_EQ(CMenu::FromHandle(handle), &menu);
    menu.DestroyMenu();
    EXPECT_FALSE(::IsMenu(handle));
}

TEST_F(WindowTest, OwnerDrawnMenuItemsReachTheirMenuObject)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, NULL, "", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), NULL, 0));
    CMenu bar;
    bar.CreateMenu();
    DrawnMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_OWNERDRAW, 31, reinterpret_cast<LPCTSTR>(0x1234));
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.m_hMenu), "Tools");
    wnd.SetMenu(&bar);

    MEASUREITEMSTRUCT measure = {ODT_MENU, 0, 31, 0, 0, 0x1234};
    wnd.SendMessage(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
    EXPECT_EQ(measure.itemHeight, 20u);
    DRAWITEMSTRUCT draw = {};
    draw.CtlType = ODT_MENU;
    draw.itemID = 31;
    draw.hwndItem = reinterpret_cast<HWND>(popup.m_hMenu);
    wnd.SendMessage(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
    EXPECT_EQ(popup.drawn, std::vector<UINT>{31});
    EXPECT_EQ(popup.measured, std::vector<UINT>{31});

    // The bar goes with the window; the objects must let go of their menus first.
    wnd.SetMenu(NULL);
    popup.Detach();
    bar.DestroyMenu();
}
