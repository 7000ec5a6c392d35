// The parameters dialog and its pages: every key read and written on OK, nothing but the
// position on Cancel, the start mode's message, the icon sizes.
#include "cnavi/param_tab_dialog.h"

#include "cnavi/nav_utils.h"
#include "cnavi/param_pages.h"
#include "recording_navigator.h"
#include "validation_fixture.h"

#include <navres_validation_ids.h>

#include <busplan/png_pixels.h>

#include <gtest/gtest.h>

using namespace cnavi;

namespace {

class ParamTabDialogTest : public navtest::DialogFixture {
protected:
    void SetUp() override
    {
        navtest::DialogFixture::SetUp();
        settings.SetSessionNumber(21);
        window.navigationModes = {{"By function", 1}, {"By product", 2}, {"Search", 128}, {"Favourites", 256}};
    }
    INT_PTR run(CParamTabDialog& dialog, std::vector<std::function<void()>> steps)
    {
        return drive(std::move(steps), [&dialog] { dialog.PostMessage(WM_COMMAND, IDCANCEL); },
                     [&dialog] { return dialog.DoModal(); });
    }
    std::string key(const char* section, const char* name)
    {
        CString value;
        IniGetString(ini.c_str(), value, section, name, "(none)");
        return LPCSTR(value);
    }

