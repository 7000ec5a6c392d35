// Drives the library's dialogs in the tests: at each idle moment of a modal loop the next
// step acts on the active window (the file dialog's frame, or a dialog of the library);
// a step that closes its dialog does it through the input driver or the common-dialog
// answer, so the loop ends after the step has returned.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <string>

namespace xtratest {

class DialogSteps {
public:
    using Step = std::function<void(HWND window)>;

    explicit DialogSteps(std::deque<Step> steps) : steps_(std::move(steps))
    {
        previous_ = win32SetIdleHook(idle, this);
    }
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
    static void press(HWND window, int id)
    {
        SendMessage(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(GetDlgItem(window, id)));
    }
    // A click at the middle of a window (a control), through the input driver.
    static void click(HWND control)
    {
        RECT r;
        GetWindowRect(control, &r);
        win32MouseClick(Win32MouseButton::Left, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    static void click(HWND window, int id) { click(GetDlgItem(window, id)); }
    // A click at a client point of a control.
    static void clickAt(HWND control, int x, int y)
    {
        POINT p{x, y};
        ClientToScreen(control, &p);
        win32MouseClick(Win32MouseButton::Left, p.x, p.y);
    }
    // The child window of a file dialog that holds the control `id` of its template.
    static HWND templateChild(HWND frame, int id)
    {
        for (HWND child = GetWindow(frame, GW_CHILD); child != NULL; child = GetWindow(child, GW_HWNDNEXT))
            if (GetDlgItem(child, id) != NULL) return child;
        return NULL;
    }

private:
    static void idle(void* context)
    {
        auto* self = static_cast<DialogSteps*>(context);
        HWND window = GetActiveWindow();
        if (self->steps_.empty() || window == nullptr || self->busy_) return;
        self->busy_ = true;
        Step step = std::move(self->steps_.front());
        self->steps_.pop_front();
        step(window);
        self->busy_ = false;
    }

    std::deque<Step> steps_;
    Win32IdleHook previous_ = nullptr;
    bool busy_ = false;
};

} // namespace xtratest
