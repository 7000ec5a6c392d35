// What the common-dialog tests share: a folder of sample files, the common-dialog hook
// and the message-box hook answered by the test, and the file list read back.
#pragma once

#include "../../user32/tests/control_fixture.h"

#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>
#include <win32/user_language.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../../kernel32/tests/stderr_capture.h"
#include "../../kernel32/tests/user_language_setting.h"
#include "../../user32/tests/text_fit.h"

namespace testwin {

class CommonDialogTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        unsetenv("BUSPLAN_COMDLG_ANSWER");
        char current[MAX_PATH] = {};
        GetCurrentDirectory(sizeof current, current);
        savedFolder_ = current;
        folder = std::filesystem::path(testing::TempDir()) / ("comdlg-" + std::to_string(getpid()) + "-" +
                                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "Sub");
        std::filesystem::create_directories(folder / "Zeta");
        for (const char* name : {"alpha.txt", "beta.txt", "gamma.abc", ".secret", "Sub/inner.txt"}) write(name);
        hooked() = nullptr;
        answers().clear();
        prompts().clear();
        win32SetCommonDialogHook([](HWND dialog, UINT kind, void* request) {
            if (hooked()) hooked()(dialog, kind, request);
        });
        win32SetMessageBoxHook([](HWND, LPCSTR text, LPCSTR, UINT) {
            prompts().push_back(text);
            if (answers().empty()) return IDNO;
            int a = answers().front();
            answers().pop_front();
            return a;
        });
    }
    void TearDown() override {
        win32SetCommonDialogHook(nullptr);
        win32SetMessageBoxHook(nullptr);
        SetCurrentDirectory(savedFolder_.c_str());
        std::filesystem::remove_all(folder);
        ControlTest::TearDown();
    }
    void write(const std::string& name) {
        FILE* f = std::fopen((folder / name).c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("x", f);
        std::fclose(f);
    }
    // The hook: called once the dialog waits, with the dialog.
    static std::function<void(HWND, UINT, void*)>& hooked() {
        static std::function<void(HWND, UINT, void*)> f;
        return f;
    }
    static std::deque<int>& answers() {
        static std::deque<int> a;
        return a;
    }
    static std::vector<std::string>& prompts() {
        static std::vector<std::string> p;
        return p;
    }
    // The names the file list shows, in order.
    static std::vector<std::string> listed(HWND dialog) {
        std::vector<std::string> out;
        HWND list = GetDlgItem(dialog, lst1);
        int count = int(SendMessage(list, LVM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[MAX_PATH] = {};
            LVITEM item{};
            item.pszText = text;
            item.cchTextMax = sizeof text;
            SendMessage(list, LVM_GETITEMTEXT, WPARAM(i), reinterpret_cast<LPARAM>(&item));
            out.push_back(text);
        }
        return out;
    }
    static void command(HWND dialog, int id, WORD code = BN_CLICKED) {
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
    }
    // An OPENFILENAME over `buffer` in the sample folder.
    OPENFILENAME request(char* buffer, DWORD size, const char* filter = "Text (*.txt)\0*.txt\0All files\0*.*\0") {
        OPENFILENAME ofn{};
        ofn.lStructSize = sizeof ofn;
        ofn.hwndOwner = parent;
        ofn.lpstrFilter = filter;
        ofn.nFilterIndex = 1;
        ofn.lpstrFile = buffer;
        ofn.nMaxFile = size;
        initialDir_ = folder.string();
        ofn.lpstrInitialDir = initialDir_.c_str();
        return ofn;
    }
    std::string path(const std::string& name) const { return (folder / name).string(); }
    std::filesystem::path folder;
    StderrCapture quiet_;
    // The dialogs speak the user's language: the tests choose it, not the host running them.
    UserLanguageSetting language_{"C"};

private:
    std::string savedFolder_, initialDir_;
};

// The dialogs driven through the input driver while their modal loop waits.
class DrivenDialogTest : public CommonDialogTest {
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

} // namespace testwin
