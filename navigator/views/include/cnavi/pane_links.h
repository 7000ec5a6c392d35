// What the navigator's panes (the hierarchy, main, description and information views) ask
// of the windows around them. The frame that holds the panes and the navigator window
// above it are built on these views, so they implement these interfaces and the panes find
// them by walking up their parents; without them every question has its "none" answer and
// the panes act alone (tests stand small windows in for them).
#pragma once

#include <afxwin.h>

class CConfigur;

namespace cnavi {

class CMainView;
class CHierView;

// The frame of the four panes.
class INavigatorFrame {
public:
    virtual ~INavigatorFrame();
    // The session's settings; null before the frame has them.
    virtual CConfigur* GetSettings() = 0;
    // The panes of the frame; null while a pane does not exist.
    virtual CMainView* GetMainView() = 0;
    virtual CHierView* GetHierView() = 0;
};

// The navigator window: its toolbar, its exit and the sending of results to the client.
class INavigatorWindowLink {
public:
    virtual ~INavigatorWindowLink();
    // The result commands of the toolbar and menu (40025, 1011, 40024, 1010, 1007, 40282).
    virtual void EnableResultCommands(BOOL enable) = 0;
    // One command of the toolbar and menu.
    virtual void EnableCommand(UINT id, BOOL enable) = 0;
    // The favourites commands: delete 40279, rename 40276, new 40277.
    virtual void SetToolbarControls(BOOL canDelete, BOOL canRename, BOOL canAdd) = 0;
    // Ends the window as its exit command does.
    virtual void Exit() = 0;
    // Publishes the result at `index` of the result list (-1 the last) to the client.
    virtual void SendResultToClient(int index) = 0;
    // The toolbar's search and part-number combos: put a text in (focus, whole text
    // selected), empty the search text, add to their histories.
    virtual void SetSearchText(LPCSTR text) = 0;
    virtual void SetPartNumberText(LPCSTR text) = 0;
    virtual void ClearSearchText() = 0;
    virtual void AddSearchHistory(LPCSTR text) = 0;
    virtual void AddPartNumberHistory() = 0;
};

// The nearest window above `pane` (the pane itself excluded) that offers the interface;
// null when none does.
INavigatorFrame* FrameOf(const CWnd* pane);
INavigatorWindowLink* WindowLinkOf(const CWnd* pane);

} // namespace cnavi
