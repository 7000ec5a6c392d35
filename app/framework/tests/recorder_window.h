// A small window of the tests that notes, in one shared log, every drag and selection
// message it receives ("name message code") and answers as scripted: the drop effect it
// writes on "#DragEnter", "#DragMove" and "#DragDone".
#pragma once

#include "afxwin.h"

#include "framework/drag_drop.h"
#include "framework/selection.h"

#include <functional>
#include <string>
#include <vector>

namespace frameworktest {

class CFenetreTemoin : public CWnd {
public:
    CFenetreTemoin(std::vector<std::string>& log, const char* name) : m_log(log), m_name(name) {}

    BOOL Creer(CWnd* parent, const RECT& rect) {
        return CreateEx(0, AfxRegisterWndClass(0), m_name.c_str(), WS_CHILD | WS_VISIBLE, rect, parent, 0);
    }
    // The drop effect written on enter and move (-1: left as it is), and on the first
    // "#DragDone" (-1: left as it is).
    short m_nEffetEntree = -1;
    short m_nEffetFin = -1;
    std::function<void(WPARAM, LPARAM)> m_surInterrogation;

protected:
    LRESULT noter(const char* message, WPARAM wParam) {
        m_log.push_back(m_name + " " + message + " " + std::to_string(wParam));
        return kMessageTraite;
    }
    LRESULT OnDragEnter(WPARAM w, LPARAM l) { return repondre("enter", w, l, m_nEffetEntree); }
    LRESULT OnDragMove(WPARAM w, LPARAM l) { return repondre("move", w, l, m_nEffetEntree); }
    LRESULT OnDragLeave(WPARAM w, LPARAM) { return noter("leave", w); }
    LRESULT OnDragDone(WPARAM w, LPARAM l) { return repondre("done", w, l, w == 0 ? m_nEffetFin : -1); }
    LRESULT OnSelectionChange(WPARAM w, LPARAM) { return noter("change", w); }
    LRESULT OnSelectionInterroge(WPARAM w, LPARAM l) {
        if (m_surInterrogation) m_surInterrogation(w, l);
        return noter("query", w);
    }
    LRESULT repondre(const char* message, WPARAM w, LPARAM l, short effet) {
        auto* glisse = reinterpret_cast<CDragData*>(l);
        m_log.push_back(m_name + " " + message + " " + std::to_string(w) + " effect " +
                        std::to_string(glisse ? glisse->GetDropEffect() : -1));
        if (glisse && effet >= 0) glisse->SetDropEffect(effet);
        return kMessageTraite;
    }
    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

} // namespace frameworktest
