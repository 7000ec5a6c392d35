// The monitor view's painting on captured pixels: the bands outside the sheet, its border,
// the grid and the axes.
#include "view_fixture.h"
#include "window_capture.h"

#include <fstream>
#include <iterator>

// A view that prints straight to a PDF file of the test's.
class CVueImpressionTest : public CBaoViewMoniteur {
    DECLARE_DYNCREATE(CVueImpressionTest)
public:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override {
        pInfo->m_bDirect = TRUE;
        pInfo->m_strOutput = sortie.c_str();
        return CBaoViewMoniteur::OnPreparePrinting(pInfo);
    }
    static std::string sortie;
};
std::string CVueImpressionTest::sortie;
IMPLEMENT_DYNCREATE(CVueImpressionTest, CBaoViewMoniteur)

namespace {

class MonitorViewPaintTest : public frameworktest::ViewTest {};

struct Painted {
    RECT area;
    BOOL printing;
};
std::vector<Painted>& painted() {
    static std::vector<Painted> calls;
    return calls;
}
ActionStatus* onPaint(MonitorCell, MonitorCell, MonitorCell area, MonitorCell printing) {
    painted().push_back({*reinterpret_cast<RECT*>(area), *reinterpret_cast<BOOL*>(printing)});
    return ActionReussie();
}

class MonitorViewPrintTest : public frameworktest::ViewTest {
protected:
    CRuntimeClass* viewClass() override { return RUNTIME_CLASS(CVueImpressionTest); }
};

TEST_F(MonitorViewPaintTest, BandsBorderGridAndAxesAroundTheSheet) {
    CBaoViewMoniteur* view = openView();
    ASSERT_NE(view, nullptr);
    setClientSize(view, 400, 300);
    setWorkRect(view, {-2000, 2000, 2000, -2000});
    view->CentPourCent();
    CBaoDocumentMoniteur* document = documentOf(view);
    document->SetPasGrille(500, 500);
    document->SetGrilleVisible(TRUE);
    document->SetAxesVisibles(TRUE);
    ASSERT_TRUE(view->GetGrilleAffichable());
    view->Invalidate();
    view->UpdateWindow();

    POINT corners[4] = {{-2000, 2000}, {2000, -2000}, {500, 0}, {250, 250}};
    {
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        dc.LPtoDP(corners, 4);
    }
    LONG L = corners[0].x, T = corners[0].y, R = corners[1].x, B = corners[1].y;
    // The capture holds the view's edges: client pixels are offset by them.
    CRect outer;
    view->GetWindowRect(&outer);
    CPoint origin(0, 0);
    view->ClientToScreen(&origin);
    int dx = origin.x - outer.left, dy = origin.y - outer.top;
    Capture picture(view->GetSafeHwnd(), "monitor_view_paint");
    auto at = [&](LONG x, LONG y) { return picture.at(x + dx, y + dy); };
    LONG middle = corners[3].y;  // between two grid lines
    COLORREF face = ::GetSysColor(COLOR_3DFACE);
    EXPECT_EQ(at(R + 20, middle), face);            // right of the sheet
    EXPECT_EQ(at(corners[3].x, B + 5), face);       // below it
    EXPECT_EQ(at(L - 1, middle), RGB(0, 0, 0));     // the border: black, grey, white
    EXPECT_EQ(at(L - 2, middle), RGB(128, 128, 128));
    EXPECT_EQ(at(R + 1, middle + 3), RGB(255, 255, 255));
    EXPECT_EQ(at(corners[3].x, B + 1), RGB(255, 255, 255));
    // A vertical grid line at x = 500, away from the horizontal axis; the grid of the base
    // view runs a step beyond the sheet, over the bands.
    EXPECT_EQ(at(corners[2].x, middle), RGB(210, 210, 210));
    EXPECT_EQ(at(corners[2].x, B + 5), RGB(210, 210, 210));
    // The axes lie under the grid's lines through the origin; without the grid the
    // vertical axis (x = 0) is dash-dot blue down the sheet.
    document->SetGrilleVisible(FALSE);
    Capture axes(view->GetSafeHwnd(), "monitor_view_axes");
    LONG axis = (L + R) / 2;
    int blue = 0;
    for (LONG y = T; y < B; ++y) blue += axes.at(axis + dx, y + dy) == RGB(0, 0, 255);
    EXPECT_GT(blue, (B - T) / 2);
    EXPECT_LT(blue, B - T);
}


TEST_F(MonitorViewPrintTest, APrintIsOnePageHoldingTheWholeWorkRectangle) {
    CBaoViewMoniteur* view = openView();
    ASSERT_NE(view, nullptr);
    view->Zoom(100, 2000, 1000, -800);  // what the screen shows does not matter
    CVueImpressionTest::sortie = path("impression.pdf");
    GetMonitorDocumentHooks().paint = onPaint;
    painted().clear();
    view->OnFilePrint();
    std::ifstream file(CVueImpressionTest::sortie, std::ios::binary);
    ASSERT_TRUE(file.good());
    std::string pdf((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    size_t pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    EXPECT_EQ(pages, 1u);
    // The document drew once for the page, in device units of the whole page.
    std::vector<Painted> printed;
    for (const Painted& p : painted())
        if (p.printing) printed.push_back(p);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].area.left, 0);
    EXPECT_EQ(printed[0].area.top, 0);
    EXPECT_GT(printed[0].area.right, 1000);
    EXPECT_GT(printed[0].area.bottom, 1000);
}

} // namespace
