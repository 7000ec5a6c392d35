// What a window holds for its callers: the window longs (style, procedure, id, owner,
// user data, extra bytes, a dialog's words), its text and its properties.
#include "window_manager.h"
#include "foreign_windows.h"

#include <algorithm>
#include <utility>

#include "dialog_state.h"

namespace user32 {
namespace {

bool extraSlot(const Window* w, int index, size_t width) {
    return index >= 0 && size_t(index) + width <= w->extra.size();
}

// A dialog's DWL_ words live in its DialogState.
LONG_PTR* dialogWord(Window* w, int index) {
    if (!w->dialog) return nullptr;
    switch (index) {
    case DWL_MSGRESULT: return &w->dialog->messageResult;
    case DWL_USER: return &w->dialog->user;
    }
    return nullptr;
}

LONG_PTR getValue(Window* w, int index, size_t width) {
    if (w->dialog && index == DWL_DLGPROC) return reinterpret_cast<LONG_PTR>(w->dialog->proc);
    if (LONG_PTR* word = dialogWord(w, index)) return *word;
    if (index >= 0) {
        if (!extraSlot(w, index, width)) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        ULONG_PTR v = 0;
        for (size_t i = 0; i < width; ++i) v |= ULONG_PTR(w->extra[size_t(index) + i]) << (8 * i);
        if (width == 4) return LONG_PTR(LONG(v));
        if (width == 2) return LONG_PTR(v);
        return LONG_PTR(v);
    }
    switch (index) {
    case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWL_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    case GWL_HWNDPARENT: return reinterpret_cast<LONG_PTR>(isChild(w) ? w->parent->handle : w->owner ? w->owner->handle : nullptr);
    case GWL_STYLE: return LONG_PTR(LONG(w->style));
    case GWL_EXSTYLE: return LONG_PTR(LONG(w->exStyle));
    case GWL_USERDATA: return w->userData;
    case GWL_ID: return isChild(w) ? LONG_PTR(w->id) : reinterpret_cast<LONG_PTR>(w->menu);
    }
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
}

LONG_PTR setValue(Window* w, int index, LONG_PTR value, size_t width) {
    if (w->dialog && index == DWL_DLGPROC) {
        LONG_PTR old = reinterpret_cast<LONG_PTR>(w->dialog->proc);
        w->dialog->proc = reinterpret_cast<DLGPROC>(value);
        return old;
    }
    if (LONG_PTR* word = dialogWord(w, index)) return std::exchange(*word, value);
    LONG_PTR old = getValue(w, index, width);
    if (index >= 0) {
        if (!extraSlot(w, index, width)) return 0;
        for (size_t i = 0; i < width; ++i) w->extra[size_t(index) + i] = BYTE(ULONG_PTR(value) >> (8 * i));
        return old;
    }
    switch (index) {
    case GWL_WNDPROC: w->proc = reinterpret_cast<WNDPROC>(value); break;
    case GWL_HINSTANCE: w->instance = reinterpret_cast<HINSTANCE>(value); break;
    case GWL_HWNDPARENT:
        if (!isChild(w)) {
            Window* owner = findWindowQuiet(reinterpret_cast<HWND>(value));
            w->owner = owner ? topLevelOf(owner) : nullptr;
        }
        break;
    case GWL_STYLE: case GWL_EXSTYLE: {
        WindowHold hold(w);
        STYLESTRUCT change{DWORD(old), DWORD(value)};
        WPARAM which = WPARAM(index == GWL_STYLE ? GWL_STYLE : GWL_EXSTYLE);
        sendTo(w, WM_STYLECHANGING, which, reinterpret_cast<LPARAM>(&change));
        if (w->destroyed) return 0;
        (index == GWL_STYLE ? w->style : w->exStyle) = change.styleNew;
        sendTo(w, WM_STYLECHANGED, which, reinterpret_cast<LPARAM>(&change));
        break;
    }
    case GWL_USERDATA: w->userData = value; break;
    case GWL_ID:
        if (isChild(w)) w->id = UINT_PTR(value);
        else w->menu = reinterpret_cast<HMENU>(value);
        break;
    default: SetLastError(ERROR_INVALID_INDEX); return 0;
    }
    return old;
}

// The atom a property name stands for: an atom given as MAKEINTATOM is itself; a string
// is looked up in the global table (added when `add`, with one more reference). 0 when
// the string names no atom.
ATOM propertyAtom(LPCSTR name, bool add) {
    if (IS_INTRESOURCE(name)) return ATOM(ULONG_PTR(name));
    return add ? GlobalAddAtom(name) : GlobalFindAtom(name);
}

WindowProperty* findProperty(Window* w, ATOM atom) {
    for (WindowProperty& p : w->properties)
        if (p.atom == atom) return &p;
    return nullptr;
}

} // namespace

void dropProperties(Window* w) {
    for (const WindowProperty& p : w->properties)
        if (p.namedByString) GlobalDeleteAtom(p.atom);
    w->properties.clear();
}

} // namespace user32

using namespace user32;