    navtest::CallLog calls;
    navtest::RecordingNavigatorWindow window{calls};
    navtest::SessionWindowScope session{21, &window};
};

TEST_F(ParamTabDialogTest, OkWritesEveryKeyOfThePages)
{
    writeSettings("[PARAM]\nSTART=PRODUCT\n[PATH]\nAFFAIRE=C:\\Projects\\\n[SEARCH]\nPAGE=0\nALLBASE=0\n");
    navtest::MessageBoxes boxes;
    std::vector<std::string> shown;
    int selected = -1;
    CParamTabDialog dialog(&settings, &owner);
    EXPECT_EQ(run(dialog, {[&] {
                               CParamStartPage* start = dialog.GetStartPage();
                               const int count = int(start->SendDlgItemMessage(IDC_NAV_START_MODE, CB_GETCOUNT));
                               for (int i = 0; i < count; ++i) {
                                   char text[64] = {};
                                   start->SendDlgItemMessage(IDC_NAV_START_MODE, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
                                   shown.push_back(text);
                               }
                               selected = int(start->SendDlgItemMessage(IDC_NAV_START_MODE, CB_GETCURSEL));
                               CString exportFolder;
                               start->GetDlgItemText(IDC_NAV_EXPORT_FOLDER, exportFolder);
                               EXPECT_STREQ(exportFolder, "C:\\Projects\\");
                               EXPECT_EQ(dialog.GetSearchPage()->IsDlgButtonChecked(IDC_NAV_SEARCH_PAGE), BST_UNCHECKED);
                               EXPECT_EQ(dialog.GetSearchPage()->IsDlgButtonChecked(IDC_NAV_SEARCH_THIS_BASE), BST_CHECKED);
                               start->SetDlgItemText(IDC_NAV_PROJECT_FOLDER, "D:\\Work");
                               start->SetDlgItemText(IDC_NAV_IMPORT_FOLDER, "");
                               start->CheckDlgButton(IDC_NAV_SHOW_WELCOME, BST_CHECKED);
                               start->SendDlgItemMessage(IDC_NAV_START_MODE, CB_SETCURSEL, 2);
                               dialog.GetSearchPage()->CheckDlgButton(IDC_NAV_SEARCH_GUIDE, BST_UNCHECKED);
                               dialog.GetSearchPage()->CheckDlgButton(IDC_NAV_SEARCH_ALL_BASES, BST_CHECKED);
                               dialog.GetSearchPage()->CheckDlgButton(IDC_NAV_SEARCH_THIS_BASE, BST_UNCHECKED);
                               dialog.GetDisplayPage()->SendDlgItemMessage(IDC_NAV_ICON_SIZE, CB_SETCURSEL, 4);
                           },
                           [&] { dialog.GetStartPage()->SendMessage(WM_COMMAND, IDOK); }}),
              IDOK);
    EXPECT_EQ(shown, (std::vector<std::string>{"By function", "By product", "Favourites", "Last mode used"}));
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(key("WELCOME", "SHOW"), "1");
    EXPECT_EQ(key("PATH", "AFFAIRE"), "D:\\Work\\");
    EXPECT_EQ(key("PATH", "EXPORT"), "C:\\Projects\\");
    EXPECT_EQ(key("PATH", "IMPORT"), "\\");
    EXPECT_EQ(key("PARAM", "START"), "FAVORITE");
    EXPECT_EQ(boxes.texts().size(), 1u);
    const char* searchKeys[] = {"PRODUIT", "ACCESSOIRE", "PAGE", "GUIDE", "DOSSIER", "ALLBASE"};
    const char* searchValues[] = {"1", "1", "0", "0", "1", "1"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(key("SEARCH", searchKeys[i]), searchValues[i]) << searchKeys[i];
    EXPECT_EQ(settings.GetGridIconSize(), 200);
    EXPECT_NE(key("POS_PARAM", "X"), "(none)");
}

TEST_F(ParamTabDialogTest, CancelWritesOnlyThePosition)
{
    writeSettings("[POS_PARAM]\nX=5000\nY=12\n");
    CParamTabDialog dialog(&settings, &owner);
    CRect shown;
    EXPECT_EQ(run(dialog, {[&] {
                               dialog.GetWindowRect(&shown);
                               dialog.GetStartPage()->SetDlgItemText(IDC_NAV_PROJECT_FOLDER, "D:\\Work");
                           },
                           [&] { dialog.GetSearchPage()->SendMessage(WM_COMMAND, IDCANCEL); }}),
              IDCANCEL);
    EXPECT_EQ(shown.left, 0);
    EXPECT_EQ(shown.top, 12);
    EXPECT_EQ(key("PATH", "AFFAIRE"), "(none)");
    EXPECT_EQ(key("PARAM", "START"), "(none)");
    EXPECT_EQ(key("POS_PARAM", "X"), "0");
    EXPECT_EQ(key("POS_PARAM", "Y"), "12");
}

// OK and Cancel are the dialog's own, under the pages' frame, not inside each page: no page
// holds them, every page ends above them, and the frame's bottom line runs between.
TEST_F(ParamTabDialogTest, OkAndCancelStandUnderThePagesFrame)
{
    writeSettings("");
    CParamTabDialog dialog(&settings, nullptr);
    run(dialog, {[&] {
        CWnd* ok = dialog.GetDlgItem(IDOK);
        CWnd* cancel = dialog.GetDlgItem(IDCANCEL);
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(cancel, nullptr);
        CRect okRect, cancelRect;
        ok->GetWindowRect(&okRect);
        cancel->GetWindowRect(&cancelRect);
        EXPECT_EQ(okRect.top, cancelRect.top);
        EXPECT_LT(okRect.right, cancelRect.left) << "OK, then Cancel";
        CRect lowest(0, 0, 0, 0);
        for (CWnd* page : {static_cast<CWnd*>(dialog.GetStartPage()), static_cast<CWnd*>(dialog.GetDisplayPage()),
                           static_cast<CWnd*>(dialog.GetSearchPage())}) {
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->GetDlgItem(IDOK), nullptr);
            EXPECT_EQ(page->GetDlgItem(IDCANCEL), nullptr);
            CRect rect;
            page->GetWindowRect(&rect);
            EXPECT_LT(rect.bottom, okRect.top);
            lowest = rect;
        }
        // The frame's dark bottom line, between the page and the buttons, in a capture.
        const std::string png = folder + "parameters.png";
        ASSERT_TRUE(win32CaptureWindow(dialog.GetSafeHwnd(), png.c_str()));
        const busplan::PngPixels pixels(png);
        CRect outer;
        dialog.GetWindowRect(&outer);
        const int x = (lowest.left + lowest.right) / 2 - outer.left;
        bool line = false;
        for (int y = lowest.bottom - outer.top; y < okRect.top - outer.top; ++y)
            line = line || pixels.at(x, y) == RGB(0, 0, 0) || pixels.at(x, y) == ::GetSysColor(COLOR_BTNSHADOW);
        EXPECT_TRUE(line) << "the frame closes above the buttons";
    }});
}

// In either satellite library every label of the pages holds its text on its one line, in
// its own font: the French texts are longer than the English.
TEST_F(ParamTabDialogTest, EveryLabelOfThePagesHoldsItsText)
{
    for (const char* library : {NAVRES32_LIBRARY, QCRCFR32_LIBRARY}) {
        SCOPED_TRACE(library);
        HINSTANCE texts = ::LoadLibrary(library);
        ASSERT_NE(texts, nullptr);
        cnavi::SetNavigatorResources(texts);
        CParamTabDialog dialog(&settings, &owner);
        int labels = 0;
        run(dialog, {[&] {
            for (CWnd* page : {static_cast<CWnd*>(dialog.GetStartPage()), static_cast<CWnd*>(dialog.GetDisplayPage()),
                               static_cast<CWnd*>(dialog.GetSearchPage())}) {
                ASSERT_NE(page, nullptr);
                for (CWnd* child = page->GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
                    char className[32] = {};
                    ::GetClassName(child->GetSafeHwnd(), className, sizeof className);
                    CString text;
                    child->GetWindowText(text);
                    if (lstrcmpi(className, "Static") != 0 || text.IsEmpty()) continue;
                    CClientDC dc(child);
                    CFont* old = dc.SelectObject(child->GetFont());
                    const CSize extent = dc.GetTextExtent(text);
                    dc.SelectObject(old);
                    CRect client;
                    child->GetClientRect(&client);
                    EXPECT_LE(extent.cx, client.Width()) << "\"" << LPCSTR(text) << "\" is cut";
                    ++labels;
                }
            }
        }});
        EXPECT_GT(labels, 0);
        cnavi::SetNavigatorResources(resources);
        ::FreeLibrary(texts);
    }
}

TEST_F(ParamTabDialogTest, StartModesAndIconSizesAreSelectedFromTheSettings)
{
    struct Case {
        const char* settingsText;
        int startEntry;
        int sizeEntry;
    };
    const Case cases[] = {{"", 0, 2},
                          {"[PARAM]\nSTART=last\n[GRID_ICON]\nSIZE=60\n", 3, 2},
                          {"[PARAM]\nSTART=SEARCH\n[GRID_ICON]\nSIZE=255\n", 0, 2},
                          {"[PARAM]\nSTART=PRODUCT\n[GRID_ICON]\nSIZE=170\n", 1, 3}};
    for (const Case& c : cases) {
        CConfigur fresh;
        fresh.SetSessionNumber(21);
        writeSettings(c.settingsText);
        fresh.SetIniFile(ini.c_str());
        CParamTabDialog dialog(&fresh, &owner);
        int start = -1, size = -1;
        run(dialog, {[&] {
            start = int(dialog.GetStartPage()->SendDlgItemMessage(IDC_NAV_START_MODE, CB_GETCURSEL));
            size = int(dialog.GetDisplayPage()->SendDlgItemMessage(IDC_NAV_ICON_SIZE, CB_GETCURSEL));
        }});
        EXPECT_EQ(start, c.startEntry) << c.settingsText;
        EXPECT_EQ(size, c.sizeEntry) << c.settingsText;
    }
}

// Only a change of the start mode tells that it takes effect at the next start.
TEST_F(ParamTabDialogTest, ChangingOnlyTheFoldersShowsNoMessage)
{
    writeSettings("[PARAM]\nSTART=PRODUCT\n");
    navtest::MessageBoxes boxes;
    CParamTabDialog dialog(&settings, &owner);
    run(dialog, {[&] { dialog.GetStartPage()->SetDlgItemText(IDC_NAV_PROJECT_FOLDER, "D:\\Work\\"); },
                 [&] { dialog.PostMessage(WM_COMMAND, IDOK); }});
    EXPECT_TRUE(boxes.texts().empty());
    EXPECT_EQ(key("PATH", "AFFAIRE"), "D:\\Work\\");
}

} // namespace
