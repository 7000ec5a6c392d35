// Property sheets: a modal sheet's pages made when first shown, activation and its
// refusal by a page whose fields fail their checks, Apply and OK applying the pages made
// so far, Cancel asking the current page and resetting the others, a sheet that handles
// its buttons itself and presses them, and a child sheet inside another window.
#include "window_fixture.h"

#include <afxext.h>

#include <functional>
#include <string>

#include "dialog_template_info.h"
#include "sheet_ids.h"

using mfctest::WindowTest;

namespace {

BOOL WINAPI sheetsEntry(HINSTANCE, DWORD, LPVOID) { return TRUE; }

std::vector<std::string> steps;
std::vector<std::string> boxes;

int recordBox(HWND, LPCSTR text, LPCSTR, UINT)
{
    boxes.push_back(text);
    return IDOK;
}

class GeneralPage : public CPropertyPage {
public:
    GeneralPage() : CPropertyPage(IDD_PAGE_GENERAL) {}
    CString name = "Plan";
    BOOL cable = TRUE;
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_PAGE_NAME, name);
        DDX_Check(pDX, IDC_PAGE_CABLE, cable);
    }
    BOOL OnSetActive() override
    {
        steps.push_back("general active");
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override
    {
        steps.push_back("general leaves");
        return CPropertyPage::OnKillActive();
    }
    void OnOK() override { steps.push_back("general ok " + std::string(name)); }
    void OnCancel() override { steps.push_back("general reset"); }
};

class CatalogPage : public CPropertyPage {
public:
    CatalogPage() : CPropertyPage(IDD_PAGE_CATALOG, IDS_PAGE_TASKS) {}
    int number = 5;
    BOOL allowCancel = TRUE;
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_PAGE_NUMBER, number);
        DDV_MinMaxInt(pDX, number, 1, 31);
    }
    BOOL OnSetActive() override
    {
        steps.push_back("catalog active");
        return CPropertyPage::OnSetActive();
    }
    void OnOK() override { steps.push_back("catalog ok " + std::to_string(number)); }
    void OnCancel() override { steps.push_back("catalog reset"); }
    BOOL OnQueryCancel() override
    {
        steps.push_back("catalog asked");
        return allowCancel;
    }
};

// Handles its buttons itself and then presses them, as options sheets do.
class OptionsSheet : public CPropertySheet {
public:
    OptionsSheet() : CPropertySheet("Options") {}
    BOOL buttonsAtInit = FALSE;
    BOOL OnInitDialog() override
    {
        buttonsAtInit = GetDlgItem(IDOK) != NULL && GetDlgItem(ID_APPLY_NOW) != NULL && GetActivePage() != NULL;
        return CPropertySheet::OnInitDialog();
    }
    afx_msg void OnOK()
    {
        steps.push_back("sheet ok");
        PressButton(PSBTN_OK);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(OptionsSheet, CPropertySheet)
    ON_COMMAND(IDOK, OnOK)
END_MESSAGE_MAP()

// Runs each step at an idle time of the sheet's modal loop, one per call.
struct Script {
    std::vector<std::function<void()>> actions;
    size_t next = 0;
    static void run(void* context)
    {
        Script* script = static_cast<Script*>(context);
        if (script->next < script->actions.size()) script->actions[script->next++]();
    }
};

struct Sheets : WindowTest {
    MessageBoxHook previousHook = nullptr;
    void SetUp() override
    {
        WindowTest::SetUp();
        static HINSTANCE instance = win32RegisterModule((const void*)&sheetsEntry, sheetsEntry, nullptr, 0);
        AfxWinInit(instance, NULL, (LPTSTR) "", SW_SHOW);
        InitCommonControls();
        steps.clear();
        boxes.clear();
        previousHook = win32SetMessageBoxHook(recordBox);
    }
    void TearDown() override
    {
        win32SetIdleHook(nullptr, nullptr);
        win32SetMessageBoxHook(previousHook);
        WindowTest::TearDown();
    }
    static void click(CWnd* sheet, UINT id)
    {
        sheet->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(sheet->GetDlgItem(id)->m_hWnd));
    }
    static void clickTab(CPropertySheet& sheet, int index)
    {
        CTabCtrl* tab = sheet.GetTabControl();
        CRect r;
        tab->GetItemRect(index, &r);
        CPoint p = r.CenterPoint();
        tab->ClientToScreen(&p);
        win32MouseClick(Win32MouseButton::Left, p.x, p.y);
        win32PumpMessages();
    }
};

} // namespace