// A long in the extra bytes takes 4 of them, as the class declared; the full
// pointer-sized value is kept beside them for as long as those 4 bytes still hold its low
// half, so that a program keeping an address there gets it back whole.
LONG_PTR WINAPI GetWindowLong(HWND window, int index) {
    Window* w = findWindow(window);
    if (!w) return 0;
    LONG_PTR value = getValue(w, index, 4);
    if (index >= 0 && !(w->dialog && index <= DWL_USER)) {
        auto wide = w->wideLongs.find(index);
        if (wide != w->wideLongs.end() && LONG(wide->second) == LONG(value)) return wide->second;
    }
    return value;
}

LONG_PTR WINAPI SetWindowLong(HWND window, int index, LONG_PTR value) {
    Window* w = findWindow(window);
    if (!w) return 0;
    LONG_PTR old = GetWindowLong(window, index);
    setValue(w, index, value, 4);
    if (index >= 0 && !(w->dialog && index <= DWL_USER) && index + 4 <= int(w->extra.size())) w->wideLongs[index] = value;
    return old;
}

LONG_PTR WINAPI GetWindowLongPtr(HWND window, int index) {
    Window* w = findWindow(window);
    return w ? getValue(w, index, sizeof(LONG_PTR)) : 0;
}

LONG_PTR WINAPI SetWindowLongPtr(HWND window, int index, LONG_PTR value) {
    Window* w = findWindow(window);
    return w ? setValue(w, index, value, sizeof(LONG_PTR)) : 0;
}

WORD WINAPI GetWindowWord(HWND window, int index) {
    Window* w = findWindow(window);
    return w ? WORD(getValue(w, index, 2)) : 0;
}

WORD WINAPI SetWindowWord(HWND window, int index, WORD value) {
    Window* w = findWindow(window);
    return w ? WORD(setValue(w, index, value, 2)) : 0;
}

LRESULT WINAPI CallWindowProc(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!proc) return 0;
    Window* w = findWindowQuiet(window);
    if (!w) return proc(window, message, wParam, lParam);
    return callProcedure(w, proc, message, wParam, lParam);
}

BOOL WINAPI SetWindowText(HWND window, LPCSTR text) {
    Window* w = findWindow(window);
    if (!w) return FALSE;
    return BOOL(sendTo(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")));
}

// Another process's window answers with the title it listed, without a message, as
// Windows answers for a window of another process.
int WINAPI GetWindowText(HWND window, LPSTR text, int size) {
    if (const auto other = foreignWindow(window)) {
        int n = 0;
        copyText(other->title, text, size, &n);
        return n;
    }
    Window* w = findWindow(window);
    if (text && size > 0) text[0] = 0;
    if (!w || !text || size <= 0) return 0;
    return int(sendTo(w, WM_GETTEXT, WPARAM(size), reinterpret_cast<LPARAM>(text)));
}

int WINAPI GetWindowTextLength(HWND window) {
    if (const auto other = foreignWindow(window)) return int(other->title.size());
    Window* w = findWindow(window);
    return w ? int(sendTo(w, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

BOOL WINAPI SetProp(HWND window, LPCSTR name, HANDLE data) {
    Window* w = findWindow(window);
    if (!w || !name) return FALSE;
    const bool byString = !IS_INTRESOURCE(name);
    const ATOM atom = propertyAtom(name, true);
    if (!atom) return FALSE;
    if (WindowProperty* p = findProperty(w, atom)) {
        // The property holds its reference already: the one just taken goes back.
        if (byString) GlobalDeleteAtom(atom);
        p->data = data;
        return TRUE;
    }
    w->properties.push_back(WindowProperty{atom, byString, data});
    return TRUE;
}

HANDLE WINAPI GetProp(HWND window, LPCSTR name) {
    Window* w = findWindowQuiet(window);
    if (!w || !name) return nullptr;
    const ATOM atom = propertyAtom(name, false);
    const WindowProperty* p = atom ? findProperty(w, atom) : nullptr;
    return p ? p->data : nullptr;
}

HANDLE WINAPI RemoveProp(HWND window, LPCSTR name) {
    Window* w = findWindow(window);
    if (!w || !name) return nullptr;
    const ATOM atom = propertyAtom(name, false);
    for (auto it = w->properties.begin(); atom && it != w->properties.end(); ++it)
        if (it->atom == atom) {
            HANDLE data = it->data;
            if (it->namedByString) GlobalDeleteAtom(atom);
            w->properties.erase(it);
            return data;
        }
    return nullptr;
}

// Each property is handed over by the kind of name it was given: its string (the atom's
// name) or the atom itself, which the callback tells apart with IS_INTRESOURCE.
int WINAPI EnumProps(HWND window, PROPENUMPROC proc) {
    Window* w = findWindow(window);
    if (!w || !proc) return -1;
    auto copy = w->properties;
    int result = -1;
    for (const WindowProperty& p : copy) {
        char text[256] = "";
        if (p.namedByString) GlobalGetAtomName(p.atom, text, sizeof text);
        result = proc(window, p.namedByString ? text : MAKEINTATOM(p.atom), p.data);
        if (!result) break;
    }
    return result;
}

int WINAPI GetDlgCtrlID(HWND window) {
    Window* w = findWindow(window);
    return w && isChild(w) ? int(w->id) : 0;
}
