// Runs a modal dialog and, once it waits for input, one step of the test on it; the dialog
// is then cancelled unless the step ended it.
#pragma once

#include <afxwin.h>

#include <functional>

class ModalStep {
public:
    // Runs `dialog` modally; answers its result. `step` runs once, at the first idle moment.
    static INT_PTR Run(CDialog& dialog, std::function<void()> step)
    {
        ModalStep self{dialog, std::move(step)};
        Win32IdleHook previous = win32SetIdleHook(&ModalStep::idle, &self);
        const INT_PTR answer = dialog.DoModal();
        win32SetIdleHook(previous, nullptr);
        self.ran = self.ran || !self.step;
        return self.ran ? answer : -2;
    }
    // Called by a step that ends the dialog itself.
    static void Ended() { ended() = true; }

private:
    ModalStep(CDialog& d, std::function<void()> s) : dialog(d), step(std::move(s)) {}
    static bool& ended()
    {
        static bool flag = false;
        return flag;
    }
    static void idle(void* context)
    {
        auto* self = static_cast<ModalStep*>(context);
        if (self->ran || self->dialog.GetSafeHwnd() == nullptr) return;
        self->ran = true;
        ended() = false;
        self->step();
        if (!ended() && self->dialog.GetSafeHwnd() != nullptr) self->dialog.EndDialog(IDCANCEL);
    }

    CDialog& dialog;
    std::function<void()> step;
    bool ran = false;
};
