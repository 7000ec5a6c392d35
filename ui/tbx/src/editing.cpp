// Editing a cell in place: an edit window (optionally under a picture mask) or a
// drop-down list laid over the current cell, the user procedure's say at every step,
// and the accepted text stored as a typed value.
#include "tbx_internal.h"

#include <algorithm>
#include <cstring>

namespace tbx {
namespace {

constexpr const char* kTableProperty = "TbxTblHandle";
constexpr UINT kPictureChar = 0x600;

Table* tableOfEdit(HWND edit) {
    return findTable(static_cast<HTBF>(GetProp(edit, kTableProperty)));
}

bool createEditWindow(Table* t, int editType, LONG editStyle) {
    if (!t->hwnd) return false;
    if (t->hwndEdit && IsWindow(t->hwndEdit)) DestroyWindow(t->hwndEdit);
    t->hwndEdit = nullptr;
    HWND edit = nullptr;
    if (editType == TBFE_EDIT || editType == TBFE_PICEDIT)
        edit = CreateWindow("EDIT", "", DWORD(editStyle) | WS_CHILD | WS_BORDER, 0, 0, 64, 16, t->hwnd, nullptr,
                            shared().instance, nullptr);
    else if (editType == TBFE_COMBO)
        edit = CreateWindow("COMBOBOX", "", DWORD(editStyle) | WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 64, 16, t->hwnd,
                            nullptr, shared().instance, nullptr);
    else
        return false;
    if (!edit) {
        TextTrace("Create EditWindow failed !\n");
        return false;
    }
    SendMessage(edit, WM_SETFONT, reinterpret_cast<WPARAM>(shared().normalFont), FALSE);
    SetProp(edit, kTableProperty, handleOf(t));
    t->editState = 0;
    t->hwndEdit = edit;
    t->editOldProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TBF_EditCellWndProc)));
    return true;
}

// The text being edited: the window text, or the selected item of a drop-down.
bool readEditValue(Table* t, LONG* itemData, bool* selected, std::string* text) {
    *itemData = 0;
    *selected = false;
    if (!t->hwndEdit || !t->editState) return false;
    LoadedValue v;
    loadValue(t, t->curRow, t->curCol, &v);
    Style s;
    resolveStyle(t, t->curRow, t->curCol, &s, TBFT_TEXT);
    if (s.editType == TBFE_EDIT || s.editType == TBFE_PICEDIT) {
        const int length = GetWindowTextLength(t->hwndEdit);
        text->assign(size_t(std::max(length, 0)) + 1, '\0');
        const int n = GetWindowText(t->hwndEdit, text->data(), length + 1);
        text->resize(size_t(std::max(n, 0)));
        return true;
    }
    if (s.editType == TBFE_COMBO) {
        const LRESULT item = SendMessage(t->hwndEdit, CB_GETCURSEL, 0, 0);
        if (item < 0) return false;
        const LRESULT length = SendMessage(t->hwndEdit, CB_GETLBTEXTLEN, WPARAM(item), 0);
        if (length < 0) return false;
        text->assign(size_t(length) + 1, '\0');
        SendMessage(t->hwndEdit, CB_GETLBTEXT, WPARAM(item), reinterpret_cast<LPARAM>(text->data()));
        text->resize(strnlen(text->c_str(), size_t(length)));
        *itemData = LONG(SendMessage(t->hwndEdit, CB_GETITEMDATA, WPARAM(item), 0));
        *selected = true;
        return true;
    }
    return false;
}

