// The tab dialog: pages placed and shown, switching messages in order, mnemonics through
// Alt, focus, resizing, OK with a failing page.
#include "widgetry_fixture.h"

#include <cctype>
#include <string>
#include <vector>

#include "widgetry/registered_messages.h"
#include "widgetry/tab_dialog.h"

namespace {

std::vector<std::string> journal;

class Page : public CDialog {
public:
    explicit Page(const char* name) : name_(name) {}
    BOOL valid = TRUE;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == widgetry::msgTabSwitchFrom) journal.push_back(name_ + " from");
        if (message == widgetry::msgTabSwitchTo) journal.push_back(name_ + " to");
        return CDialog::WindowProc(message, wParam, lParam);
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        if (!pDX->m_bSaveAndValidate) return;
        journal.push_back(name_ + " exchange");
        if (!valid) pDX->Fail();
    }
    void OnOK() override {}
    void OnCancel() override {}

private:
    std::string name_;
};

class TestDialog : public CTabDialog {
public:
    TestDialog() : CTabDialog("TAB_DIALOG", NULL) {}
    Page one{"one"}, two{"two"}, three{"three"};
    int selectFlag = 1; // the page added with the select flag; -1: none

protected:
    BOOL OnInitDialog() override
    {
        const char* labels[] = {"&G\xE9n\xE9ral", "&Dessin", "&Date"};
        Page* pages[] = {&one, &two, &three};
        for (int i = 0; i < 3; ++i) {
            pages[i]->Create("TAB_PAGE", this);
            AddPage(pages[i], labels[i], TRUE, i == selectFlag, 40);
        }
        return CTabDialog::OnInitDialog();
    }
};

struct TabDialogTest : widgetrytest::WidgetryTest {
    TestDialog dialog;
    void SetUp() override
    {
        WidgetryTest::SetUp();
        journal.clear();
    }
    void create()
    {
        ASSERT_TRUE(dialog.Create("TAB_DIALOG", NULL));
        dialog.ShowWindow(SW_SHOW);
        win32PumpMessages();
    }
    void TearDown() override
    {
        if (dialog.m_hWnd) dialog.DestroyWindow();
        WidgetryTest::TearDown();
    }
    void alt(char key)
    {
        win32KeyDown(VK_MENU);
        win32KeyPress(UINT(std::toupper((unsigned char)key))); // the letter's virtual key
        win32KeyUp(VK_MENU);
        win32PumpMessages();
    }
    CPoint tabCentre(int i) { return dialog.m_pStrip->TabRect(i, dialog.m_nWidth, dialog.m_nHeight).CenterPoint(); }
};

TEST_F(TabDialogTest, TheSelectedPageIsShownAtInitialisation)
{
    create();
    EXPECT_EQ(dialog.m_nPages, 3);
    EXPECT_EQ(dialog.m_pCurrentPage, &dialog.two);
    EXPECT_TRUE(dialog.two.IsWindowVisible());
    EXPECT_FALSE(dialog.one.IsWindowVisible());
    EXPECT_EQ(journal, (std::vector<std::string>{"two to"}));
    // Pages sit in the page rectangle; their tabs grew to their bold labels.
    CRect page;
    dialog.two.GetWindowRect(&page);
    dialog.ScreenToClient(&page);
    EXPECT_EQ(page, dialog.m_pStrip->PageRect(dialog.m_nWidth, dialog.m_nHeight));
    EXPECT_EQ(dialog.two.GetParent(), &dialog);
    EXPECT_GE(dialog.m_pStrip->Page(0)->m_nLength, 40);
}

