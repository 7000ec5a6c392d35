// PrintDlg answered through the common-dialog hook: the structure's errors, the default
// printer (WIN.INI or the Windows directory's PRINT.PDF), pages and copies, print to file,
// the set-up's orientation, and a DC that writes the port's PDF.
#include "comdlg_fixture.h"

#include <algorithm>
#include <climits>

using namespace testwin;

namespace {

class PrintDialogTest : public CommonDialogTest {
protected:
    // A Windows directory of the test's own: the default printer is read from its WIN.INI,
    // which the suite's other test processes must not see change.
    void SetUp() override {
        CommonDialogTest::SetUp();
        if (const char* was = getenv("BUSPLAN_WINDIR")) savedWindows_ = was;
        setenv("BUSPLAN_WINDIR", path("windows").c_str(), 1);
    }
    void TearDown() override {
        WriteProfileString("windows", "device", nullptr);
        setenv("BUSPLAN_WINDIR", savedWindows_.c_str(), 1);
        CommonDialogTest::TearDown();
    }
    PRINTDLG request(DWORD flags) {
        PRINTDLG pd{};
        pd.lStructSize = sizeof pd;
        pd.hwndOwner = parent;
        pd.Flags = flags;
        pd.nMinPage = 1;
        pd.nMaxPage = 9;
        pd.nFromPage = 1;
        pd.nToPage = 9;
        pd.nCopies = 1;
        return pd;
    }
    static std::string name(HGLOBAL names, int which) {
        auto* dn = static_cast<const DEVNAMES*>(GlobalLock(names));
        const char* base = reinterpret_cast<const char*>(dn);
        std::string out = base + (which == 0 ? dn->wDriverOffset : which == 1 ? dn->wDeviceOffset : dn->wOutputOffset);
        GlobalUnlock(names);
        return out;
    }
    static DEVMODE mode(HGLOBAL block) {
        DEVMODE m = *static_cast<const DEVMODE*>(GlobalLock(block));
        GlobalUnlock(block);
        return m;
    }
    static void release(PRINTDLG& pd) {
        if (pd.hDC) DeleteDC(pd.hDC);
        if (pd.hDevMode) GlobalFree(pd.hDevMode);
        if (pd.hDevNames) GlobalFree(pd.hDevNames);
    }

private:
    std::string savedWindows_;
};

TEST_F(PrintDialogTest, RefusesBadStructuresWithTheirExtendedErrors) {
    PRINTDLG pd = request(0);
    pd.lStructSize = 12;
    EXPECT_FALSE(PrintDlg(&pd));
    EXPECT_EQ(CommDlgExtendedError(), DWORD(CDERR_STRUCTSIZE));
    pd = request(PD_PAGENUMS);
    pd.nFromPage = 10; // beyond the last page
    EXPECT_FALSE(PrintDlg(&pd));
    EXPECT_EQ(CommDlgExtendedError(), DWORD(PDERR_INITFAILURE));
    pd = request(PD_RETURNDEFAULT);
    pd.hDevNames = GlobalAlloc(GMEM_MOVEABLE, 4);
    EXPECT_FALSE(PrintDlg(&pd));
    EXPECT_EQ(CommDlgExtendedError(), DWORD(PDERR_RETDEFFAILURE));
    pd.Flags = 0; // a DEVNAMES too short to be one
    EXPECT_FALSE(PrintDlg(&pd));
    EXPECT_EQ(CommDlgExtendedError(), DWORD(PDERR_PARSEFAILURE));
    GlobalFree(pd.hDevNames);
    pd = request(PD_ENABLEPRINTHOOK);
    EXPECT_FALSE(PrintDlg(&pd));
    EXPECT_EQ(CommDlgExtendedError(), DWORD(CDERR_NOHOOK));
}

TEST_F(PrintDialogTest, TheDefaultPrinterIsThePdfPrinterOfTheSettings) {
    PRINTDLG pd = request(PD_RETURNDEFAULT);
    ASSERT_TRUE(PrintDlg(&pd));
    char windows[MAX_PATH] = {};
    GetWindowsDirectory(windows, sizeof windows);
    EXPECT_EQ(name(pd.hDevNames, 0), "WINSPOOL");
    EXPECT_EQ(name(pd.hDevNames, 1), "PDF");
    EXPECT_EQ(name(pd.hDevNames, 2), std::string(windows) + "/PRINT.PDF");
    DEVMODE m = mode(pd.hDevMode);
    EXPECT_STREQ(reinterpret_cast<const char*>(m.dmDeviceName), "PDF");
    EXPECT_EQ(m.dmSize, sizeof(DEVMODE));
    EXPECT_EQ(m.dmOrientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(m.dmPaperSize, DMPAPER_A4);
    release(pd);

    WriteProfileString("windows", "device", ("PDF,WINSPOOL," + path("out, final.pdf")).c_str());
    pd = request(PD_RETURNDEFAULT | PD_RETURNDC);
    ASSERT_TRUE(PrintDlg(&pd));
    EXPECT_EQ(name(pd.hDevNames, 2), path("out, final.pdf")) << "the port may hold commas";
    ASSERT_NE(pd.hDC, nullptr);
    DOCINFO doc{sizeof doc, "job", nullptr, nullptr, 0};
    ASSERT_GT(StartDoc(pd.hDC, &doc), 0) << "the DC writes its port's file";
    StartPage(pd.hDC);
    EndPage(pd.hDC);
    EndDoc(pd.hDC);
    EXPECT_TRUE(std::filesystem::exists(path("out, final.pdf")));
    release(pd);
}

TEST_F(PrintDialogTest, PagesAndCopiesComeBackAsChosen) {
    PRINTDLG pd = request(PD_USEDEVMODECOPIES | PD_NOSELECTION | PD_HIDEPRINTTOFILE | PD_RETURNDC);
    hooked() = [&](HWND dialog, UINT kind, void*) {
        EXPECT_EQ(kind, UINT(WIN32_CD_PRINT));
        EXPECT_EQ(windowText(dialog), "Print");
        EXPECT_EQ(GetDlgItem(dialog, chx1), nullptr) << "no print-to-file box";
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, rad2))) << "no selection";
        EXPECT_EQ(IsDlgButtonChecked(dialog, rad1), UINT(BST_CHECKED));
        char windows[MAX_PATH] = {};
        GetWindowsDirectory(windows, sizeof windows);
        EXPECT_EQ(windowText(GetDlgItem(dialog, stc3)), std::string(windows) + "/PRINT.PDF") << "where it goes";
        SetDlgItemText(dialog, edt1, "3"); // typing a page chooses the range
        EXPECT_EQ(IsDlgButtonChecked(dialog, rad3), UINT(BST_CHECKED));
        SetDlgItemText(dialog, edt2, "12");
        EXPECT_FALSE(win32AnswerCommonDialog(dialog, nullptr, TRUE));
        EXPECT_EQ(prompts().back(), "Enter a number from 3 to 9.");
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, edt2));
        SetDlgItemText(dialog, edt2, "4");
        SetDlgItemText(dialog, edt3, "0");
        EXPECT_FALSE(win32AnswerCommonDialog(dialog, nullptr, TRUE));
        EXPECT_EQ(prompts().back(), "Enter a number from 1 to 9999.");
        SetDlgItemText(dialog, edt3, "3");
        CheckDlgButton(dialog, chx2, BST_CHECKED);
        EXPECT_TRUE(win32AnswerCommonDialog(dialog, nullptr, TRUE));
    };
    ASSERT_TRUE(PrintDlg(&pd));
    EXPECT_EQ(pd.Flags & (PD_PAGENUMS | PD_SELECTION), DWORD(PD_PAGENUMS));
    EXPECT_EQ(pd.nFromPage, 3);
    EXPECT_EQ(pd.nToPage, 4);
    EXPECT_EQ(pd.nCopies, 1) << "the device mode carries the copies";
    DEVMODE m = mode(pd.hDevMode);
    EXPECT_EQ(m.dmCopies, 3);
    EXPECT_EQ(m.dmCollate, DMCOLLATE_TRUE);
    EXPECT_NE(pd.hDC, nullptr);
    EXPECT_TRUE(IsWindowEnabled(parent));

    // The blocks given back are offered again; cancel leaves them.
    HGLOBAL names = pd.hDevNames;
    hooked() = [&](HWND dialog, UINT, void*) {
        EXPECT_EQ(GetDlgItemInt(dialog, edt3, nullptr, FALSE), 3u);
        command(dialog, IDCANCEL);
    };
    DeleteDC(pd.hDC);
    pd.hDC = nullptr;
    EXPECT_FALSE(PrintDlg(&pd));
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_EQ(pd.hDevNames, names);
    release(pd);
}

