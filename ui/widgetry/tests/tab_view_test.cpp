// The tab view: page views with their child identifiers, the first update and activation,
// switching hints to the documents' views in order, another tab view ignoring them, show
// and border flags, clicks beside the tabs, resizing.
#include "widgetry_fixture.h"

#include <afxext.h>

#include <string>
#include <vector>

#include "widgetry/tab_view.h"

namespace {

struct Heard {
    CView* view;
    CView* sender;
    LPARAM hint;
    CObject* object;
};
std::vector<Heard> heard;

class PageView : public CView {
    DECLARE_DYNCREATE(PageView)
public:
    void OnDraw(CDC*) override {}
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override
    {
        heard.push_back({this, pSender, lHint, pHint});
        CView::OnUpdate(pSender, lHint, pHint);
    }
};
IMPLEMENT_DYNCREATE(PageView, CView)

class Tabbed : public CTabView {
    DECLARE_DYNCREATE(Tabbed)
};
IMPLEMENT_DYNCREATE(Tabbed, CTabView)

class PlanDoc : public CDocument {};

class TabFrame : public CFrameWnd {
public:
    void PostNcDestroy() override {}
};

struct TabViewTest : widgetrytest::WidgetryTest {
    TabFrame frame;
    PlanDoc doc, other;
    Tabbed* view = NULL;
    void SetUp() override
    {
        WidgetryTest::SetUp();
        heard.clear();
        doc.m_bAutoDelete = other.m_bAutoDelete = FALSE;
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(Tabbed);
        context.m_pCurrentDoc = &doc;
        ASSERT_TRUE(frame.Create(NULL, "Vue", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 400), NULL, NULL, 0, &context));
        view = static_cast<Tabbed*>(frame.GetDlgItem(AFX_IDW_PANE_FIRST));
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        WidgetryTest::TearDown();
    }
    PageView* add(const char* label, CDocument* d, BOOL border = TRUE, BOOL show = TRUE)
    {
        return static_cast<PageView*>(view->AddPage(RUNTIME_CLASS(PageView), d, label, border, show, 50));
    }
    CPoint tabCentre(int i) { return view->m_pStrip->TabRect(i, view->m_nWidth, view->m_nHeight).CenterPoint(); }
};

TEST_F(TabViewTest, PagesAreNumberedAndTheFirstActivationSelectsPageOne)
{
    PageView* one = add("&Un", &doc);
    PageView* two = add("&Deux", &other, TRUE, FALSE);
    EXPECT_EQ(view->AddPage(RUNTIME_CLASS(PageView), &doc, NULL, TRUE, TRUE, 50), nullptr);
    EXPECT_EQ(view->AddPage(RUNTIME_CLASS(CObject), &doc, "x", TRUE, TRUE, 50), nullptr);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(view->m_nPages, 2);
    EXPECT_EQ(one->GetDlgCtrlID(), 0xE901);
    EXPECT_EQ(two->GetDlgCtrlID(), 0xE902);
    EXPECT_FALSE(two->IsWindowVisible());
    EXPECT_EQ(view->m_pStrip->m_nSelected, 1); // counting while adding
    view->OnInitialUpdate();
    EXPECT_EQ(view->m_pStrip->m_nSelected, -1);
    frame.SetActiveView(view, TRUE);
    EXPECT_EQ(view->m_pStrip->m_nSelected, 0);
    EXPECT_EQ(view->m_pCurrentView, one);
    EXPECT_EQ(frame.GetActiveView(), one);
}

TEST_F(TabViewTest, SwitchingAnnouncesToTheDocumentsViewsInOrder)
{
    PageView* one = add("&Un", &doc);
    PageView* two = add("&Deux", &other);
    view->OnInitialUpdate();
    view->SelectPage(0);
    heard.clear();
    view->SelectPage(1);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].view, one);
    EXPECT_EQ(heard[0].hint, TABVIEW_HINT_SWITCHFROM);
    EXPECT_EQ(heard[0].object, one);
    EXPECT_EQ(heard[0].sender, view);
    EXPECT_EQ(heard[1].view, two);
    EXPECT_EQ(heard[1].hint, TABVIEW_HINT_SWITCHTO);
    EXPECT_EQ(heard[1].object, two);
    EXPECT_FALSE(one->IsWindowVisible());
    EXPECT_TRUE(two->IsWindowVisible());
    EXPECT_EQ(frame.GetActiveView(), two);
    // Another tab view on the document ignores updates sent by a tab view.
    Tabbed* second = new Tabbed; // a view deletes itself with its window
    CCreateContext context;
    context.m_pCurrentDoc = &doc;
    ASSERT_TRUE(second->Create(NULL, NULL, WS_CHILD, CRect(0, 0, 10, 10), &frame, 1234, &context));
    second->ValidateRect(NULL);
    doc.UpdateAllViews(view, 7, NULL);
    EXPECT_TRUE(::GetUpdateRect(second->m_hWnd, NULL, FALSE) == FALSE);
    second->DestroyWindow();
    view->SelectPage(5); // out of range: nothing
    EXPECT_EQ(view->m_pCurrentView, two);
}

TEST_F(TabViewTest, FlagsClicksAndResizing)
{
    PageView* one = add("&Un", &doc, FALSE);
    PageView* two = add("&Deux", &doc);
    auto bordered = [](CWnd* w) { return (w->GetStyle() & WS_BORDER) || (w->GetExStyle() & WS_EX_CLIENTEDGE); };
    EXPECT_FALSE(bordered(one));
    EXPECT_TRUE(bordered(two));
    view->OnInitialUpdate();
    view->SelectPage(0);
    // A click on the second tab selects it; a click beside the tabs gives the frame the
    // shown page as its active view again.
    clickAt(*view, tabCentre(1));
    EXPECT_EQ(view->m_pCurrentView, two);
    frame.SetActiveView(view, FALSE);
    clickAt(*view, CPoint(view->m_nWidth - 3, view->m_nHeight - 3));
    EXPECT_EQ(frame.GetActiveView(), two);
    // Resizing keeps the pages' places and gives them the page rectangle's size.
    CRect before;
    one->GetWindowRect(&before);
    view->ScreenToClient(&before);
    frame.SetWindowPos(NULL, 0, 0, 600, 450, SWP_NOMOVE | SWP_NOZORDER);
    win32PumpMessages();
    CRect after;
    one->GetWindowRect(&after);
    view->ScreenToClient(&after);
    EXPECT_EQ(after.TopLeft(), before.TopLeft());
    EXPECT_EQ(after.Size(), view->m_pStrip->PageRect(view->m_nWidth, view->m_nHeight).Size());
}

} // namespace
