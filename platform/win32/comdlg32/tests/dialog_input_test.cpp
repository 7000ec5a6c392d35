// The common dialogs driven as a person drives them, through the input driver while their
// modal loop waits: names typed, folders opened by Enter and by double clicks, a print
// range clicked.
#include "comdlg_fixture.h"

using namespace testwin;

namespace {

class DialogInputTest : public CommonDialogTest {
protected:
    // Runs `show` with `steps` played one at a time whenever the dialog's loop waits; a
    // dialog still open after the last step is cancelled.
    template <typename Show>
    auto drive(std::vector<std::function<void(HWND)>> steps, Show show) {
        struct Script {
            std::vector<std::function<void(HWND)>> steps;
            size_t next = 0;
        } script{std::move(steps)};
        win32SetIdleHook([](void* p) {
            auto* s = static_cast<Script*>(p);
            HWND dialog = FindWindow("#32770", nullptr); // the dialog on top
            if (s->next < s->steps.size()) s->steps[s->next++](dialog);
            else PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        }, &script);
        auto result = show();
        win32SetIdleHook(nullptr, nullptr);
        EXPECT_EQ(script.next, script.steps.size()) << "every step ran";
        return result;
    }
    POINT centre(HWND control, RECT r) {
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ClientToScreen(control, &p);
        return p;
    }
    RECT itemRect(HWND dialog, int item, int part = LVIR_BOUNDS) {
        RECT r{};
        r.left = part;
        SendDlgItemMessage(dialog, lst1, LVM_GETITEMRECT, WPARAM(item), reinterpret_cast<LPARAM>(&r));
        return r;
    }
    void clickItem(HWND dialog, int item, bool twice = false) {
        POINT p = centre(GetDlgItem(dialog, lst1), itemRect(dialog, item, LVIR_LABEL));
        win32MouseClick(Win32MouseButton::Left, p.x, p.y);
        if (twice) win32MouseClick(Win32MouseButton::Left, p.x, p.y);
    }
    void clickButton(HWND dialog, int id) {
        RECT r;
        GetClientRect(GetDlgItem(dialog, id), &r);
        POINT p = centre(GetDlgItem(dialog, id), r);
        win32MouseClick(Win32MouseButton::Left, p.x, p.y);
    }
};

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

} // namespace
