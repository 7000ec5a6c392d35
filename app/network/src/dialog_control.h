// A dialog's child control seen as its own class for the length of a call. The class
// library hands back plain window objects for child controls; using one of them as a list
// box or a slider would call members on an object of another class. This wrapper attaches
// a control object of the right class to the child window, or takes the object the window
// already has when it is of that class, and lets go of the window when it ends.
#pragma once

#include <afxwin.h>

namespace network {

template <class Control>
class ControleDialogue {
public:
    ControleDialogue(const CWnd& parent, int id) {
        HWND child = parent.m_hWnd ? ::GetDlgItem(parent.m_hWnd, id) : nullptr;
        if (!child) return;
        if (CWnd* own = CWnd::FromHandlePermanent(child)) {
            m_pControle = dynamic_cast<Control*>(own);
            return;
        }
        if (m_controle.Attach(child)) m_pControle = &m_controle;
    }
    ~ControleDialogue() {
        if (m_pControle == &m_controle) m_controle.Detach();
    }
    ControleDialogue(const ControleDialogue&) = delete;
    ControleDialogue& operator=(const ControleDialogue&) = delete;

    // The control, or null when the dialog has no such child (or one of another class).
    Control* get() const { return m_pControle; }

private:
    Control m_controle;
    Control* m_pControle = nullptr;
};

}  // namespace network
