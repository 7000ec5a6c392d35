// Answers the engine's modal dialogs the way a person would: from the modal loop's idle
// moment, a click through the input driver on a button of the active dialog. Each answer
// is used once, in order; what the dialog showed is kept for the test.
#pragma once

#include <windows.h>

#include <deque>
#include <string>
#include <vector>

namespace dlgwatch_tests {

struct DialogSeen {
    std::string caption;
    std::vector<std::string> listed; // the first list box's lines
    RECT window{};
    LONG exStyle = 0;
};

class DialogDriver {
public:
    // `buttons`: the control ids to click, one per dialog that opens.
    explicit DialogDriver(std::deque<int> buttons) : buttons_(std::move(buttons))
    {
        self() = this;
        previous_ = win32SetIdleHook(idle, nullptr);
    }
    ~DialogDriver()
    {
        win32SetIdleHook(previous_, nullptr);
        self() = nullptr;
    }
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    std::vector<DialogSeen> seen;
    size_t remaining() const { return buttons_.size(); }

private:
    static DialogDriver*& self()
    {
        static DialogDriver* driver = nullptr;
        return driver;
    }
    static void idle(void*)
    {
        DialogDriver* d = self();
        HWND dialog = GetActiveWindow();
        if (!d || !dialog || d->buttons_.empty() || dialog == d->lastClicked_) return;
        HWND button = GetDlgItem(dialog, d->buttons_.front());
        if (!button) return;
        DialogSeen s;
        char text[256] = {};
        GetWindowText(dialog, text, sizeof text);
        s.caption = text;
        for (int listId : {100, 201})
            if (HWND list = GetDlgItem(dialog, listId)) {
                const LRESULT n = SendMessage(list, LB_GETCOUNT, 0, 0);
                for (LRESULT i = 0; i < n; ++i) {
                    SendMessage(list, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text));
                    s.listed.push_back(text);
                }
            }
        GetWindowRect(dialog, &s.window);
        s.exStyle = GetWindowLong(dialog, GWL_EXSTYLE);
        d->seen.push_back(s);
        d->buttons_.pop_front();
        d->lastClicked_ = dialog;
        RECT r;
        GetWindowRect(button, &r);
        win32MouseClick(Win32MouseButton::Left, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    std::deque<int> buttons_;
    HWND lastClicked_ = nullptr;
    Win32IdleHook previous_ = nullptr;
};

} // namespace dlgwatch_tests
