// Drives the configurator's modal dialogs from the idle hook: at each idle moment of the
// innermost modal loop the next step acts on the active dialog. Steps post their commands,
// so a dialog that opens another one inside its handler runs its own loop in turn. When the
// steps run out while a dialog is still open, it is cancelled and the driver says so.
#pragma once

#include <afxwin.h>

#include <deque>
#include <functional>
#include <string>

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

// The navigator's templates for the life of the object.
class NavigatorResources {
public:
    NavigatorResources() : library_(::LoadLibrary(NAVRES32_LIBRARY))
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
