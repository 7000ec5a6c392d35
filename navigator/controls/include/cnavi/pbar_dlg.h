// The navigator's progress gauge and modeless progress window: the component library's
// progress bar and dialog (same fields, defaults, drawing, 16-bit range, controls 97 and
// 99, template "PBARDLG") under the navigator's names. The dialog also drives the two
// operations of a progress gauge that the line indexes of the navigator outputs take.
#pragma once

#include <afxwin.h>

#include <widgetry/progress.h>
#include <widgetry/widgetry_state.h>

#include "cnavi/nav_utils.h"

namespace cnavi {

class CPBarCtrl : public CProgressBar {
public:
    CPBarCtrl() = default;
};

// Initialises the component library in the current module context before a base that
// needs its resources is made (its dialog template "PBARDLG" is found through it); the
// first call in a context makes the state, later ones find it.
struct WidgetryInitialised {
    WidgetryInitialised() { InitWidgetryDll(); }
};

class CPBarDlg : private WidgetryInitialised, public CProgressDlg, public IProgressGauge {
public:
    // Made at once, modeless, with that parent.
    explicit CPBarDlg(CWnd* parent);

    // Forwarded to the gauge: the low 16 bits of the range and both colours.
    void SetRange(int range, COLORREF barColour, COLORREF secondColour) override;
    // A format, when given, becomes the gauge's; the gauge is repainted at once.
    void SetPos(int position, LPCSTR format) override;
    using CProgressDlg::SetPos;

    // The gauge is the progress dialog's own bar, which the navigator's gauge only names.
    CProgressBar& GetGauge() { return m_bar; }
};

} // namespace cnavi