TEST_F(TabDialogTest, WithoutTheSelectFlagNoPageIsShown)
{
    dialog.selectFlag = -1;
    create();
    EXPECT_EQ(dialog.m_pCurrentPage, nullptr);
    EXPECT_EQ(dialog.m_pStrip->m_nSelected, -1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TabDialogTest, ClicksSwitchPagesInOrderAndGiveTheFocus)
{
    create();
    journal.clear();
    clickAt(dialog, tabCentre(1)); // the shown page: nothing
    EXPECT_TRUE(journal.empty());
    clickAt(dialog, tabCentre(2));
    EXPECT_EQ(journal, (std::vector<std::string>{"two from", "three to"}));
    EXPECT_EQ(dialog.m_pCurrentPage, &dialog.three);
    EXPECT_FALSE(dialog.two.IsWindowVisible());
    HWND focus = ::GetFocus();
    EXPECT_TRUE(focus == dialog.three.m_hWnd || ::IsChild(dialog.three.m_hWnd, focus));
    // A disabled tab is deaf to clicks and mnemonics; the shown page cannot be disabled.
    dialog.EnablePage(0, FALSE);
    dialog.EnablePage(2, FALSE);
    EXPECT_TRUE(dialog.m_pStrip->Page(2)->m_bEnabled);
    journal.clear();
    clickAt(dialog, tabCentre(0));
    EXPECT_TRUE(journal.empty());
}

TEST_F(TabDialogTest, AltAndAMnemonicSelectTheFirstEnabledPage)
{
    create();
    journal.clear();
    alt('d'); // "&Dessin" (shown) comes before "&Date"
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(dialog.m_pCurrentPage, &dialog.two);
    alt('g');
    EXPECT_EQ(dialog.m_pCurrentPage, &dialog.one);
    dialog.EnablePage(1, FALSE);
    alt('d');
    EXPECT_EQ(dialog.m_pCurrentPage, &dialog.three);
    UINT beeps = win32BeepCount(NULL);
    alt('q'); // no page: the system beeps
    EXPECT_EQ(win32BeepCount(NULL), beeps + 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"two from", "one to", "one from", "three to"}));
    // A derived dialog's system command handling.
    EXPECT_TRUE(dialog.OnSysCommandKey(SC_KEYMENU, 'g'));
    EXPECT_EQ(dialog.m_pCurrentPage, &dialog.one);
    EXPECT_FALSE(dialog.OnSysCommandKey(SC_CLOSE, 'g'));
}

TEST_F(TabDialogTest, OrientationMarginsAndResizingPlaceThePages)
{
    create();
    dialog.SetOrientation(1);
    EXPECT_STREQ(dialog.m_pStrip->Page(0)->m_pszLabel, "G\xE9n\xE9ral");
    CRect page;
    dialog.two.GetWindowRect(&page);
    dialog.ScreenToClient(&page);
    EXPECT_EQ(page, dialog.m_pStrip->PageRect(dialog.m_nWidth, dialog.m_nHeight));
    EXPECT_EQ(page.left, 7 + 19 + 5);
    dialog.SetMargin(10);
    dialog.two.GetWindowRect(&page);
    dialog.ScreenToClient(&page);
    EXPECT_EQ(page.TopLeft(), CPoint(10 + 19 + 5, 10 + 5));
    // Resizing keeps positions and gives the new page size.
    CRect window;
    dialog.GetWindowRect(&window);
    dialog.SetWindowPos(NULL, 0, 0, window.Width() + 40, window.Height() + 30, SWP_NOMOVE | SWP_NOZORDER);
    win32PumpMessages();
    CRect after;
    dialog.one.GetWindowRect(&after);
    dialog.ScreenToClient(&after);
    CRect expected = dialog.m_pStrip->PageRect(dialog.m_nWidth, dialog.m_nHeight);
    EXPECT_EQ(after.TopLeft(), CPoint(10 + 19 + 5, 10 + 5));
    EXPECT_EQ(after.Size(), expected.Size());
    dialog.SetOrientation(0);
    EXPECT_STREQ(dialog.m_pStrip->Page(0)->m_pszLabel, "&G\xE9n\xE9ral");
    EXPECT_EQ(dialog.SetTextFormat(DT_LEFT), UINT(0x25));
    EXPECT_EQ(dialog.GetTextFormat(), UINT(DT_LEFT));
    dialog.SetPageLabel(2, "&Heure");
    EXPECT_EQ(dialog.m_pStrip->Page(2)->m_chMnemonic, 'H');
}

TEST_F(TabDialogTest, OkStopsAtAPageThatFailsItsExchange)
{
    create();
    dialog.three.valid = FALSE;
    journal.clear();
    dialog.SendMessage(WM_COMMAND, IDOK, 0);
    win32PumpMessages();
    EXPECT_TRUE(::IsWindow(dialog.m_hWnd));
    EXPECT_EQ(dialog.m_pCurrentPage, &dialog.three);
    EXPECT_EQ(journal, (std::vector<std::string>{"one exchange", "two exchange", "three exchange", "two from", "three to"}));
}

} // namespace
