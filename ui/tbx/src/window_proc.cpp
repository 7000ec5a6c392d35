// The window procedure of TbxTableField: creation and sizing, painting, focus, keys,
// mouse selection, corner buttons, border dragging and the scroll bars.
#include "tbx_internal.h"

#include <algorithm>
#include <cctype>

namespace tbx {
namespace {

bool currentEditable(Table* t) { return t->isCell(t->curRow, t->curCol) && isEditable(t, t->curRow, t->curCol); }

HTBF tableOfWindow(HWND window) { return TBFGetHandle(window); }

LRESULT onCreate(HWND window, const CREATESTRUCT* create) {
    HTBF given = create ? static_cast<HTBF>(create->lpCreateParams) : nullptr;
    if (findTable(given)) {
        findTable(given)->hwnd = window;
        SetWindowLongPtr(window, 0, reinterpret_cast<LONG_PTR>(given));
        layout(findTable(given));
        return 0;
    }
    HTBF table = TBFNew();
    if (!table) return -1;
    Table* t = findTable(table);
    TBFSetStyle(table, create ? DWORD(create->style) : DWORD(GetWindowLongPtr(window, GWL_STYLE)), FALSE);
    t->hwnd = window;
    SetWindowLongPtr(window, 0, reinterpret_cast<LONG_PTR>(table));
    layout(t);
    return 0;
}

// The first editable cell, searched from the top (or the bottom when tabbing backwards).
void focusFirstEditable(Table* t, bool backwards) {
    t->curCol = -1;
    const bool wrap = t->style & TBFF_TABWRAP;
    const int rows = wrap ? t->rowCount : std::min<int>(t->rowCount, 1);
    for (int i = 0; i < rows; ++i) {
        const int row = backwards && wrap ? t->rowCount - 1 - i : i;
        for (int j = 0; j < t->colCount; ++j) {
            const int col = backwards ? t->colCount - 1 - j : j;
            if (isEditable(t, row, col)) {
                t->curRow = int16_t(row);
                t->curCol = int16_t(col);
                return;
            }
        }
    }
}

void onSetFocus(Table* t, HWND previous) {
    HWND parent = GetParent(t->hwnd);
    if (parent && previous && !t->focusFromEdit) {
        if (GetNextDlgTabItem(parent, t->hwnd, TRUE) == previous) focusFirstEditable(t, false);
        else if (GetNextDlgTabItem(parent, t->hwnd, FALSE) == previous) focusFirstEditable(t, true);
    }
    invalidateCurrentCell(t);
    notify(t, TBFN_SETFOCUS);
}

void onKeyDown(Table* t, UINT key) {
    if (t->editing || t->rowCount <= 0 || t->colCount <= 0) return;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    int row = std::max<int>(t->curRow, 0), col = std::max<int>(t->curCol, 0);
    switch (key) {
    case VK_RETURN: case VK_F2:
        if (currentEditable(t)) TBFStartEditCell(handleOf(t), t->curRow, t->curCol);
        return;
    case VK_ESCAPE:
        if (HWND parent = GetParent(t->hwnd)) {
            PostMessage(parent, WM_KEYDOWN, VK_ESCAPE, 0);
            PostMessage(parent, WM_CHAR, 27, 0);
        }
        return;
    case VK_PRIOR: scrollByCommand(t, true, SB_PAGEUP, 0); return;
    case VK_NEXT: scrollByCommand(t, true, SB_PAGEDOWN, 0); return;
    case VK_LEFT: col = ctrl ? 0 : std::max(col - 1, 0); break;
    case VK_RIGHT: col = ctrl ? t->colCount - 1 : std::min(col + 1, t->colCount - 1); break;
    case VK_UP: row = ctrl ? 0 : std::max(row - 1, 0); break;
    case VK_DOWN: row = ctrl ? t->rowCount - 1 : std::min(row + 1, t->rowCount - 1); break;
    default: return;
    }
    TBFSetCurrentCell(handleOf(t), row, col, TRUE);
}

bool onChar(Table* t, WPARAM wParam) {
    const int c = int(wParam & 0xFF);
    if (c == '\t') {
        bool moved;
        tabToNextCell(t, GetKeyState(VK_SHIFT) < 0, &moved);
        return moved;
    }
    const CHAR upper = CHAR(reinterpret_cast<uintptr_t>(CharUpper(MAKEINTRESOURCE(c))));
    const bool typed = IsCharAlphaNumeric(upper) || ispunct(c) || c == ' ' || (c >= 0xA1 && c != 0xAD);
    if (typed && currentEditable(t) && TBFStartEditCell(handleOf(t), t->curRow, t->curCol) == TBF_OK)
        PostMessage(t->hwndEdit, WM_CHAR, wParam, 0);
    return false;
}

// The sizing line, drawn and erased by inverting the window's pixels.
void drawSizingLine(Table* t) {
    HDC dc = GetDC(t->hwnd);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    HGDIOBJ old = SelectObject(dc, pen);
    const int mode = SetROP2(dc, R2_XORPEN);
    if (t->sizingMode == 9) {
        MoveToEx(dc, t->rcCells.left, t->sizingPos, nullptr);
        LineTo(dc, t->rcCells.right, t->sizingPos);
    } else {
        MoveToEx(dc, t->sizingPos, t->rcCells.top, nullptr);
        LineTo(dc, t->sizingPos, t->rcCells.bottom);
    }
    SetROP2(dc, mode);
    SelectObject(dc, old);
    DeleteObject(pen);
    ReleaseDC(t->hwnd, dc);
}

int buttonIndex(int bit) {
    switch (bit) {
    case TBFH_BUTTON1: return 0;
    case TBFH_BUTTON2: return 1;
    case TBFH_BUTTON3: return 2;
    case TBFH_BUTTON4: return 3;
    default: return -1;
    }
}

void pressButton(Table* t, int index, bool pressed) {
    if (index < 0 || t->buttonPressed[index] == int16_t(pressed)) return;
    t->buttonPressed[index] = int16_t(pressed);
    const RECT* rects[] = {&t->rcButton1, &t->rcButton2, &t->rcButton3, &t->rcButton4};
    invalidate(t, rects[index], FALSE);
}

// Closes an open edit as accepted; false when the edit stays open.
bool closeEdit(Table* t) {
    return t->editState != 1 || TBFStopEditCell(handleOf(t), TBFU_EDITOK) == TBF_OK;
}

void onLButtonDown(Table* t, int x, int y) {
    if (GetFocus() != t->hwnd) SetFocus(t->hwnd);
    TBFHITINFO hit;
    hitTest(t, x, y, &hit);
    if (hit.area & TBFH_CELLS) {
        if (!closeEdit(t)) return;
        TBFSetCurrentCell(handleOf(t), hit.row, hit.col, TRUE);
    } else if (hit.area == TBFH_ROWHEADERS) {
        if (!closeEdit(t)) return;
        TBFSetCurrentCell(handleOf(t), hit.row, std::max<int>(t->curCol, 0), TRUE);
    } else if (hit.area == TBFH_COLHEADERS) {
        if (!closeEdit(t)) return;
        TBFSetCurrentCell(handleOf(t), std::max<int>(t->curRow, 0), hit.col, TRUE);
    }
    if (t->editing) return;
    if (const int index = buttonIndex(hit.area & 0xF0); index >= 0) {
        t->pressedButton = int16_t(hit.area & 0xF0);
        pressButton(t, index, true);
        SetCapture(t->hwnd);
    } else if ((hit.area & TBFH_ROWBORDER) && (t->style & TBFF_ROWSIZING)) {
        RECT r;
        cellRect(t, hit.borderRow, -1, &r);
        t->sizingMode = 9;
        t->sizingIndex = hit.borderRow;
        t->sizingMin = int16_t(r.top + 2);
        t->sizingPos = int16_t(y);
        t->sizingMax = int16_t(t->rcCells.bottom - 2);
        drawSizingLine(t);
        SetCapture(t->hwnd);
    } else if ((hit.area & TBFH_COLBORDER) && (t->style & TBFF_COLSIZING)) {
        RECT r;
        cellRect(t, -1, hit.borderCol, &r);
        t->sizingMode = 10;
        t->sizingIndex = hit.borderCol;
        t->sizingMin = int16_t(r.left + 2);
        t->sizingPos = int16_t(x);
        t->sizingMax = int16_t(t->rcCells.right - 2);
        drawSizingLine(t);
        SetCapture(t->hwnd);
    }
}

void onMouseMove(Table* t, int x, int y) {
    TBFHITINFO hit;
    hitTest(t, x, y, &hit);
    if (t->pressedButton) {
        pressButton(t, buttonIndex(t->pressedButton), (hit.area & 0xF0) == t->pressedButton);
        return;
    }
    if (t->sizingMode) {
        drawSizingLine(t);
        t->sizingPos = int16_t(std::clamp<int>(t->sizingMode == 9 ? y : x, t->sizingMin, std::max(t->sizingMin, t->sizingMax)));
        drawSizingLine(t);
        return;
    }
    if ((hit.area & TBFH_COLBORDER) && (t->style & TBFF_COLSIZING)) SetCursor(shared().colSizeCursor);
    else if (hit.area & TBFH_CELLS) SetCursor(LoadCursor(nullptr, IDC_CROSS));
    else if ((hit.area & TBFH_ROWBORDER) && (t->style & TBFF_ROWSIZING)) SetCursor(shared().rowSizeCursor);
    else SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

void onLButtonUp(Table* t, int x, int y) {
    TBFHITINFO hit;
    hitTest(t, x, y, &hit);
    if (t->pressedButton) {
        const int index = buttonIndex(t->pressedButton);
        if ((hit.area & 0xF0) == t->pressedButton && closeEdit(t) && !t->editState) notify(t, TBFN_BUTTON1 + UINT(index));
        pressButton(t, index, false);
        t->pressedButton = 0;
        ReleaseCapture();
    } else if (t->sizingMode) {
        drawSizingLine(t);
        const int mode = t->sizingMode;
        t->sizingMode = 0;
        ReleaseCapture();
        const int size = std::max(t->sizingPos - t->sizingMin, 1);
        if (mode == 9) {
            TBFSetRowHeight(handleOf(t), t->sizingIndex, size);
            const RECT r{t->rcRowHeaders.left, t->sizingMin, t->rcCells.right, t->rcCells.bottom};
            invalidate(t, &r, FALSE);
        } else {
            TBFSetColWidth(handleOf(t), t->sizingIndex, size);
            const RECT r{t->sizingMin, t->rcColHeaders.top, t->rcCells.right, t->rcCells.bottom};
            invalidate(t, &r, FALSE);
        }
    }
}

void onLButtonDblClk(Table* t, int x, int y) {
    notify(t, TBFN_DBLCLK);
    if (t->hwndEdit) return;
    TBFHITINFO hit;
    hitTest(t, x, y, &hit);
    if ((hit.area & TBFH_CELLS) && currentEditable(t)) TBFStartEditCell(handleOf(t), t->curRow, t->curCol);
}

} // namespace
} // namespace tbx

using namespace tbx;

LRESULT CALLBACK TBF_WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) return onCreate(window, reinterpret_cast<const CREATESTRUCT*>(lParam));
    Table* t = findTable(tableOfWindow(window));
    if (!t) return DefWindowProc(window, message, wParam, lParam);
    const int x = int(short(LOWORD(lParam))), y = int(short(HIWORD(lParam)));
    switch (message) {
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED) layout(t);
        return 0;
    case WM_SETFOCUS: onSetFocus(t, reinterpret_cast<HWND>(wParam)); return 0;
    case WM_KILLFOCUS:
        invalidateCurrentCell(t);
        notify(t, TBFN_KILLFOCUS);
        return 0;
    case WM_PAINT: paintTable(window); return 0;
    case WM_ERASEBKGND: {
        RECT strip;
        GetClientRect(window, &strip);
        strip.right = std::min<LONG>(strip.left + 2, strip.right);
        FillRect(reinterpret_cast<HDC>(wParam), &strip, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        return 1;
    }
    case WM_NCDESTROY:
        t->hwnd = nullptr;
        t->hwndVScroll = t->hwndHScroll = t->hwndEdit = nullptr;
        // An edit open when the window went is gone with it.
        t->editState = 0;
        t->editing = 0;
        return DefWindowProc(window, message, wParam, lParam);
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
    case WM_KEYDOWN: onKeyDown(t, UINT(wParam)); return 0;
    case WM_CHAR:
        if (onChar(t, wParam)) return 1;
        break;
    case WM_COMMAND:
        if (lParam && HIWORD(wParam) == 1) {
            notify(t, TBFN_EDITCHANGE);
            return 0;
        }
        break;
    case WM_HSCROLL: case WM_VSCROLL:
        scrollByCommand(t, message == WM_VSCROLL, LOWORD(wParam), short(HIWORD(wParam)));
        return 0;
    case WM_MOUSEMOVE: onMouseMove(t, x, y); return 0;
    case WM_LBUTTONDOWN: onLButtonDown(t, x, y); return 0;
    case WM_LBUTTONUP: onLButtonUp(t, x, y); return 0;
    case WM_LBUTTONDBLCLK: onLButtonDblClk(t, x, y); return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}
