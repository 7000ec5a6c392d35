// The zoomable drawing view: zoom clicks against the rectangle asked for, the view shown
// after aspect, clamps and integral scale, the way back, keys and scrolling, and the views
// kept when the client or work rectangle has no area.
#include "cnavi/zoom_view.h"

#include "recording_view.h"

#include <busplan/pdf_printer.h>
#include <busplan/scratch_folder.h>
#include <win32/commdlg_common.h>

#include <commdlg.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace cnavi;

namespace {

using Request = ViewRequest;
using RecordingView = Recording<CMyView>;

class ZoomView : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent = new CFrameWnd;  // deletes itself with its window
        ASSERT_TRUE(parent->Create(nullptr, "Dessin", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600)));
    }
    void TearDown() override { parent->DestroyWindow(); }

    // A view of the given window size over the work rectangle, showing all of it.
    RecordingView* makeView(int width, int height, const CRect& work)
    {
        auto* view = new RecordingView;  // deletes itself with its window
        view->SetWorkRect(work);
        EXPECT_TRUE(view->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), parent, 1));
        view->ZoomAll();
        return view;
    }
    static void click(CWnd* view, int x, int y) { view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }
    static void rightClick(CWnd* view) { view->SendMessage(WM_RBUTTONUP, 0, 0); }

    CWinApp app{"Navigateur"};
    CFrameWnd* parent = nullptr;
};

// The work rectangle is 16000 x 8000; the fit view (a tenth of margin) is 17600 x 8800 in
// a 440 x 220 client: 40 units per pixel, origin (-800, 8400).
const CRect wideWork(0, 8000, 16000, 0);

TEST_F(ZoomView, FitViewIsTheWorkRectangleWithATenthOfMargin)
{
    RecordingView* view = makeView(440, 220, wideWork);
    EXPECT_EQ(view->GetWindowOrigin(), CPoint(-800, 8400));
    EXPECT_EQ(view->GetWindowExtent(), CSize(17600, -8800));
    EXPECT_TRUE(view->IsFitMode());
    EXPECT_EQ(view->GetHistoryCount(), 0);
}

TEST_F(ZoomView, AClickAsksForHalfTheWorkRectangleMovedInsideIt)
{
    struct Case {
        const char* where;
        int px, py;
        Request expected;
    };
    const Case cases[] = {
        {"centre", 220, 110, {4000, 6000, 8000, -4000}},
        {"top left", 2, 2, {0, 8000, 8000, -4000}},
        {"top right", 438, 2, {8000, 8000, 8000, -4000}},
        {"bottom left", 2, 218, {0, 4000, 8000, -4000}},
        {"bottom right", 438, 218, {8000, 4000, 8000, -4000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        RecordingView* view = makeView(440, 220, wideWork);
        click(view, c.px, c.py);
        ASSERT_EQ(view->requests.size(), 1u);
        EXPECT_EQ(view->requests[0], c.expected);
        EXPECT_EQ(view->GetZoomLevel(), 1);
        EXPECT_FALSE(view->IsFitMode());
        // The view shown lies inside the work rectangle.
        const CPoint origin = view->GetWindowOrigin();
        const CSize extent = view->GetWindowExtent();
        EXPECT_GE(origin.x, wideWork.left);
        EXPECT_LE(origin.x + extent.cx, wideWork.right);
        EXPECT_LE(origin.y, wideWork.top);
        EXPECT_GE(origin.y + extent.cy, wideWork.bottom);
        view->DestroyWindow();
    }
}

TEST_F(ZoomView, ThreeClicksInAFourthChangesNothingThreeRightClicksBackToTheWhole)
{
    RecordingView* view = makeView(440, 220, wideWork);
    for (int i = 0; i < 4; ++i) click(view, 200, 100);
    ASSERT_EQ(view->requests.size(), 3u);
    EXPECT_EQ(view->GetZoomLevel(), 3);
    const int widths[] = {8000, 4000, 2000}, heights[] = {-4000, -2000, -1000};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(view->requests[i].cx, widths[i]);
        EXPECT_EQ(view->requests[i].cy, heights[i]);
    }
    const CSize deepest = view->GetWindowExtent();
    click(view, 200, 100);
    EXPECT_EQ(view->GetWindowExtent(), deepest);
    EXPECT_EQ(view->GetHistoryCount(), 3);

    rightClick(view);
    rightClick(view);
    EXPECT_EQ(view->GetZoomLevel(), 1);
    EXPECT_FALSE(view->IsFitMode());
    rightClick(view);
    EXPECT_EQ(view->GetZoomLevel(), 0);
    EXPECT_TRUE(view->IsFitMode());
    EXPECT_EQ(view->GetWindowOrigin(), CPoint(-800, 8400));
    EXPECT_EQ(view->GetWindowExtent(), CSize(17600, -8800));
    rightClick(view);
    EXPECT_EQ(view->GetZoomLevel(), 0);
    EXPECT_EQ(view->GetWindowExtent(), CSize(17600, -8800));
}

// A view whose client is exactly 100 x 100 pixels while both scroll bars are shown (a
// zoomed view shows them).
RecordingView* squareClientView(ZoomView&, CWnd* parent, const CRect& work)
{
    auto* view = new RecordingView;
    view->SetWorkRect(work);
    const int width = 100 + ::GetSystemMetrics(SM_CXVSCROLL), height = 100 + ::GetSystemMetrics(SM_CYHSCROLL);
    view->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), parent, 2);
    view->ZoomAll();
    return view;
}