TEST_F(PrintDialogTest, PrintToFileAsksForThePdfAndSetUpTurnsThePage) {
    PRINTDLG pd = request(PD_NOPAGENUMS);
    std::vector<UINT> kinds;
    hooked() = [&](HWND dialog, UINT kind, void*) {
        kinds.push_back(kind);
        if (kind == WIN32_CD_SAVE) {
            EXPECT_EQ(windowText(dialog), "Print to File");
            win32AnswerCommonDialog(dialog, path("copy").c_str(), TRUE);
            return;
        }
        if (kind == WIN32_CD_PRINTSETUP) {
            CheckRadioButton(dialog, rad1, rad2, rad2);
            win32AnswerCommonDialog(dialog, nullptr, TRUE);
            return;
        }
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, rad3))) << "no page numbers";
        command(dialog, psh2); // the printer's properties: the set-up
        CheckDlgButton(dialog, chx1, BST_CHECKED);
        win32AnswerCommonDialog(dialog, nullptr, TRUE);
    };
    ASSERT_TRUE(PrintDlg(&pd));
    EXPECT_EQ(kinds, (std::vector<UINT>{WIN32_CD_PRINT, WIN32_CD_PRINTSETUP, WIN32_CD_SAVE}));
    EXPECT_TRUE(pd.Flags & PD_PRINTTOFILE);
    EXPECT_EQ(name(pd.hDevNames, 2), path("copy.pdf"));
    EXPECT_EQ(mode(pd.hDevMode).dmOrientation, DMORIENT_LANDSCAPE);
    release(pd);

    pd = request(PD_PRINTSETUP);
    hooked() = [&](HWND dialog, UINT kind, void*) {
        EXPECT_EQ(kind, UINT(WIN32_CD_PRINTSETUP));
        EXPECT_EQ(windowText(dialog), "Print Setup");
        EXPECT_EQ(IsDlgButtonChecked(dialog, rad1), UINT(BST_CHECKED));
        command(dialog, IDCANCEL);
    };
    EXPECT_FALSE(PrintDlg(&pd));
    EXPECT_EQ(CommDlgExtendedError(), 0u);
}

