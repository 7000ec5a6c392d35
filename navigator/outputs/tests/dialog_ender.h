// Ends the dialogs a run opens, for tests and fuzz targets that drive modal dialogs.
#pragma once

#include <afxwin.h>

#include <algorithm>
#include <cstring>
#include <vector>

// Ends the thread's open dialogs at each idle moment, in turn with the given answers (the
// last one repeated); dialogs that never took the focus are found as well, and so are
// message boxes (dialogs of the system's class with no class-library object).
class DialogEnder {
public:
    explicit DialogEnder(std::vector<INT_PTR> answers) : answers_(std::move(answers))
    {
        previous_ = win32SetIdleHook(&DialogEnder::idle, this);
    }
    ~DialogEnder() { win32SetIdleHook(previous_, nullptr); }
    DialogEnder(const DialogEnder&) = delete;
    DialogEnder& operator=(const DialogEnder&) = delete;

    int Ended() const { return ended_; }

private:
    static BOOL CALLBACK endOne(HWND window, LPARAM context)
    {
        auto* self = reinterpret_cast<DialogEnder*>(context);
        if (!::IsWindowVisible(window)) return TRUE;
        const size_t turn = std::min(size_t(self->ended_), self->answers_.size() - 1);
        if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(window))) {
            dialog->EndDialog(int(self->answers_[turn]));
        } else {
            char name[16] = {};
            ::GetClassName(window, name, int(sizeof name));
            if (std::strcmp(name, "#32770") != 0 || CWnd::FromHandlePermanent(window) != nullptr) return TRUE;
            ::EndDialog(window, self->answers_[turn]);
        }
        ++self->ended_;
        return FALSE;
    }
    static void idle(void* context) { ::EnumThreadWindows(::GetCurrentThreadId(), &DialogEnder::endOne, LPARAM(context)); }

    std::vector<INT_PTR> answers_;
    int ended_ = 0;
    Win32IdleHook previous_ = nullptr;
};