TEST_F(ZoomView, IntegralScaleRoundsToWholeClientMultiplesOrDownAtTheEdge)
{
    struct Case {
        const char* where;
        int x;
        CPoint origin;
        CSize extent;
    };
    const Case cases[] = {
        {"inside", 0, CPoint(0, 1000), CSize(300, -300)},
        {"at the right edge", 750, CPoint(750, 1000), CSize(200, -200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        RecordingView* view = squareClientView(*this, parent, CRect(0, 1000, 1000, 0));
        view->SetView(c.x, 1000, 250, -250);
        CRect client;
        view->GetClientRect(&client);
        ASSERT_EQ(client.Size(), CSize(100, 100));
        EXPECT_EQ(view->GetWindowOrigin(), c.origin);
        EXPECT_EQ(view->GetWindowExtent(), c.extent);
        view->DestroyWindow();
    }
}

TEST_F(ZoomView, KeysDoNothingInFitModeAndScrollWhenZoomed)
{
    RecordingView* view = squareClientView(*this, parent, CRect(0, 1000, 1000, 0));
    const CPoint fitOrigin = view->GetWindowOrigin();
    view->SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
    view->SendMessage(WM_KEYDOWN, VK_NEXT, 0);
    EXPECT_EQ(view->GetWindowOrigin(), fitOrigin);

    view->SetView(0, 1000, 300, -300);  // 3 units per pixel
    view->SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(view->GetWindowOrigin(), CPoint(18 * 3, 1000));  // 20 pixels rounded down to 3s
    view->SendMessage(WM_KEYUP, VK_RIGHT, 0);
    EXPECT_EQ(view->GetScrollPos(SB_HORZ), 54);
    view->DestroyWindow();
}

TEST_F(ZoomView, EveryScrollCodeMovesTheOriginAndPosition)
{
    struct Case {
        const char* name;
        UINT message, code, thumb;
        CPoint origin;
    };
    // From origin (300, 700) with a 300 x 300 view over 1000 x 1000, 3 units per pixel.
    const Case cases[] = {
        {"line left", WM_HSCROLL, SB_LINELEFT, 0, CPoint(246, 700)},
        {"line right", WM_HSCROLL, SB_LINERIGHT, 0, CPoint(354, 700)},
        {"page left", WM_HSCROLL, SB_PAGELEFT, 0, CPoint(102, 700)},
        {"page right", WM_HSCROLL, SB_PAGERIGHT, 0, CPoint(498, 700)},
        {"line up", WM_VSCROLL, SB_LINEUP, 0, CPoint(300, 754)},
        {"line down", WM_VSCROLL, SB_LINEDOWN, 0, CPoint(300, 646)},
        {"page up", WM_VSCROLL, SB_PAGEUP, 0, CPoint(300, 898)},
        {"page down", WM_VSCROLL, SB_PAGEDOWN, 0, CPoint(300, 502)},
        {"thumb across", WM_HSCROLL, SB_THUMBPOSITION, 600, CPoint(600, 700)},
        {"thumb down", WM_VSCROLL, SB_THUMBPOSITION, 99, CPoint(300, 901)},
        {"track does not move", WM_HSCROLL, SB_THUMBTRACK, 600, CPoint(300, 700)},
        {"top does not move", WM_HSCROLL, SB_TOP, 0, CPoint(300, 700)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingView* view = squareClientView(*this, parent, CRect(0, 1000, 1000, 0));
        view->SetView(300, 700, 300, -300);
        ASSERT_EQ(view->GetWindowOrigin(), CPoint(300, 700));
        view->SendMessage(c.message, MAKEWPARAM(c.code, c.thumb), 0);
        EXPECT_EQ(view->GetWindowOrigin(), c.origin);
        EXPECT_EQ(view->GetScrollPos(SB_HORZ), c.origin.x);
        EXPECT_EQ(view->GetScrollPos(SB_VERT), 1000 - c.origin.y);
        view->DestroyWindow();
    }
}

TEST_F(ZoomView, ScrollingStopsAtTheWorkRectangleEdge)
{
    RecordingView* view = squareClientView(*this, parent, CRect(0, 1000, 1000, 0));
    view->SetView(690, 310, 300, -300);
    view->SendMessage(WM_HSCROLL, SB_PAGERIGHT, 0);
    view->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(view->GetWindowOrigin(), CPoint(700, 300));
    view->DestroyWindow();
}

TEST_F(ZoomView, ViewsWithoutAreaKeepThePreviousView)
{
    // A client of no area: a zoom request keeps the fit view.
    RecordingView* flat = makeView(0, 0, wideWork);
    const CSize fitExtent = flat->GetWindowExtent();
    flat->SetView(0, 8000, 8000, -4000);
    EXPECT_EQ(flat->GetWindowExtent(), fitExtent);
    flat->SendMessage(WM_SIZE, 0, MAKELPARAM(0, 0));
    EXPECT_EQ(flat->GetWindowExtent(), fitExtent);
    flat->DestroyWindow();

    // A work rectangle of no height: clicks and keys never divide by zero.
    RecordingView* line = makeView(440, 220, CRect(0, 0, 16000, 0));
    click(line, 220, 110);
    line->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    line->SendMessage(WM_SIZE, 0, MAKELPARAM(300, 100));
    line->DestroyWindow();

    // Resizing a zoomed view to nothing keeps its view.
    RecordingView* zoomed = makeView(440, 220, wideWork);
    click(zoomed, 220, 110);
    const CSize extent = zoomed->GetWindowExtent();
    zoomed->SendMessage(WM_SIZE, 0, MAKELPARAM(0, 0));
    EXPECT_EQ(zoomed->GetWindowExtent(), extent);
    zoomed->DestroyWindow();
}

TEST_F(ZoomView, AWorkRectangleGivenUpsideDownIsStoredUpward)
{
    RecordingView* view = makeView(440, 220, CRect(0, 0, 16000, 8000));
    EXPECT_EQ(view->GetWorkRect(), wideWork);
    EXPECT_EQ(view->GetWindowExtent(), CSize(17600, -8800));
    view->DestroyWindow();
}


void answerPrintDialog(HWND dialog, UINT, void*) { ::SendMessage(dialog, WM_COMMAND, IDOK, 0); }

// Where the work rectangle's corners fall on the device of each drawing.
class CornerView : public CMyView {
public:
    void OnDraw(CDC* pDC) override
    {
        CMyView::OnDraw(pDC);
        CPoint corners[2] = {CPoint(m_workRect.left, m_workRect.top), CPoint(m_workRect.right, m_workRect.bottom)};
        pDC->LPtoDP(corners, 2);
        printedCorners = CRect(corners[0], corners[1]);
        page = CSize(pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
    }
    CRect printedCorners;
    CSize page;
};

TEST_F(ZoomView, PrintsOnePageHoldingTheWholeWorkRectangle)
{
    busplan::ScratchFolder scratch{"zoomprint_"};
    const std::string pdf = (scratch.path() / "dessin.pdf").string();
    busplan::usePdfPrinter(app, pdf);
    const auto previousHook = win32SetCommonDialogHook(answerPrintDialog);

    auto* view = new CornerView;  // deletes itself with its window
    view->SetWorkRect(wideWork);
    ASSERT_TRUE(view->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 440, 220), parent, 3));
    view->ZoomAll();
    view->SetView(0, 8000, 4000, -2000);  // a zoomed screen view does not change the page
    view->OnFilePrint();
    win32SetCommonDialogHook(previousHook);

    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(view->page.cx, 0);
    EXPECT_EQ(view->printedCorners.TopLeft(), CPoint(0, 0));
    // The isotropic mapping keeps the drawing's 2:1 aspect: the page's width holds it.
    EXPECT_EQ(view->printedCorners.BottomRight(), CPoint(view->page.cx, view->page.cx / 2));
    view->DestroyWindow();
}

} // namespace

namespace {

// The satellite library's zoom cursor is a 32 x 32 picture whose hot spot is the centre of
// the lens, and the view shows it over its client area.
TEST_F(ZoomView, ShowsTheMagnifyingGlassOfTheSatelliteLibrary)
{
    const HMODULE resources = ::LoadLibrary(NAVRES32_LIBRARY);
    ASSERT_NE(resources, nullptr);
    const HCURSOR glass = ::LoadCursor(resources, "BAOZOOM");
    ASSERT_NE(glass, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(::GetIconInfo(glass, &info));
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(info.xHotspot, 12u);
    EXPECT_EQ(info.yHotspot, 12u);
    BITMAP mask{};
    ::GetObject(info.hbmMask, sizeof mask, &mask);
    EXPECT_EQ(mask.bmWidth, 32);
    EXPECT_EQ(mask.bmHeight, 64) << "a monochrome cursor's AND and XOR rows";
    ::DeleteObject(info.hbmMask);
    if (info.hbmColor != nullptr) ::DeleteObject(info.hbmColor);

    RecordingView* view = makeView(200, 100, CRect(0, 1000, 1000, 0));
    view->SendMessage(WM_SETCURSOR, WPARAM(view->GetSafeHwnd()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(::GetCursor(), glass);
}

} // namespace