TEST_F(Sheets, ModalSheetMakesPagesWhenShownAndAppliesThemOnOk)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, NULL, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), NULL, 0));
    CPropertySheet sheet("Options", &owner);
    GeneralPage general;
    CatalogPage catalog;
    sheet.AddPage(&general);
    sheet.AddPage(&catalog);
    Script script;
    script.actions = {
        [&] {
            // The first page only, the tabs with the template's and the given captions.
            EXPECT_FALSE(owner.IsWindowEnabled());
            EXPECT_EQ(sheet.GetActivePage(), &general);
            EXPECT_NE(general.m_hWnd, nullptr);
            EXPECT_EQ(catalog.m_hWnd, nullptr);
            CString text;
            sheet.GetWindowText(text);
            EXPECT_EQ(text, "Options");
            char tabText[32] = {};
            TCITEM item = {};
            item.mask = TCIF_TEXT;
            item.pszText = tabText;
            item.cchTextMax = sizeof tabText;
            sheet.GetTabControl()->GetItem(1, &item);
            EXPECT_STREQ(tabText, "Tasks");
            sheet.GetTabControl()->GetItem(0, &item);
            EXPECT_STREQ(tabText, "General");
            general.GetDlgItem(IDC_PAGE_NAME)->GetWindowText(text);
            EXPECT_EQ(text, "Plan");
            // A change turns Apply on.
            EXPECT_FALSE(sheet.GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled());
            general.GetDlgItem(IDC_PAGE_NAME)->SetWindowText("Line 2");
            general.SetModified();
            EXPECT_TRUE(sheet.GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled());
            // The page lies inside the tab control's display area.
            CRect page, tab;
            general.GetWindowRect(&page);
            sheet.GetTabControl()->GetWindowRect(&tab);
            EXPECT_TRUE(tab.PtInRect(page.TopLeft()));
            EXPECT_TRUE(tab.PtInRect(CPoint(page.right - 1, page.bottom - 1)));
        },
        [&] { clickTab(sheet, 1); },
        [&] {
            EXPECT_EQ(sheet.GetActiveIndex(), 1);
            EXPECT_FALSE(general.IsWindowVisible());
            click(&sheet, IDOK);
        },
    };
    win32SetIdleHook(Script::run, &script);
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(steps, (std::vector<std::string>{"general active", "general leaves", "catalog active",
                                               "general ok Line 2", "catalog ok 5"}));
    EXPECT_EQ(general.name, "Line 2");
    EXPECT_EQ(sheet.m_hWnd, nullptr);
    EXPECT_EQ(general.m_hWnd, nullptr);
    EXPECT_TRUE(owner.IsWindowEnabled());
    owner.DestroyWindow();
}

TEST_F(Sheets, AFailedCheckKeepsThePageAndCancelResetsThePagesMade)
{
    CPropertySheet sheet("Options");
    GeneralPage general;
    CatalogPage catalog;
    catalog.allowCancel = FALSE;
    sheet.AddPage(&general);
    sheet.AddPage(&catalog);
    sheet.SetActivePage(1);
    Script script;
    script.actions = {
        [&] {
            EXPECT_EQ(general.m_hWnd, nullptr);
            catalog.GetDlgItem(IDC_PAGE_NUMBER)->SetWindowText("99");
            // Leaving and OK are refused with the range prompt; the page stays.
            EXPECT_FALSE(sheet.SetActivePage(0));
            EXPECT_EQ(sheet.GetActiveIndex(), 1);
            click(&sheet, IDOK);
            EXPECT_NE(sheet.m_hWnd, nullptr);
            ASSERT_EQ(boxes.size(), 2u);
            EXPECT_EQ(boxes[0], "Please enter an integer between 1 and 31.");
            catalog.GetDlgItem(IDC_PAGE_NUMBER)->SetWindowText("12");
            EXPECT_TRUE(sheet.SetActivePage(0));
            // Apply applies the pages made so far and greys the button again.
            general.SetModified();
            EXPECT_TRUE(sheet.PressButton(PSBTN_APPLYNOW));
            EXPECT_FALSE(sheet.GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled());
            steps.clear();
        },
        [&] {
            // The current page is asked; the catalogue page is not current.
            click(&sheet, IDCANCEL);
        },
    };
    win32SetIdleHook(Script::run, &script);
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(steps, (std::vector<std::string>{"general reset", "catalog reset"}));
    EXPECT_EQ(catalog.number, 12);
}

