// A person's input on the model UIs' controls inside a dialog, through the input driver:
// the visible children of a class, a list's chosen line, a button clicked with the mouse, a
// value chosen in a drop-down list with the arrow keys.
#pragma once

#include <windows.h>

#include <cctype>
#include <string>
#include <vector>

// Every child of a class, shown or not (a tab's hidden page included).
inline std::vector<HWND> ChildrenOfClass(HWND parent, const char* className)
{
    struct Search {
        const char* className;
        std::vector<HWND> found;
    } search{className, {}};
    ::EnumChildWindows(
        parent,
        [](HWND child, LPARAM context) -> BOOL {
            auto* s = reinterpret_cast<Search*>(context);
            char name[64] = {};
            ::GetClassName(child, name, sizeof name);
            if (lstrcmpi(name, s->className) == 0) s->found.push_back(child);
            return TRUE;
        },
        LPARAM(&search));
    return search.found;
}

inline std::vector<HWND> VisibleChildren(HWND parent, const char* className)
{
    std::vector<HWND> shown;
    for (HWND child : ChildrenOfClass(parent, className))
        if (::IsWindowVisible(child)) shown.push_back(child);
    return shown;
}

inline std::string WindowTextOf(HWND window)
{
    char text[256] = {};
    ::GetWindowText(window, text, sizeof text);
    return text;
}

// The chosen line of a drop-down list, "<none>" without one.
inline std::string ChosenLine(HWND combo)
{
    const LRESULT line = ::SendMessage(combo, CB_GETCURSEL, 0, 0);
    char text[256] = {};
    if (line < 0 || ::SendMessage(combo, CB_GETLBTEXT, WPARAM(line), LPARAM(text)) == CB_ERR) return "<none>";
    return text;
}

inline void ClickButton(HWND dialog, int id)
{
    RECT r;
    ::GetWindowRect(::GetDlgItem(dialog, id), &r);
    win32MouseClick(Win32MouseButton::Left, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// Chooses `text` in the first enabled drop-down list of the dialog that lists it: the focus
// in the list and the line's first character typed, which moves the list to the first line
// starting with it (one choice, where arrow keys would choose every line on the way, the
// empty first one included). False when no enabled list has the line, or when an earlier
// line starts with the same character.
inline bool ChooseLine(HWND dialog, const char* text)
{
    if (text == nullptr || text[0] == '\0') return false;
    for (HWND combo : VisibleChildren(dialog, "ComboBox")) {
        if (!::IsWindowEnabled(combo)) continue;
        const LRESULT wanted = ::SendMessage(combo, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(text));
        if (wanted == CB_ERR) continue;
        for (LRESULT line = 0; line < wanted; ++line) {
            char earlier[256] = {};
            if (::SendMessage(combo, CB_GETLBTEXTLEN, WPARAM(line), 0) < LRESULT(sizeof earlier) &&
                ::SendMessage(combo, CB_GETLBTEXT, WPARAM(line), LPARAM(earlier)) != CB_ERR &&
                std::toupper(static_cast<unsigned char>(earlier[0])) == std::toupper(static_cast<unsigned char>(text[0])))
                return false;
        }
        ::SetFocus(combo);
        const char first[2] = {text[0], '\0'};
        win32TypeText(first);
        return true;
    }
    return false;
}
