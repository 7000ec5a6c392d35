// Runs the library's modal dialogs in the tests: at each idle moment of a modal loop the
// next step sees the active dialog and acts on it (types, clicks, reads); the step that
// closes the dialog is the last one of it.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <string>

namespace infoformtest {

class DialogRunner {
public:
    using Step = std::function<void(HWND dialog)>;

    explicit DialogRunner(std::deque<Step> steps) : steps_(std::move(steps))
    {
        previous_ = win32SetIdleHook(idle, this);
    }
    ~DialogRunner() { win32SetIdleHook(previous_, nullptr); }
    DialogRunner(const DialogRunner&) = delete;
    DialogRunner& operator=(const DialogRunner&) = delete;

    size_t remaining() const { return steps_.size(); }

    static std::string text(HWND dialog, int id)
    {
        char buffer[1024] = {};
        GetDlgItemText(dialog, id, buffer, sizeof buffer);
        return buffer;
    }
    static bool enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }
    static bool visible(HWND dialog, int id) { return IsWindowVisible(GetDlgItem(dialog, id)) != FALSE; }
    // A button pressed at once (its command sent), for steps that go on in the same dialog.
    static void press(HWND dialog, int id)
    {
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
    }
    // A click on a button through the input driver, as a person would; it arrives once the
    // step has returned.
    static void click(HWND dialog, int id)
    {
        RECT r;
        GetWindowRect(GetDlgItem(dialog, id), &r);
        win32MouseClick(Win32MouseButton::Left, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

private:
    static void idle(void* context)
    {
        auto* self = static_cast<DialogRunner*>(context);
        HWND dialog = GetActiveWindow();
        if (self->steps_.empty() || dialog == nullptr || self->busy_) return;
        self->busy_ = true;
        Step step = std::move(self->steps_.front());
        self->steps_.pop_front();
        step(dialog);
        self->busy_ = false;
    }

    std::deque<Step> steps_;
    Win32IdleHook previous_ = nullptr;
    bool busy_ = false;
};

} // namespace infoformtest