// A sheet shown again is made again as at its first showing: its start page is made,
// shown and told it is active, whichever page the last showing ended on, and Apply is
// greyed whatever was changed and cancelled then.
TEST_F(Sheets, ASheetShownAgainMakesAndShowsItsStartPageAgain)
{
    CPropertySheet sheet("Options");
    GeneralPage general;
    CatalogPage catalog;
    sheet.AddPage(&general);
    sheet.AddPage(&catalog);
    // The first and third showings end on the second page, the second on the first.
    for (int showing = 1; showing <= 3; ++showing) {
        SCOPED_TRACE("showing " + std::to_string(showing));
        const bool backToFirst = showing == 2;
        steps.clear();
        Script script;
        script.actions = {
            [&] {
                EXPECT_EQ(sheet.GetActiveIndex(), 0);
                EXPECT_EQ(sheet.GetActivePage(), &general);
                ASSERT_NE(general.m_hWnd, nullptr);
                EXPECT_TRUE(general.IsWindowVisible());
                EXPECT_EQ(catalog.m_hWnd, nullptr);
                EXPECT_EQ(sheet.GetTabControl()->GetCurSel(), 0);
                CString text;
                general.GetDlgItem(IDC_PAGE_NAME)->GetWindowText(text);
                EXPECT_EQ(text, "Plan");
                EXPECT_FALSE(sheet.GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled());
                // A change turns Apply on; it is cancelled below.
                general.SetModified();
                EXPECT_TRUE(sheet.GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled());
            },
            [&] { clickTab(sheet, 1); },
            [&] {
                EXPECT_EQ(sheet.GetActivePage(), &catalog);
                EXPECT_TRUE(catalog.IsWindowVisible());
                if (backToFirst) clickTab(sheet, 0);
            },
            [&] {
                EXPECT_EQ(sheet.GetActiveIndex(), backToFirst ? 0 : 1);
                click(&sheet, IDCANCEL);
            },
        };
        win32SetIdleHook(Script::run, &script);
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        win32SetIdleHook(nullptr, nullptr);
        EXPECT_EQ(script.next, script.actions.size());
        std::vector<std::string> expected = {"general active", "general leaves", "catalog active"};
        if (backToFirst)
            expected.push_back("general active");
        else
            expected.push_back("catalog asked");  // the current page is asked before Cancel
        expected.insert(expected.end(), {"general reset", "catalog reset"});
        EXPECT_EQ(steps, expected);
        EXPECT_EQ(sheet.GetActiveIndex(), 0) << "without a window, the start page";
    }
}

TEST_F(Sheets, QueryCancelCanKeepTheSheetOpen)
{
    CPropertySheet sheet("Options");
    CatalogPage catalog;
    catalog.allowCancel = FALSE;
    sheet.AddPage(&catalog);
    ASSERT_TRUE(sheet.Create());
    click(&sheet, IDCANCEL);
    EXPECT_NE(sheet.m_hWnd, nullptr);
    EXPECT_EQ(steps.back(), "catalog asked");
    catalog.allowCancel = TRUE;
    sheet.PressButton(PSBTN_CANCEL);
    EXPECT_EQ(sheet.m_hWnd, nullptr); // a modeless sheet goes
    EXPECT_EQ(steps.back(), "catalog reset");
}

