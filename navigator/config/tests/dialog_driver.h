// Drives the configurator's modal dialogs from the idle hook: at each idle moment of the
// innermost modal loop the next step acts on the active dialog. Steps post their commands,
// so a dialog that opens another one inside its handler runs its own loop in turn. When the
// steps run out while a dialog is still open, it is cancelled and the driver says so.
#pragma once

#include <gtest/gtest.h>

#include <afxwin.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

class DialogDriver {
public:
    using Step = std::function<void(HWND dialog)>;

    explicit DialogDriver(std::deque<Step> steps) : steps_(std::move(steps))
    {
        previous_ = win32SetIdleHook(&DialogDriver::idle, this);
    }
    ~DialogDriver() { win32SetIdleHook(previous_, nullptr); }
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    size_t remaining() const { return steps_.size(); }
    // Dialogs cancelled because no step was left for them.
    int overrun() const { return overrun_; }

    // A step that presses a button (or a toolbar command) of the active dialog.
    static Step press(int id)
    {
        return [id](HWND dialog) { ::PostMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); };
    }

private:
    static void idle(void* context)
    {
        auto* self = static_cast<DialogDriver*>(context);
        HWND dialog = ::GetActiveWindow();
        if (dialog == nullptr) return;
        if (self->steps_.empty()) {
            ++self->overrun_;
            ::EndDialog(dialog, IDCANCEL);
            return;
        }
        Step step = std::move(self->steps_.front());
        self->steps_.pop_front();
        step(dialog);
    }

    std::deque<Step> steps_;
    Win32IdleHook previous_ = nullptr;
    int overrun_ = 0;
};

// A control's rectangle in its dialog's client coordinates.
inline CRect ClientRectOf(HWND dialog, int id)
{
    CRect r;
    ::GetWindowRect(::GetDlgItem(dialog, id), &r);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// A shown control of a dialog, named for messages, with its rectangle in the dialog's
// client coordinates.
struct ShownControl {
    std::string name;
    CRect rect;
};

// The dialog's visible children (not their own children).
inline std::vector<ShownControl> ShownControls(HWND dialog)
{
    std::vector<ShownControl> shown;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(child)) continue;
        char className[64] = {}, text[64] = {};
        ::GetClassName(child, className, sizeof className);
        ::GetWindowText(child, text, sizeof text);
        CRect r;
        ::GetWindowRect(child, &r);
        ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        shown.push_back({std::string(className) + " " + std::to_string(::GetDlgCtrlID(child)) + " \"" + text + "\"", r});
    }
    return shown;
}

// Every shown control of the dialog lies whole inside its client area.
inline void ExpectEveryControlInside(HWND dialog)
{
    CRect client;
    ::GetClientRect(dialog, &client);
    for (const ShownControl& c : ShownControls(dialog)) {
        CRect inside;
        inside.IntersectRect(&c.rect, &client);
        EXPECT_TRUE(inside == c.rect) << c.name << " at (" << c.rect.left << ", " << c.rect.top << ", " << c.rect.right
                                      << ", " << c.rect.bottom << ") is cut by the dialog's edge (client "
                                      << client.Width() << " by " << client.Height() << ")";
    }
}

// The navigator's templates for the life of the object: the English satellite library, or
// the one named.
class NavigatorResources {
public:
    explicit NavigatorResources(const char* library = NAVRES32_LIBRARY) : library_(::LoadLibrary(library))
    {
        previous_ = AfxGetResourceHandle();
        AfxSetResourceHandle(library_);
    }
    ~NavigatorResources()
    {
        AfxSetResourceHandle(previous_);
        if (library_ != nullptr) ::FreeLibrary(library_);
    }
    HINSTANCE handle() const { return library_; }

private:
    HINSTANCE library_;
    HINSTANCE previous_ = nullptr;
};
