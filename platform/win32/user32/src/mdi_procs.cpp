// The default procedures of an MDI frame and of its children, and the keyboard's MDI
// system commands (Ctrl+F4, Ctrl+F6).
#include "mdi_client.h"

namespace user32 {
namespace {

// DefMDIChildProc's WM_SIZE: the maximised child's items go on the frame's bar and its
// title into the frame's caption; only one child is maximised at a time.
void childSized(MdiClientState& s, HWND child, WPARAM kind) {
    if (kind == SIZE_MAXIMIZED) {
        if (s.maximized == child) return;
        if (HWND other = s.maximized) {
            removeMaximizedItems(s);
            s.maximized = nullptr;
            ShowWindow(other, SW_RESTORE);
        }
        s.maximized = child;
        showMaximizedItems(s, child);
        updateFrameCaption(s);
        return;
    }
    if (s.maximized == child) {
        removeMaximizedItems(s);
        s.maximized = nullptr;
        updateFrameCaption(s);
    }
    if (kind == SIZE_MINIMIZED) mdiArrangeIcons(s);
}

LRESULT childSysCommand(MdiClientState& s, HWND child, WPARAM command, LPARAM lParam) {
    switch (command & 0xFFF0) {
    case SC_NEXTWINDOW: SendMessage(s.client, WM_MDINEXT, 0, 0); return 0;
    case SC_PREVWINDOW: SendMessage(s.client, WM_MDINEXT, 0, 1); return 0;
    case SC_MAXIMIZE:
        SendMessage(s.client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(child), 0);
        return 0;
    case SC_KEYMENU: case SC_MOUSEMENU:
        // The maximised child's menu is the frame's.
        if (s.maximized == child) return SendMessage(s.frame, WM_SYSCOMMAND, command, lParam);
        break;
    }
    return DefWindowProc(child, WM_SYSCOMMAND, command, lParam);
}

// A child chosen from the window menu or its "Select Window" dialog.
void activateFromMenu(MdiClientState& s, HWND child) {
    if (IsIconic(child)) SendMessage(s.client, WM_MDIRESTORE, reinterpret_cast<WPARAM>(child), 0);
    SendMessage(s.client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
}

} // namespace
} // namespace user32

using namespace user32;

LRESULT WINAPI DefFrameProc(HWND window, HWND mdiClient, UINT message, WPARAM wParam, LPARAM lParam) {
    MdiClientState* s = mdiClientState(mdiClient);
    if (!s) return DefWindowProc(window, message, wParam, lParam);
    switch (message) {
    case WM_COMMAND: {
        UINT id = LOWORD(wParam);
        if (id == s->firstChildId + kListedChildren && s->listedIds.size() > kListedChildren && lParam == 0) {
            if (HWND chosen = chooseFromAllChildren(*s)) activateFromMenu(*s, chosen);
            return 0;
        }
        if (id >= s->firstChildId && id - s->firstChildId < s->children.size() && lParam == 0) {
            activateFromMenu(*s, s->children[id - s->firstChildId]);
            return 0;
        }
        // The maximised child's system menu and buttons sit on the frame's bar.
        if (id >= 0xF000 && s->maximized && lParam == 0)
            return SendMessage(s->maximized, WM_SYSCOMMAND, id, 0);
        break;
    }
    case WM_NCACTIVATE:
        if (s->active) SendMessage(s->active, WM_NCACTIVATE, wParam, lParam);
        break;
    case WM_SETFOCUS:
        SetFocus(mdiClient);
        return 0;
    case WM_SIZE:
        MoveWindow(mdiClient, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    case WM_SETTEXT:
        s->frameText = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
        updateFrameCaption(*s);
        return TRUE;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

LRESULT WINAPI DefMDIChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MdiClientState* s = mdiStateOfChild(window);
    if (!s) return DefWindowProc(window, message, wParam, lParam);
    switch (message) {
    case WM_CLOSE:
        SendMessage(s->client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
        return 0;
    case WM_SETFOCUS:
        if (s->active != window) mdiActivate(*s, window);
        break;
    case WM_CHILDACTIVATE:
        mdiActivate(*s, window);
        return 0;
    case WM_SYSCOMMAND: return childSysCommand(*s, window, wParam, lParam);
    case WM_GETMINMAXINFO: {
        LRESULT r = DefWindowProc(window, message, wParam, lParam);
        if (auto* info = reinterpret_cast<MINMAXINFO*>(lParam)) {
            RECT max = mdiMaximizedRect(*s, window);
            info->ptMaxPosition = POINT{max.left, max.top};
            info->ptMaxSize = POINT{max.right - max.left, max.bottom - max.top};
        }
        return r;
    }
    case WM_SIZE:
        childSized(*s, window, wParam);
        break;
    case WM_WINDOWPOSCHANGED: {
        // Moved, sized, shown or hidden: the client's scroll bars follow.
        LRESULT r = DefWindowProc(window, message, wParam, lParam);
        updateMdiScrollBars(*s);
        return r;
    }
    case WM_SETTEXT: {
        LRESULT r = DefWindowProc(window, message, wParam, lParam);
        refreshWindowMenu(*s);
        if (s->maximized == window) updateFrameCaption(*s);
        return r;
    }
    }
    return DefWindowProc(window, message, wParam, lParam);
}

BOOL WINAPI TranslateMDISysAccel(HWND mdiClient, LPMSG msg) {
    MdiClientState* s = mdiClientState(mdiClient);
    if (!s || !msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    if (!s->active || !IsWindowEnabled(s->active)) return FALSE;
    if (GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0) return FALSE;
    UINT command = 0;
    switch (msg->wParam) {
    case VK_F6: case VK_TAB: command = GetKeyState(VK_SHIFT) < 0 ? SC_PREVWINDOW : SC_NEXTWINDOW; break;
    case VK_F4: command = SC_CLOSE; break;
    default: return FALSE;
    }
    SendMessage(s->active, WM_SYSCOMMAND, command, MAKELPARAM(msg->wParam, 0));
    return TRUE;
}