// The bounds of the white (paper) pixels of a picture static's bitmap; empty without one.
RECT paperOf(HWND dialog, int id) {
    HBITMAP picture = reinterpret_cast<HBITMAP>(SendDlgItemMessage(dialog, id, STM_GETIMAGE, IMAGE_BITMAP, 0));
    RECT bounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    BITMAP info{};
    if (!picture || !GetObject(picture, sizeof info, &info)) return RECT{};
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, picture);
    for (int y = 0; y < info.bmHeight; ++y)
        for (int x = 0; x < info.bmWidth; ++x)
            if (GetPixel(dc, x, y) == RGB(255, 255, 255)) {
                bounds.left = std::min<LONG>(bounds.left, x);
                bounds.top = std::min<LONG>(bounds.top, y);
                bounds.right = std::max<LONG>(bounds.right, x + 1);
                bounds.bottom = std::max<LONG>(bounds.bottom, y + 1);
            }
    SelectObject(dc, old);
    DeleteDC(dc);
    return bounds.right > bounds.left ? bounds : RECT{};
}

// Beside "Collate" the stacks of pages that come out, and in the set-up the page upright
// or on its side: each picture follows the choice as the user clicks it.
TEST_F(PrintDialogTest, CollateAndOrientationShowTheirPictures) {
    PRINTDLG pd = request(PD_COLLATE);
    RECT collated{}, uncollated{}, portrait{}, landscape{};
    std::string shot;
    hooked() = [&](HWND dialog, UINT kind, void*) {
        if (kind == WIN32_CD_PRINTSETUP) {
            portrait = paperOf(dialog, ico1);
            CheckRadioButton(dialog, rad1, rad2, rad2);
            command(dialog, rad2);
            landscape = paperOf(dialog, ico1);
            command(dialog, IDCANCEL);
            return;
        }
        collated = paperOf(dialog, ico3);
        shot = path("print.png");
        ASSERT_TRUE(win32CaptureWindow(dialog, shot.c_str()));
        RECT frame, picture;
        GetWindowRect(dialog, &frame);
        GetWindowRect(GetDlgItem(dialog, ico3), &picture);
        OffsetRect(&picture, -frame.left, -frame.top);
        EXPECT_GT(CapturedImage(shot).count(picture, RGB(255, 255, 255)), 100) << "the pages are on the screen";
        CheckDlgButton(dialog, chx2, BST_UNCHECKED);
        command(dialog, chx2);
        uncollated = paperOf(dialog, ico3);
        command(dialog, psh2);
        command(dialog, IDCANCEL);
    };
    EXPECT_FALSE(PrintDlg(&pd));
    // Two stacks of three pages, then three stacks of two: lower and wider.
    ASSERT_FALSE(IsRectEmpty(&collated));
    ASSERT_FALSE(IsRectEmpty(&uncollated));
    EXPECT_GT(uncollated.right - uncollated.left, collated.right - collated.left);
    EXPECT_LT(uncollated.bottom - uncollated.top, collated.bottom - collated.top);
    ASSERT_FALSE(IsRectEmpty(&portrait));
    ASSERT_FALSE(IsRectEmpty(&landscape));
    EXPECT_GT(portrait.bottom - portrait.top, portrait.right - portrait.left) << "upright";
    EXPECT_GT(landscape.right - landscape.left, landscape.bottom - landscape.top) << "on its side";
}

