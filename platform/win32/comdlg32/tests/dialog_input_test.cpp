// The common dialogs driven as a person drives them, through the input driver while their
// modal loop waits: names typed, folders opened by Enter and by double clicks, a print
// range clicked, page numbers and copies typed.
#include "comdlg_fixture.h"

using namespace testwin;

namespace {

using DialogInputTest = DrivenDialogTest;

TEST_F(DialogInputTest, NamesTypedAndFoldersOpenedByEnter) {
    char buffer[MAX_PATH] = {};
    OPENFILENAME ofn = request(buffer, sizeof buffer);
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR;
    BOOL chosen = drive({[](HWND) {
                             win32TypeText("Sub");
                             win32KeyPress(VK_RETURN);
                         },
                         [](HWND dialog) {
                             EXPECT_EQ(listed(dialog), (std::vector<std::string>{"inner.txt"}));
                             win32TypeText("inner");
                             win32KeyPress(VK_RETURN); // the default extension is not asked: no such file
                         },
                         [&](HWND dialog) {
                             EXPECT_EQ(prompts().size(), 1u) << "file not found";
                             SetFocus(GetDlgItem(dialog, edt1));
                             win32TypeText(".txt");
                             win32KeyPress(VK_RETURN);
                         }},
                        [&] { return GetOpenFileName(&ofn); });
    EXPECT_TRUE(chosen);
    EXPECT_EQ(std::string(buffer), path("Sub/inner.txt"));
}

TEST_F(DialogInputTest, TheMouseOpensFoldersAndChoosesFiles) {
    char buffer[MAX_PATH] = {};
    OPENFILENAME ofn = request(buffer, sizeof buffer, "All files\0*.*\0");
    ofn.Flags = OFN_NOCHANGEDIR;
    BOOL chosen = drive({[&](HWND dialog) { clickItem(dialog, 0, true); }, // "Sub"
                         [&](HWND dialog) {
                             EXPECT_EQ(listed(dialog), (std::vector<std::string>{"inner.txt"}));
                             SetFocus(GetDlgItem(dialog, lst1));
                             win32KeyPress(VK_BACK); // up again
                         },
                         [&](HWND dialog) {
                             EXPECT_EQ(listed(dialog).size(), 5u);
                             clickItem(dialog, 4); // gamma.abc
                         },
                         [&](HWND dialog) {
                             EXPECT_EQ(windowText(GetDlgItem(dialog, edt1)), "gamma.abc");
                             clickButton(dialog, IDOK);
                         }},
                        [&] { return GetOpenFileName(&ofn); });
    EXPECT_TRUE(chosen);
    EXPECT_EQ(std::string(buffer), path("gamma.abc"));
}

TEST_F(DialogInputTest, PrintPagesChosenWithTheMouseAndEnter) {
    PRINTDLG pd{};
    pd.lStructSize = sizeof pd;
    pd.hwndOwner = parent;
    pd.nMinPage = 1;
    pd.nMaxPage = 20;
    pd.nCopies = 1;
    pd.nFromPage = 1;
    pd.nToPage = 20;
    pd.nFromPage = 2;
    pd.nToPage = 7;
    BOOL chosen = drive({[&](HWND dialog) { clickButton(dialog, rad3); }, // "Pages"
                        [](HWND dialog) {
                            EXPECT_EQ(IsDlgButtonChecked(dialog, rad3), UINT(BST_CHECKED));
                            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, rad3));
                            win32KeyPress(VK_RETURN);
                        }},
                        [&] { return PrintDlg(&pd); });
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(pd.Flags & PD_PAGENUMS);
    EXPECT_EQ(pd.nFromPage, 2);
    EXPECT_EQ(pd.nToPage, 7);
    GlobalFree(pd.hDevMode);
    GlobalFree(pd.hDevNames);
}

void pressWithAlt(UINT key) {
    win32KeyDown(VK_MENU);
    win32KeyPress(key);
    win32KeyUp(VK_MENU);
}

// Keys given at once, as a quick typist gives them: each lands where the keys before it
// moved the focus (mnemonics, Tab, a click), and the number fields take only digits.
TEST_F(DialogInputTest, PageNumbersAndCopiesTypedIntoTheNumberFields) {
    PRINTDLG pd{};
    pd.lStructSize = sizeof pd;
    pd.hwndOwner = parent;
    pd.nMinPage = pd.nFromPage = 1;
    pd.nMaxPage = pd.nToPage = 20;
    pd.nCopies = 1;
    BOOL chosen = drive({[](HWND) {
                             pressWithAlt('F'); // "from:", its text selected
                             win32TypeText("4");
                             win32KeyPress(VK_TAB);
                             win32TypeText("x12");
                             pressWithAlt('C'); // "Number of copies:"
                             win32TypeText("0");
                             win32KeyPress(VK_RETURN); // no copies: refused
                         },
                         [&](HWND dialog) {
                             EXPECT_EQ(windowText(GetDlgItem(dialog, edt1)), "4");
                             EXPECT_EQ(windowText(GetDlgItem(dialog, edt2)), "12") << "the letter is refused";
                             EXPECT_EQ(IsDlgButtonChecked(dialog, rad3), UINT(BST_CHECKED)) << "typing chose pages";
                             EXPECT_EQ(prompts(), (std::vector<std::string>{"Enter a number from 1 to 9999."}));
                             EXPECT_EQ(GetFocus(), GetDlgItem(dialog, edt3));
                             clickButton(dialog, edt3);
                             win32KeyPress(VK_END);
                             win32KeyPress(VK_BACK);
                             win32TypeText("37");
                             win32KeyPress(VK_RETURN);
                         }},
                        [&] { return PrintDlg(&pd); });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(pd.Flags & (PD_PAGENUMS | PD_SELECTION), DWORD(PD_PAGENUMS));
    EXPECT_EQ(pd.nFromPage, 4);
    EXPECT_EQ(pd.nToPage, 12);
    EXPECT_EQ(pd.nCopies, 37);
    GlobalFree(pd.hDevMode);
    GlobalFree(pd.hDevNames);
}

} // namespace
