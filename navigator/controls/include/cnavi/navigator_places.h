// What the navigator window offers the dialogs and controls beneath it. The window (the
// main window of a session, built above these libraries) implements it whole; the dialogs
// find it on the settings' owner window or through the session's window and ask it, never
// linking upward. A dialog without such a window (a session with none) does without.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

class CConfigur;

namespace cnavi {

class INavigatorPlaces {
public:
    virtual ~INavigatorPlaces();
    // Shows a place of the hierarchy (a name and a 16-bit number) in the hierarchy view.
    virtual void ShowHierarchyPlace(LPCSTR name, WORD number) = 0;
    // Recounts the results and shows the totals in the status bar.
    virtual void UpdateStatusTotals() = 0;
    // Forgets the chosen context and hides the context panel.
    virtual void ClearContext() = 0;
    // The main view turns the part number of the brand into a result: kind, modify flag and
    // the position of the result it replaces (-1 appends). 1 when a result was validated.
    virtual BOOL AddReference(LPCSTR brandCode, LPCSTR partNumber, int kind, BOOL modify, int index) = 0;
    // The texts and mode flags of the hierarchy view's navigation-mode combo box, in its
    // order; their number.
    virtual int GetNavigationModes(CStringArray& texts, CDWordArray& modes) = 0;
    // The main window, which takes the window's commands (40278 opens the context dialog).
    virtual CWnd* GetMainWindow() = 0;
};

// The navigator window of the settings' session (the window registered for its session
// number), or null when the session has none or its window offers nothing.
INavigatorPlaces* SessionNavigatorPlaces(const CConfigur& settings);

} // namespace cnavi
