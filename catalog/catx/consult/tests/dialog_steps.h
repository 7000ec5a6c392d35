// Drives a modal dialog in the tests: at each idle moment of its modal loop the next step
// runs; a step that closes the dialog does it through the input driver or a posted command.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <string>

namespace consulttest {

class DialogSteps {
public:
    using Step = std::function<void()>;

    explicit DialogSteps(std::deque<Step> steps) : steps_(std::move(steps)) { previous_ = win32SetIdleHook(idle, this); }
    ~DialogSteps() { win32SetIdleHook(previous_, nullptr); }
    DialogSteps(const DialogSteps&) = delete;
    DialogSteps& operator=(const DialogSteps&) = delete;

    size_t remaining() const { return steps_.size(); }

    static std::string text(HWND window, int id = 0)
    {
        char buffer[2048] = {};
        if (id == 0)
            GetWindowText(window, buffer, sizeof buffer);
        else
            GetDlgItemText(window, id, buffer, sizeof buffer);
        return buffer;
    }
    // A click at the middle of a window, through the input driver. The modal loop delivers
    // it: a step never pumps messages itself, or the loop would miss the end of the dialog.
    static void click(HWND control)
    {
        RECT r;
        GetWindowRect(control, &r);
        win32AdvanceClock(1000); // never a double click with the click before
        win32MouseClick(Win32MouseButton::Left, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    static void click(HWND window, int id) { click(GetDlgItem(window, id)); }

private:
    static void idle(void* context)
    {
        auto* self = static_cast<DialogSteps*>(context);
        if (self->steps_.empty() || self->busy_) return;
        self->busy_ = true;
        Step step = std::move(self->steps_.front());
        self->steps_.pop_front();
        step();
        self->busy_ = false;
    }

    std::deque<Step> steps_;
    Win32IdleHook previous_ = nullptr;
    bool busy_ = false;
};

} // namespace consulttest
