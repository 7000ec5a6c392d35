// The delete keys in the focused edit control.
#include "views/edit_keys.h"

namespace {
HWND editionFocus() {
    HWND focus = ::GetFocus();
    if (!focus) return nullptr;
    char name[32] = "";
    ::GetClassName(focus, name, sizeof name);
    return lstrcmpi(name, "Edit") == 0 ? focus : nullptr;
}
}  // namespace

BOOL views::FocusSurEdition() { return editionFocus() != nullptr; }

void views::EffacerDansEdition(BOOL before) {
    HWND edit = editionFocus();
    if (!edit) return;
    DWORD start = 0, end = 0;
    ::SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    if (start == end) {
        const DWORD length = DWORD(::GetWindowTextLength(edit));
        if (before) {
            if (start == 0) return;
            --start;
        } else {
            if (end >= length) return;
            ++end;
        }
    }
    ::SendMessage(edit, EM_SETSEL, start, end);
    ::SendMessage(edit, EM_SCROLLCARET, 0, 0);
    ::SendMessage(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(""));
}
