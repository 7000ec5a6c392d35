// The "ComboBox" class's view: the field (a sunken box around the edit or the drawn item),
// the drop button, and the places of the edit and of a simple combo's list.
#include "control_combobox.h"

#include "scroll_bars.h"

#include <algorithm>
#include <string>

namespace user32 {

// Two pixels of sunken edge and one of margin above and below the item.
int comboFieldHeight(const ComboState& s) { return s.fieldItemHeight + 6; }

static int clientWidth(HWND combo) {
    RECT r;
    GetClientRect(combo, &r);
    return r.right;
}

RECT comboButtonRect(HWND combo, const ComboState& s) {
    if (comboKind(combo) == CBS_SIMPLE) return RECT{};
    int right = clientWidth(combo) - 2;
    int left = std::max(2, right - GetSystemMetrics(SM_CXVSCROLL));
    return RECT{left, 2, right, comboFieldHeight(s) - 2};
}

RECT comboTextRect(HWND combo, const ComboState& s) {
    int right = comboKind(combo) == CBS_SIMPLE ? clientWidth(combo) - 3 : comboButtonRect(combo, s).left - 1;
    return RECT{3, 3, std::max(3, right), 3 + s.fieldItemHeight};
}

void comboLayout(HWND combo, ComboState& s) {
    RECT client;
    GetClientRect(combo, &client);
    int field = comboFieldHeight(s);
    if (comboKind(combo) != CBS_SIMPLE && client.bottom != field) {
        RECT frame;
        GetWindowRect(combo, &frame);
        SetWindowPos(combo, nullptr, 0, 0, frame.right - frame.left, field,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (s.edit) {
        RECT r = comboTextRect(combo, s);
        MoveWindow(s.edit, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    }
    if (s.list && comboKind(combo) == CBS_SIMPLE)
        MoveWindow(s.list, 0, field, client.right, std::max<int>(0, client.bottom - field), TRUE);
}

// The drop-down list's field: the selected item, highlighted while the combo has the
// focus and the list is closed; drawn by the parent in an owner-drawn combo.
static void paintItem(HWND combo, HDC dc, const ComboState& s) {
    RECT item = comboTextRect(combo, s);
    int index = s.dropped ? s.shown : int(SendMessage(s.list, LB_GETCURSEL, 0, 0));
    bool highlight = s.focused && !s.dropped;
    bool enabled = IsWindowEnabled(combo);
    if (GetWindowLong(combo, GWL_STYLE) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) {
        DRAWITEMSTRUCT d{};
        d.CtlType = ODT_COMBOBOX;
        d.CtlID = UINT(GetWindowLongPtr(combo, GWLP_ID));
        d.itemID = UINT(index);
        d.itemAction = ODA_DRAWENTIRE;
        d.itemState = ODS_COMBOBOXEDIT | (highlight ? ODS_SELECTED | ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED);
        d.hwndItem = combo;
        d.hDC = dc;
        d.rcItem = item;
        d.itemData = index >= 0 ? ULONG_PTR(SendMessage(s.list, LB_GETITEMDATA, WPARAM(index), 0)) : 0;
        SendMessage(GetParent(combo), WM_DRAWITEM, d.CtlID, reinterpret_cast<LPARAM>(&d));
        return;
    }
    if (highlight) FillRect(dc, &item, GetSysColorBrush(COLOR_HIGHLIGHT));
    if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    else if (highlight) SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    std::string text;
    LRESULT length = index >= 0 ? SendMessage(s.list, LB_GETTEXTLEN, WPARAM(index), 0) : 0;
    if (length > 0) {
        text.resize(size_t(length) + 1);
        SendMessage(s.list, LB_GETTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text.data()));
        text.resize(std::char_traits<char>::length(text.c_str()));
    }
    HGDIOBJ oldFont = selectControlFont(dc, s);
    SetBkMode(dc, TRANSPARENT);
    RECT textBox = item;
    textBox.left += 2;
    DrawText(dc, text.c_str(), int(text.size()), &textBox, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SelectObject(dc, oldFont);
    if (highlight) DrawFocusRect(dc, &item);
}

void comboPaint(HWND combo, HDC dc, const ComboState& s) {
    RECT field{0, 0, clientWidth(combo), comboFieldHeight(s)};
    bool enabled = IsWindowEnabled(combo);
    HBRUSH brush = controlBrush(combo, dc, enabled ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC);
    RECT inside = field;
    InflateRect(&inside, -2, -2);
    FillRect(dc, &inside, brush);
    DrawEdge(dc, &field, EDGE_SUNKEN, BF_RECT);
    if (comboKind(combo) != CBS_SIMPLE) drawArrowButton(dc, comboButtonRect(combo, s), 1, s.buttonPushed);
    if (comboKind(combo) == CBS_DROPDOWNLIST) paintItem(combo, dc, s);
}

} // namespace user32
