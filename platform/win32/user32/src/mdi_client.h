// The "MDIClient" window's state and the pieces its procedure, DefFrameProc and
// DefMDIChildProc share: activation, the window menu, the maximised child's items on the
// frame's menu bar and caption, and the arrangement of the children.
#pragma once

#include "controls.h"

#include <string>
#include <vector>

namespace user32 {

constexpr const char* kMdiClientClassName = "MDIClient";

struct MdiClientState : ControlState {
    HWND client = nullptr, frame = nullptr;
    HMENU windowMenu = nullptr; // the popup that lists the children
    UINT firstChildId = 0;
    std::vector<HWND> children; // children[i] has the id firstChildId + i
    HWND active = nullptr;
    HWND maximized = nullptr;   // the child whose system menu and buttons are on the bar
    HMENU barWithItems = nullptr; // the frame menu that holds them
    std::string frameText;      // the frame's caption without the maximised child's title
    // What the window menu shows now: the menu, its items' ids and the separator's place.
    HMENU listedIn = nullptr;
    std::vector<UINT> listedIds;
    int listedSeparator = -1;
    bool destroying = false; // the client goes: its children go without activations
    DWORD scrollBars = 0;    // WS_HSCROLL and WS_VSCROLL the client was made with
    bool scrolling = false;  // the scroll bars are being set: their changes tell nothing new
};

// The window menu lists nine children; with more, "More Windows..." takes the id after the
// ninth's and opens the list of all of them.
constexpr size_t kListedChildren = 9;

void registerMdiClientClass();
// The state of an "MDIClient" window; null for other windows.
MdiClientState* mdiClientState(HWND client);
// The state of the client an MDI child belongs to; null for other windows.
MdiClientState* mdiStateOfChild(HWND child);
bool isMdiChildOf(const MdiClientState& s, HWND window);
// The children in z-order (topmost first) that can be activated or arranged: shown ones,
// and enabled ones unless `withDisabled`.
std::vector<HWND> mdiChildrenInZOrder(const MdiClientState& s, bool withDisabled);

// Activation (mdi_client.cpp): the old child hears WM_NCACTIVATE and WM_MDIACTIVATE first,
// then the new one, which comes to the top and takes the focus when the frame is active.
void mdiActivate(MdiClientState& s, HWND child);
// A child going away: activation passes on, the ids close up, the menus follow.
void mdiForgetChild(MdiClientState& s, HWND child);

// Menus and caption (mdi_menus.cpp).
void refreshWindowMenu(MdiClientState& s);
void removeWindowList(MdiClientState& s);
void showMaximizedItems(MdiClientState& s, HWND child);
void removeMaximizedItems(MdiClientState& s);
// WM_MDISETMENU: a NULL menu keeps the current one; answers the frame's menu before.
HMENU setMdiMenus(MdiClientState& s, HMENU frameMenu, HMENU windowMenu);
// The frame's caption: its own text, and " - [child]" while a child is maximised.
void updateFrameCaption(MdiClientState& s);

// "More Windows..." (mdi_more_windows.cpp): the list of every shown child in a modal
// dialog owned by the frame; answers the child chosen, or null.
HWND chooseFromAllChildren(MdiClientState& s);
// The active child is always one of the nine listed: a child activated beyond them swaps
// places (and ids) with the ninth listed one.
void keepActiveListed(MdiClientState& s);

// Scroll bars (mdi_scroll.cpp): with WS_HSCROLL/WS_VSCROLL the client shows a bar while
// children reach past its area on that side (none while a child is maximised); scrolling
// moves the children.
void updateMdiScrollBars(MdiClientState& s);
void scrollMdiChildren(MdiClientState& s, int bar, WORD code, int thumb);

// Arrangement (mdi_arrange.cpp).
// Where the n-th child goes when it is made without a place or size (CW_USEDEFAULT).
RECT mdiDefaultPlace(const MdiClientState& s, int n);
// The window rectangle of a maximised child: its client area covers the client's.
RECT mdiMaximizedRect(const MdiClientState& s, HWND child);
BOOL mdiTile(MdiClientState& s, UINT how);
BOOL mdiCascade(MdiClientState& s, UINT how);
// Minimised children in rows along the client's bottom edge; answers the rows used.
int mdiArrangeIcons(MdiClientState& s);

} // namespace user32