// The print and set-up dialogs and the range prompt in the user's language, every text whole.
TEST_F(PrintDialogTest, SpeakTheUsersLanguageWithEveryTextWhole) {
    struct Case {
        const char* lang;
        std::vector<std::string> print;  // caption, printer group, print to file, range, copies, Cancel
        std::string prompt;
        std::vector<std::string> setup;  // caption, paper, landscape
    };
    const Case cases[] = {
        {"fr_FR.UTF-8",
         {"Imprimer", "Imprimante", "Imprimer dans un fic&hier", "\xC9tendue d'impression", "&Nombre de copies :",
          "Annuler"},
         "Entrez un nombre compris entre 1 et 9999.",
         {"Configuration de l'impression", "Papier", "P&aysage"}},
        {"C",
         {"Print", "Printer", "Print to fi&le", "Print range", "Number of &copies:", "Cancel"},
         "Enter a number from 1 to 9999.",
         {"Print Setup", "Paper", "L&andscape"}},
    };
    for (const Case& c : cases) {
        UserLanguageSetting language(c.lang);
        PRINTDLG pd = request(0);
        std::vector<std::string> shown;
        hooked() = [&](HWND dialog, UINT kind, void*) {
            shown.push_back(windowText(dialog));
            const std::vector<int> ids = kind == WIN32_CD_PRINT ? std::vector<int>{grp4, chx1, grp1, stc5 + 0x10, IDCANCEL}
                                                                : std::vector<int>{grp2, rad2};
            for (int id : ids) shown.push_back(windowText(GetDlgItem(dialog, id)));
            expectTextsFit(dialog);
            if (kind == WIN32_CD_PRINTSETUP) {
                command(dialog, IDCANCEL);
                return;
            }
            SetDlgItemText(dialog, edt3, "0");
            EXPECT_FALSE(win32AnswerCommonDialog(dialog, nullptr, TRUE)) << "no copies: refused";
            command(dialog, psh2);
            command(dialog, IDCANCEL);
        };
        EXPECT_FALSE(PrintDlg(&pd));
        std::vector<std::string> expected = c.print;
        expected.insert(expected.end(), c.setup.begin(), c.setup.end());
        EXPECT_EQ(shown, expected) << c.lang;
        ASSERT_FALSE(prompts().empty());
        EXPECT_EQ(prompts().back(), c.prompt) << c.lang;
        release(pd);
    }
}

} // namespace
