// Window classes: registration by name (without regard to case), the class longs, and
// the system classes the layer itself provides (the dialog class "#32770").
#include "window_manager.h"
#include "foreign_windows.h"

#include <algorithm>
#include <strings.h>

#include "classes.h"

namespace user32 {

static bool isAtomName(LPCSTR name) { return IS_INTRESOURCE(name); }

WindowClass* findClass(LPCSTR name, HINSTANCE instance) {
    if (!name) return nullptr;
    registerSystemClasses();
    State& s = state();
    WindowClass* global = nullptr;
    std::lock_guard<std::mutex> guard(s.lock);
    for (auto& c : s.classes) {
        bool same = isAtomName(name) ? c->atom == ATOM(ULONG_PTR(name)) : strcasecmp(c->name.c_str(), name) == 0;
        if (!same) continue;
        if (c->instance == instance && !c->global) return c.get();
        if (c->global || c->system || !instance || !c->instance) global = global ? global : c.get();
    }
    return global;
}

static ATOM registerClass(const WNDCLASSEX& wc, bool system) {
    if (!wc.lpszClassName || (!isAtomName(wc.lpszClassName) && !*wc.lpszClassName) || wc.cbClsExtra < 0 ||
        wc.cbWndExtra < 0 || wc.cbClsExtra > 40000 || wc.cbWndExtra > 40000) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (isAtomName(wc.lpszClassName)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    bool global = (wc.style & CS_GLOBALCLASS) != 0;
    {
        State& s = state();
        std::lock_guard<std::mutex> guard(s.lock);
        for (auto& c : s.classes)
            if (strcasecmp(c->name.c_str(), wc.lpszClassName) == 0 && !c->system &&
                (c->instance == wc.hInstance || (global && c->global))) {
                SetLastError(ERROR_CLASS_ALREADY_EXISTS);
                return 0;
            }
    }
    auto c = std::make_unique<WindowClass>();
    c->name = wc.lpszClassName;
    c->atom = GlobalAddAtom(wc.lpszClassName);
    c->style = wc.style;
    c->proc = wc.lpfnWndProc;
    c->classExtraBytes = wc.cbClsExtra;
    c->windowExtraBytes = wc.cbWndExtra;
    c->instance = wc.hInstance;
    c->icon = wc.hIcon;
    c->smallIcon = wc.hIconSm;
    c->cursor = wc.hCursor;
    c->background = wc.hbrBackground;
    if (wc.lpszMenuName && !IS_INTRESOURCE(wc.lpszMenuName)) {
        c->menuNameText = wc.lpszMenuName;
        c->menuName = c->menuNameText.c_str();
    } else {
        c->menuName = wc.lpszMenuName;
    }
    c->extra.assign(size_t(wc.cbClsExtra), 0);
    c->global = global;
    c->system = system;
    ATOM atom = c->atom;
    State& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.classes.push_back(std::move(c));
    return atom;
}

void registerSystemClasses() {
    static bool done = [] {
        WNDCLASSEX wc{};
        wc.cbSize = sizeof wc;
        wc.style = CS_SAVEBITS | CS_DBLCLKS;
        wc.lpfnWndProc = reinterpret_cast<WNDPROC>(DefDlgProc);
        wc.cbWndExtra = DLGWINDOWEXTRA;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = kDialogClassName;
        registerClass(wc, true);
        registerControlClasses();
        registerMdiClientClass();
        return true;
    }();
    (void)done;
}

ATOM registerSystemClass(const WNDCLASSEX& wc) { return registerClass(wc, true); }

// Where a class long of `index` lives: the extra bytes (index >= 0) or a field.
static bool classExtraSlot(WindowClass* c, int index, size_t width) {
    return index >= 0 && size_t(index) + width <= c->extra.size();
}

static ULONG_PTR getClassValue(WindowClass* c, int index, size_t width) {
    if (index >= 0) {
        if (!classExtraSlot(c, index, width)) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        ULONG_PTR v = 0;
        for (size_t i = 0; i < width; ++i) v |= ULONG_PTR(c->extra[size_t(index) + i]) << (8 * i);
        return v;
    }
    switch (index) {
    case GCL_MENUNAME: return reinterpret_cast<ULONG_PTR>(c->menuName);
    case GCL_HBRBACKGROUND: return reinterpret_cast<ULONG_PTR>(c->background);
    case GCL_HCURSOR: return reinterpret_cast<ULONG_PTR>(c->cursor);
    case GCL_HICON: return reinterpret_cast<ULONG_PTR>(c->icon);
    case GCL_HICONSM: return reinterpret_cast<ULONG_PTR>(c->smallIcon);
    case GCL_HMODULE: return reinterpret_cast<ULONG_PTR>(c->instance);
    case GCL_CBWNDEXTRA: return ULONG_PTR(c->windowExtraBytes);
    case GCL_CBCLSEXTRA: return ULONG_PTR(c->classExtraBytes);
    case GCL_WNDPROC: return reinterpret_cast<ULONG_PTR>(c->proc);
    case GCL_STYLE: return c->style;
    case GCW_ATOM: return c->atom;
    }
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
}

static ULONG_PTR setClassValue(WindowClass* c, int index, ULONG_PTR value, size_t width) {
    ULONG_PTR old = getClassValue(c, index, width);
    if (index >= 0) {
        if (!classExtraSlot(c, index, width)) return 0;
        for (size_t i = 0; i < width; ++i) c->extra[size_t(index) + i] = BYTE(value >> (8 * i));
        return old;
    }
    switch (index) {
    case GCL_HBRBACKGROUND: c->background = reinterpret_cast<HBRUSH>(value); break;
    case GCL_HCURSOR: c->cursor = reinterpret_cast<HCURSOR>(value); break;
    case GCL_HICON: c->icon = reinterpret_cast<HICON>(value); break;
    case GCL_HICONSM: c->smallIcon = reinterpret_cast<HICON>(value); break;
    case GCL_WNDPROC: c->proc = reinterpret_cast<WNDPROC>(value); break;
    case GCL_STYLE: c->style = UINT(value); break;
    case GCL_HMODULE: c->instance = reinterpret_cast<HINSTANCE>(value); break;
    default: SetLastError(ERROR_INVALID_INDEX); return 0;
    }
    return old;
}

} // namespace user32

using namespace user32;

ATOM WINAPI RegisterClassEx(const WNDCLASSEX* wc) {
    if (!wc || wc->cbSize != sizeof(WNDCLASSEX)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    registerSystemClasses();
    return registerClass(*wc, false);
}

ATOM WINAPI RegisterClass(const WNDCLASS* wc) {
    if (!wc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    WNDCLASSEX ex{sizeof ex, wc->style, wc->lpfnWndProc, wc->cbClsExtra, wc->cbWndExtra, wc->hInstance, wc->hIcon,
                  wc->hCursor, wc->hbrBackground, wc->lpszMenuName, wc->lpszClassName, nullptr};
    registerSystemClasses();
    return registerClass(ex, false);
}

BOOL WINAPI UnregisterClass(LPCSTR className, HINSTANCE instance) {
    WindowClass* c = findClass(className, instance);
    if (!c || c->system) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    State& s = state();
    std::vector<Window*> all;
    collectDescendants(s.desktop, all);
    if (std::any_of(all.begin(), all.end(), [&](Window* w) { return w->cls == c; })) {
        SetLastError(ERROR_CLASS_HAS_WINDOWS);
        return FALSE;
    }
    GlobalDeleteAtom(c->atom);
    std::lock_guard<std::mutex> guard(s.lock);
    s.classes.erase(std::find_if(s.classes.begin(), s.classes.end(), [&](auto& p) { return p.get() == c; }));
    return TRUE;
}

BOOL WINAPI GetClassInfoEx(HINSTANCE instance, LPCSTR className, LPWNDCLASSEX wc) {
    WindowClass* c = findClass(className, instance);
    if (!c || !wc) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    wc->style = c->style;
    wc->lpfnWndProc = c->proc;
    wc->cbClsExtra = c->classExtraBytes;
    wc->cbWndExtra = c->windowExtraBytes;
    wc->hInstance = c->instance;
    wc->hIcon = c->icon;
    wc->hIconSm = c->smallIcon;
    wc->hCursor = c->cursor;
    wc->hbrBackground = c->background;
    wc->lpszMenuName = c->menuName;
    wc->lpszClassName = c->name.c_str();
    return c->atom;
}

BOOL WINAPI GetClassInfo(HINSTANCE instance, LPCSTR className, LPWNDCLASS wc) {
    WNDCLASSEX ex{};
    ex.cbSize = sizeof ex;
    if (!wc || !GetClassInfoEx(instance, className, &ex)) return FALSE;
    *wc = WNDCLASS{ex.style, ex.lpfnWndProc, ex.cbClsExtra, ex.cbWndExtra, ex.hInstance, ex.hIcon, ex.hCursor,
                   ex.hbrBackground, ex.lpszMenuName, ex.lpszClassName};
    return TRUE;
}

int WINAPI GetClassName(HWND window, LPSTR name, int size) {
    int n = 0;
    if (const auto other = foreignWindow(window)) {
        copyText(other->className, name, size, &n);
        return n;
    }
    Window* w = findWindow(window);
    if (!w || !w->cls) return 0;
    copyText(w->cls->name, name, size, &n);
    return n;
}

ULONG_PTR WINAPI GetClassLong(HWND window, int index) {
    Window* w = findWindow(window);
    return w && w->cls ? getClassValue(w->cls, index, index >= 0 ? 4 : sizeof(ULONG_PTR)) : 0;
}

ULONG_PTR WINAPI SetClassLong(HWND window, int index, LONG_PTR value) {
    Window* w = findWindow(window);
    return w && w->cls ? setClassValue(w->cls, index, ULONG_PTR(value), index >= 0 ? 4 : sizeof(ULONG_PTR)) : 0;
}

ULONG_PTR WINAPI GetClassLongPtr(HWND window, int index) {
    Window* w = findWindow(window);
    return w && w->cls ? getClassValue(w->cls, index, sizeof(ULONG_PTR)) : 0;
}

ULONG_PTR WINAPI SetClassLongPtr(HWND window, int index, LONG_PTR value) {
    Window* w = findWindow(window);
    return w && w->cls ? setClassValue(w->cls, index, ULONG_PTR(value), sizeof(ULONG_PTR)) : 0;
}

WORD WINAPI GetClassWord(HWND window, int index) {
    Window* w = findWindow(window);
    return w && w->cls ? WORD(getClassValue(w->cls, index, 2)) : 0;
}
