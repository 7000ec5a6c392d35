// What a model UI builds inside the caller's windows: a characteristic area, a row of
// pictures or a component. Each reads the model afresh when it is refreshed.
#pragma once

#include <afxwin.h>
#include <afxcmn.h>

namespace modgui {

class CModelUi;

class CUiPart {
public:
    virtual ~CUiPart() = default;
    // Reads the model again and shows it.
    virtual void Refresh() = 0;
    virtual void Move(const CRect& rect) = 0;
    virtual void Enable(bool enable) = 0;
    // The part's rectangle in its window's client coordinates; empty when it has none.
    virtual CRect Bounds() const = 0;
};

// Control ids handed out from a part's first id, one per control made.
class ControlIds {
public:
    explicit ControlIds(UINT first) : next_(first) {}
    UINT take() { return next_++; }

private:
    UINT next_;
};

// An edit or a list sunken into its window (the client edge), as the controls of the
// dialogs' own templates are.
inline BOOL createSunken(CWnd& control, LPCTSTR className, DWORD style, CWnd* parent, UINT id)
{
    return control.CreateEx(WS_EX_CLIENTEDGE, className, "", style & ~WS_BORDER, CRect(0, 0, 1, 1), parent, id);
}

// The window of a caller's handle, as a CWnd (temporary when the caller's is not ours).
inline CWnd* windowOf(HWND hwnd) { return hwnd && ::IsWindow(hwnd) ? CWnd::FromHandle(hwnd) : nullptr; }

} // namespace modgui
