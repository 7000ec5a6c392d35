// Creating and destroying windows with the messages Windows sends, in its order:
//   create:  the thread's creation hook (WH_CBT), WM_GETMINMAXINFO (sizable and overlapped windows), WM_NCCREATE, WM_NCCALCSIZE,
//            WM_CREATE, WM_SIZE, WM_MOVE, WM_PARENTNOTIFY to the parent, then ShowWindow
//            when the style asked for WS_VISIBLE;
//   destroy: WM_PARENTNOTIFY, the window hidden, owned windows destroyed, WM_DESTROY to the
//            window and then its children (parent first), WM_NCDESTROY to the children and
//            then the window (children first); the handle dies after WM_NCDESTROY.
#include "window_manager.h"
#include "foreign_windows.h"
#include "broadcast_peers.h"

#include <algorithm>

#include "classes.h"
#include "dialog_state.h"
#include "window_handles.h"

namespace user32 {

Window::Window() = default;
Window::~Window() = default;

namespace {

int cascade = 0;

// Where CW_USEDEFAULT puts an overlapped window: a cascade down the screen.
void defaultPlacement(DWORD style, int& x, int& y, int& cx, int& cy) {
    if (style & WS_CHILD) {
        if (x == CW_USEDEFAULT) x = y = 0;
        if (cx == CW_USEDEFAULT) cx = cy = 0;
        return;
    }
    if (x == CW_USEDEFAULT) {
        int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
        x = y = step * (1 + cascade++ % 10);
    }
    if (cx == CW_USEDEFAULT) {
        cx = screenSize().cx * 3 / 4;
        cy = screenSize().cy * 3 / 4;
    }
}

bool wantsMinMaxInfo(DWORD style) { return (style & WS_THICKFRAME) || !(style & (WS_POPUP | WS_CHILD)); }

void notifyParentChain(Window* w, UINT event) {
    // The notice climbs from parent to parent while the one below wants it told.
    Window* child = w;
    while (isChild(child) && !(child->exStyle & WS_EX_NOPARENTNOTIFY) && child->parent && child->parent->parent) {
        Window* parent = child->parent;
        sendTo(parent, WM_PARENTNOTIFY, MAKEWPARAM(event, w->id), reinterpret_cast<LPARAM>(w->handle));
        child = parent;
    }
}

void releaseWindow(Window* w) {
    forgetWindowInInput(w);
    killWindowTimers(w);
    forgetCaret(w);
    destroyWindowMenus(w);
    dropPaintState(w);
    dropProperties(w);
    unlinkChild(w);
    removeWindowHandle(w->handle);
    if (w->thread) --w->thread->windows;
    w->destroyed = true;
    if (w->busy > 0) {
        State& s = state();
        std::lock_guard<std::mutex> guard(s.lock);
        s.zombies.emplace_back(w);
    } else {
        delete w;
    }
}

void sendDestroy(Window* w) {
    WindowHold hold(w);
    sendTo(w, WM_DESTROY, 0, 0);
    std::vector<Window*> children = w->children;
    for (Window* c : children) {
        if (c->destroyed || c->parent != w) continue;
        sendDestroy(c);
    }
}

void finalDestroy(Window* w) {
    WindowHold hold(w);
    while (!w->children.empty()) {
        Window* c = w->children.back();
        if (c->destroyed) { unlinkChild(c); continue; }
        finalDestroy(c);
    }
    sendTo(w, WM_NCDESTROY, 0, 0);
    releaseWindow(w);
}

} // namespace

Window* createWindow(DWORD exStyle, LPCSTR className, LPCSTR name, DWORD style, int x, int y, int cx, int cy,
                     HWND parent, HMENU menu, HINSTANCE instance, LPVOID param, DialogState* dialog) {
    // The window owns a dialog's state from here on, made or not: a creation refused or a
    // window destroyed while it is made frees the state with everything it holds.
    std::unique_ptr<DialogState> dialogState(dialog);
    WindowClass* cls = findClass(className, instance);
    if (!cls) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    State& s = state();
    Window* parentWindow = s.desktop;
    Window* ownerWindow = nullptr;
    if (parent == HWND_MESSAGE) parent = nullptr;
    if (style & WS_CHILD) {
        parentWindow = parent ? findWindow(parent) : nullptr;
        if (!parentWindow) {
            SetLastError(ERROR_TLW_WITH_WSCHILD);
            return nullptr;
        }
    } else if (parent) {
        Window* p = findWindow(parent);
        if (!p) return nullptr;
        ownerWindow = topLevelOf(p);
    }
    // Overlapped windows always have a caption and clip their siblings.
    if (!(style & (WS_CHILD | WS_POPUP))) style |= WS_CAPTION | WS_CLIPSIBLINGS;
    if ((exStyle & WS_EX_DLGMODALFRAME) || (style & (WS_DLGFRAME | WS_THICKFRAME))) exStyle |= WS_EX_WINDOWEDGE;
    defaultPlacement(style, x, y, cx, cy);

    auto* w = new Window;
    w->cls = cls;
    w->thread = &currentThread();
    ++w->thread->windows;
    if (parentWindow == state().desktop) topLevelWindowMade();
    w->style = style & ~WS_VISIBLE;
    w->exStyle = exStyle;
    w->proc = cls->proc;
    w->instance = instance;
    w->parent = parentWindow;
    w->owner = ownerWindow;
    w->extra.assign(size_t(cls->windowExtraBytes), 0);
    w->dialog = std::move(dialogState);
    if (style & WS_CHILD) w->id = reinterpret_cast<UINT_PTR>(menu);
    else if (menu) w->menu = menu;
    else if (cls->menuName) w->menu = LoadMenu(cls->instance, cls->menuName);
    w->handle = addWindowHandle(w);
    if (!w->handle) {
        --w->thread->windows;
        delete w;
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    linkChild(parentWindow, w, (style & WS_CHILD) ? HWND_BOTTOM : HWND_TOP);
    WindowHold hold(w);

    // The thread's creation hook sees the window before its first message, and may move
    // or size it, or refuse it.
    CREATESTRUCT cs{param, instance, menu, parent, cy, cx, y, x, LONG(style), name, className, exStyle};
    CBT_CREATEWND cbt{&cs, (style & WS_CHILD) ? HWND_BOTTOM : HWND_TOP};
    if (callCreationHooks(w->handle, &cbt) != 0) {
        if (!w->destroyed) releaseWindow(w);
        return nullptr;
    }
    if (w->destroyed) return nullptr;
    x = cs.x;
    y = cs.y;
    cx = cs.cx;
    cy = cs.cy;

    if (wantsMinMaxInfo(style)) {
        MINMAXINFO info{};
        minMaxDefaults(w, info);
        sendTo(w, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        cx = std::clamp<int>(cx, info.ptMinTrackSize.x, std::max(info.ptMinTrackSize.x, info.ptMaxTrackSize.x));
        cy = std::clamp<int>(cy, info.ptMinTrackSize.y, std::max(info.ptMinTrackSize.y, info.ptMaxTrackSize.y));
    }
    const WindowPlace place = windowPlaceWithinRange(x, y, cx, cy);
    x = place.x;
    y = place.y;
    cx = place.cx;
    cy = place.cy;
    w->rect = w->client = w->normalRect = RECT{x, y, x + cx, y + cy};

    cs.cx = cx;
    cs.cy = cy;
    if (!sendTo(w, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        if (!w->destroyed) finalDestroy(w);
        return nullptr;
    }
    if (w->destroyed) return nullptr;
    RECT client = w->rect;
    sendTo(w, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&client));
    if (w->destroyed) return nullptr;
    w->client = client;
    if (sendTo(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        if (!w->destroyed) DestroyWindow(w->handle);
        return nullptr;
    }
    if (w->destroyed) return nullptr;
    w->created = true;
    sendTo(w, WM_SIZE, SIZE_RESTORED, MAKELPARAM(w->client.right - w->client.left, w->client.bottom - w->client.top));
    if (w->destroyed) return nullptr;
    sendTo(w, WM_MOVE, 0, MAKELPARAM(w->client.left, w->client.top));
    if (w->destroyed) return nullptr;
    notifyParentChain(w, WM_CREATE);
    if (w->destroyed) return nullptr;
    if (style & WS_VISIBLE) {
        int show = (style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : (style & WS_MINIMIZE) ? SW_SHOWMINIMIZED : SW_SHOW;
        w->style &= ~(WS_MAXIMIZE | WS_MINIMIZE);
        ShowWindow(w->handle, show);
    }
    return w->destroyed ? nullptr : w;
}

} // namespace user32

using namespace user32;

HWND WINAPI CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                           int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    Window* w = createWindow(exStyle, className, windowName, style, x, y, width, height, parent, menu, instance, param,
                             nullptr);
    if (!w) return nullptr;
    WindowHold hold(w);
    giveDialogFont(w);
    return w->destroyed ? nullptr : w->handle;
}

HWND WINAPI CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height,
                         HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menu, instance, param);
}

BOOL WINAPI DestroyWindow(HWND window) {
    Window* w = findWindow(window);
    if (!w || w == state().desktop) return FALSE;
    if (w->thread != &currentThread()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    WindowHold hold(w);
    if (w->destroyed) return TRUE;
    // A window already on its way out answers nested calls with success.
    static thread_local std::vector<Window*> dying;
    if (std::find(dying.begin(), dying.end(), w) != dying.end()) return TRUE;
    dying.push_back(w);
    notifyParentChain(w, WM_DESTROY);
    if (!w->destroyed && (w->style & WS_VISIBLE))
        SetWindowPos(w->handle, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (!w->destroyed && isTopLevel(w)) {
        std::vector<Window*> owned;
        for (Window* t : state().desktop->children)
            if (t->owner == w) owned.push_back(t);
        for (Window* o : owned)
            if (!o->destroyed) DestroyWindow(o->handle);
    }
    if (!w->destroyed) forgetWindowInInput(w);
    if (!w->destroyed) sendDestroy(w);
    if (!w->destroyed) finalDestroy(w);
    dying.erase(std::find(dying.begin(), dying.end(), w));
    return TRUE;
}

BOOL WINAPI IsWindow(HWND window) { return findWindowQuiet(window) != nullptr || foreignWindow(window).has_value(); }