// The parent's next (or previous) tab stop after the table gets the focus; a plain push
// button taking it becomes the default one.
void focusNextControl(Table* t, bool backwards) {
    HWND parent = GetParent(t->hwnd);
    if (!parent) return;
    HWND next = GetNextDlgTabItem(parent, t->hwnd, backwards);
    if (!next || next == t->hwnd) return;
    SetFocus(next);
    char name[16] = {};
    GetClassName(next, name, sizeof name);
    if (lstrcmpi(name, "BUTTON") != 0 || (GetWindowLongPtr(next, GWL_STYLE) & 0x0F) != 0) return;
    for (UINT direction : {UINT(GW_HWNDNEXT), UINT(GW_HWNDPREV)})
        for (HWND w = GetWindow(next, direction); w; w = GetWindow(w, direction)) {
            GetClassName(w, name, sizeof name);
            if (lstrcmpi(name, "BUTTON") == 0 && (GetWindowLongPtr(w, GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON) {
                SendMessage(w, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
                SendMessage(next, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
                return;
            }
        }
}

// The table window takes the focus back from its closed edit. Whatever control the focus
// passed through on the way, this is no tab into the table: the current cell stays.
void giveFocusBack(Table* t) {
    if (!t->hwnd) return;
    t->focusFromEdit = true;
    SetFocus(t->hwnd);
    t->focusFromEdit = false;
}

} // namespace

void tabToNextCell(Table* t, bool backwards, bool* moved) {
    *moved = false;
    const int step = backwards ? -1 : 1;
    int row = t->curRow, col = t->curCol + step;
    for (;;) {
        for (; col >= 0 && col < t->colCount; col += step)
            if (isEditable(t, row, col)) {
                TBFSetCurrentCell(handleOf(t), row, col, TRUE);
                *moved = true;
                return;
            }
        if (!(t->style & TBFF_TABWRAP)) break;
        row += step;
        if (row < 0 || row >= t->rowCount) break;
        col = backwards ? t->colCount - 1 : 0;
    }
    focusNextControl(t, backwards);
}

} // namespace tbx

using namespace tbx;

LONG WINAPI TBFStartEditCell(HTBF table, int row, int col) {
    Table* t = findTable(table);
    if (!t || row < -1 || col < -1 || row >= t->rowCount || col >= t->colCount) return TBF_REFUSE;
    if (callUserProc(t, TBFU_STARTEDIT, 0, packCell(row, col)) != TBF_OK) return TBF_REFUSE;
    LoadedValue v;
    loadValue(t, row, col, &v);
    const std::string text = rawText(v);
    Style s;
    resolveStyle(t, row, col, &s, v.present ? v.header.type : 0);
    RECT r;
    cellRect(t, row, col, &r);
    switch (s.editType) {
    case TBFE_EDIT: case TBFE_PICEDIT:
        if (!createEditWindow(t, s.editType, s.editStyle)) return TBF_REFUSE;
        MoveWindow(t->hwndEdit, r.left - 1, r.top - 1, r.right - r.left + 1, r.bottom - r.top + 1, FALSE);
        if (s.font) SendMessage(t->hwndEdit, WM_SETFONT, reinterpret_cast<WPARAM>(s.font), FALSE);
        if (s.editType == TBFE_PICEDIT && PICSetMask(t->hwndEdit, s.picture)) PICSetData(t->hwndEdit, text.c_str());
        else if (s.editType == TBFE_EDIT) SetWindowText(t->hwndEdit, text.c_str());
        SendMessage(t->hwndEdit, EM_SETSEL, 0, -1);
        break;
    case TBFE_COMBO: {
        if (!createEditWindow(t, s.editType, s.editStyle)) return TBF_REFUSE;
        if (s.font) SendMessage(t->hwndEdit, WM_SETFONT, reinterpret_cast<WPARAM>(s.font), FALSE);
        const DWORD version = GetVersion();
        const int height = r.bottom - r.top;
        const int width = r.right - r.left + 1 - (LOBYTE(version) >= 4 ? 1 : 0);
        MoveWindow(t->hwndEdit, r.left - 1, r.top - 1, width, 5 * height, FALSE);
        int fieldHeight = height + 1;
        if (LOBYTE(version) >= 4) fieldHeight -= 7;
        else if (HIBYTE(LOWORD(version)) >= 95) fieldHeight -= 6;
        SendMessage(t->hwndEdit, CB_SETITEMHEIGHT, WPARAM(-1), std::max(fieldHeight, 1));
        callUserProc(t, TBFU_FILLCOMBO, reinterpret_cast<LPARAM>(t->hwndEdit), packCell(row, col));
        break;
    }
    default:
        return TBF_REFUSE;
    }
    t->editState = 1;
    t->editing = 1;
    notify(t, TBFN_EDITSTART);
    SetFocus(t->hwndEdit);
    ShowWindow(t->hwndEdit, SW_SHOW);
    return TBF_OK;
}

LONG WINAPI TBFStopEditCell(HTBF table, UINT code) {
    Table* t = findTable(table);
    if (!t || t->editState != 1) return TBF_REFUSE;
    t->editState = 2;
    HWND capture = GetCapture();
    HWND focus = GetFocus();
    if (focus == t->hwndEdit) focus = GetActiveWindow();
    if (!capture && t->hwndEdit) SetFocus(t->hwndEdit);
    const LONG answer = callUserProc(t, code, reinterpret_cast<LPARAM>(t->hwndEdit), packCell(t->curRow, t->curCol));
    if (LOWORD(answer) != TBF_OK) {
        t->editState = 1;
        return TBF_REFUSE;
    }
    if (code == TBFU_EDITOK) {
        LONG itemData;
        bool selected;
        std::string text;
        if (readEditValue(t, &itemData, &selected, &text))
            setCellText(t, t->curRow, t->curCol, HIWORD(answer), text.c_str(), selected, itemData);
    }
    {
        RECT r;
        if (cellRect(t, t->curRow, t->curCol, &r)) invalidate(t, &r, FALSE);
    }
    t->editState = 0;
    t->editing = 0;
    if (code == TBFU_EDITOK) notify(t, TBFN_EDITOK);
    else if (code == TBFU_EDITCANCEL) notify(t, TBFN_EDITCANCEL);
    if (!capture && focus && IsWindow(focus)) SetFocus(focus);
    HWND edit = t->hwndEdit;
    t->hwndEdit = nullptr;
    if (edit && IsWindow(edit)) DestroyWindow(edit);
    return TBF_OK;
}

LONG WINAPI TBFIsEditing(HTBF table) {
    Table* t = findTable(table);
    return t ? t->editState : 0;
}

BOOL WINAPI TBFIsEditWnd(HTBF table, HWND window) {
    Table* t = findTable(table);
    return t && window && t->hwndEdit == window;
}

HWND WINAPI TBFGetEditWnd(HTBF table) {
    Table* t = findTable(table);
    return t ? t->hwndEdit : nullptr;
}

LONG WINAPI TBFGetCellEditValueLength(HTBF table, int, int) {
    Table* t = findTable(table);
    if (!t) return 0;
    LONG itemData;
    bool selected;
    std::string text;
    return readEditValue(t, &itemData, &selected, &text) ? LONG(text.size()) : 0;
}

LONG WINAPI TBFGetCellEditValue(HTBF table, int, int, LPSTR buffer, int size) {
    Table* t = findTable(table);
    if (!t || !buffer || size <= 0) return 0;
    LONG itemData;
    bool selected;
    std::string text;
    if (!readEditValue(t, &itemData, &selected, &text)) return 0;
    const size_t n = std::min(text.size() + 1, size_t(size));
    memcpy(buffer, text.c_str(), n);
    return LONG(n);
}

LRESULT CALLBACK TBF_EditCellWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Table* t = tableOfEdit(window);
    WNDPROC previous = t ? t->editOldProc : nullptr;
    if (!t || !previous) return DefWindowProc(window, message, wParam, lParam);
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTALLKEYS;
    case WM_DESTROY:
        RemoveProp(window, kTableProperty);
        SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        return CallWindowProc(previous, window, message, wParam, lParam);
    case WM_KILLFOCUS: {
        if (t->editState == 0) return 0;
        const LRESULT result = CallWindowProc(previous, window, message, wParam, lParam);
        HWND receiving = reinterpret_cast<HWND>(wParam);
        DWORD process = 0;
        if (receiving) GetWindowThreadProcessId(receiving, &process);
        if (receiving && process != GetCurrentProcessId()) return result;
        if (t->editState == 1 && TBFStopEditCell(handleOf(t), TBFU_EDITOK) != TBF_OK) {
            if (t->hwndEdit) SetFocus(t->hwndEdit);
            return 0;
        }
        return result;
    }
    case WM_CHAR: {
        ShowCaret(window);
        const int c = int(wParam & 0xFF);
        HTBF table = handleOf(t);
        if (c == '\t') {
            if (TBFStopEditCell(table, TBFU_EDITOK) != TBF_OK) return 0;
            bool moved;
            tabToNextCell(t, GetKeyState(VK_SHIFT) < 0, &moved);
            giveFocusBack(t);
            return 0;
        }
        if (c == '\r' || c == 27) {
            if (TBFStopEditCell(table, c == '\r' ? TBFU_EDITOK : TBFU_EDITCANCEL) != TBF_OK) return 0;
            giveFocusBack(t);
            return 0;
        }
        if (callUserProc(t, TBFU_EDITCHAR, reinterpret_cast<LPARAM>(window), packCell(t->curRow, t->curCol)) ==
            TBF_REFUSE)
            return 0;
        const LRESULT result = CallWindowProc(previous, window, message, wParam, lParam);
        notify(t, TBFN_EDITCHANGE);
        return result;
    }
    case kPictureChar:
        return 1;
    }
    return CallWindowProc(previous, window, message, wParam, lParam);
}