TEST_F(Sheets, ASheetHandlesItsButtonsAndPressesThem)
{
    OptionsSheet sheet;
    GeneralPage general;
    sheet.AddPage(&general);
    Script script;
    // Tab leaves the page's edit for its check box; Enter is the sheet's default button.
    script.actions = {[&] {
                          general.GetDlgItem(IDC_PAGE_NAME)->SetFocus();
                          win32KeyPress(VK_TAB);
                      },
                      [&] {
                          EXPECT_EQ(CWnd::GetFocus(), general.GetDlgItem(IDC_PAGE_CABLE));
                          win32KeyPress(VK_RETURN);
                      }};
    win32SetIdleHook(Script::run, &script);
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_TRUE(sheet.buttonsAtInit);
    EXPECT_EQ(steps, (std::vector<std::string>{"general active", "sheet ok", "general leaves", "general ok Plan"}));
}

TEST_F(Sheets, AChildSheetIsTheTabsAndPagesAlone)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, NULL, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 400), NULL, 0));
    CPropertySheet sheet;
    GeneralPage general;
    CatalogPage catalog;
    sheet.AddPage(&general);
    sheet.AddPage(&catalog);
    ASSERT_TRUE(sheet.Create(&host, WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(sheet.GetParent(), &host);
    EXPECT_EQ(sheet.GetDlgItem(IDOK), nullptr);
    CRect client, tab;
    sheet.GetClientRect(&client);
    sheet.GetTabControl()->GetWindowRect(&tab);
    EXPECT_EQ(client.Size(), tab.Size());
    clickTab(sheet, 1);
    EXPECT_EQ(sheet.GetActivePage(), &catalog);
    // Pages answer each other through the sheet.
    EXPECT_EQ(general.QuerySiblings(1, 2), 0);
    // The sheet's id-less removal of the current page shows its neighbour.
    sheet.RemovePage(&catalog);
    EXPECT_EQ(sheet.GetActivePage(), &general);
    EXPECT_EQ(catalog.m_hWnd, nullptr);
    EXPECT_EQ(sheet.GetPageCount(), 1);
    host.DestroyWindow();
    EXPECT_EQ(sheet.m_hWnd, nullptr);
}

TEST(DialogTemplateInfo, ReadsBothHeadersAndRefusesEveryTruncation)
{
    // DLGTEMPLATE: style, extended style, items, x, y, cx, cy, no menu, the dialog class,
    // the caption "Ab".
    const BYTE plain[] = {0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 180, 0, 90, 0, 0, 0, 0, 0, 'A', 0, 'b', 0, 0, 0};
    mfc::DialogTemplateInfo info;
    ASSERT_TRUE(mfc::readDialogTemplateInfo(plain, sizeof plain, info));
    EXPECT_EQ(info.style, DWORD(WS_CHILD));
    EXPECT_EQ(info.size, CSize(180, 90));
    EXPECT_EQ(info.caption, "Ab");
    // DLGTEMPLATEEX with a menu by number and a class by name; a character past Latin-1.
    const BYTE extended[] = {1, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0,
                             160, 0, 0xFE, 0xFF, 0xFF, 0xFF, 7, 0, 'C', 0, 0, 0, 'x', 0, 0x3A, 0x26, 0, 0};
    ASSERT_TRUE(mfc::readDialogTemplateInfo(extended, sizeof extended, info));
    EXPECT_EQ(info.size, CSize(160, -2));
    EXPECT_EQ(info.caption, "x?");
    // Short headers are refused; a cut caption keeps what was read.
    for (size_t n = 0; n < 18; ++n) EXPECT_FALSE(mfc::readDialogTemplateInfo(plain, n, info)) << n;
    for (size_t n = 18; n < sizeof plain; ++n) EXPECT_TRUE(mfc::readDialogTemplateInfo(plain, n, info)) << n;
    EXPECT_FALSE(mfc::readDialogTemplateInfo(nullptr, 10, info));
    EXPECT_FALSE(mfc::readDialogTemplateInfo(MAKEINTRESOURCE(9999), info));
}
