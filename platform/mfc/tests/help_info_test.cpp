// ON_WM_HELPINFO: WM_HELP reaches OnHelpInfo with its HELPINFO; the default handler passes
// the request on as DefWindowProc does, up to the parent.
#include "window_fixture.h"

using mfctest::WindowTest;

namespace {

class HelpWnd : public CWnd {
public:
    std::vector<HANDLE> items; // hItemHandle of each request seen
    BOOL answer = TRUE;
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo)
    {
        items.push_back(pHelpInfo->hItemHandle);
        return answer ? TRUE : CWnd::OnHelpInfo(pHelpInfo);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HelpWnd, CWnd)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

} // namespace

TEST_F(WindowTest, HelpInfoReachesTheHandlerAndTheDefaultPassesItUp)
{
    HelpWnd frame, pane;
    ASSERT_TRUE(frame.CreateEx(0, NULL, "frame", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 200), NULL, 0));
    ASSERT_TRUE(pane.CreateEx(0, NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &frame, 5));
    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &pane, 6));

    struct Case { const char* what; BOOL paneAnswers; size_t paneSeen, frameSeen; LRESULT result; };
    const Case cases[] = {
        {"answered by the pane", TRUE, 1, 0, TRUE},
        {"passed on by the pane's default", FALSE, 1, 1, TRUE},
    };
    for (const Case& c : cases) {
        frame.items.clear();
        pane.items.clear();
        pane.answer = c.paneAnswers;
        HELPINFO info{sizeof info, HELPINFO_WINDOW, 6, plain.m_hWnd, 0, {1, 2}};
        // A window without a handler passes it to its parent through DefWindowProc.
        EXPECT_EQ(plain.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info)), c.result) << c.what;
        EXPECT_EQ(pane.items, std::vector<HANDLE>(c.paneSeen, plain.m_hWnd)) << c.what;
        EXPECT_EQ(frame.items, std::vector<HANDLE>(c.frameSeen, plain.m_hWnd)) << c.what;
    }
    plain.DestroyWindow();
    pane.DestroyWindow();
    frame.DestroyWindow();
}
