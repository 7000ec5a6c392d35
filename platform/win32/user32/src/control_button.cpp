// The "Button" class: push and default push buttons, check boxes (two and three states,
// plain and automatic), radio buttons (plain and automatic, grouped), group boxes and
// owner-drawn buttons. A button is pushed while the mouse is held over it or the space
// bar is down; releasing it there clicks it: automatic kinds change their check, and the
// parent gets BN_CLICKED.
#include "controls.h"

#include <algorithm>
#include <string>

#include "dialog_state.h"
#include "pixel_patterns.h"

namespace user32 {
namespace {

constexpr int kBoxSize = 13;    // check box square and radio circle cell
constexpr int kTextGap = 4;     // between the box and its text

struct ButtonState : ControlState {
    UINT check = BST_UNCHECKED;
    bool pushed = false;   // drawn pressed (BST_PUSHED)
    bool tracking = false; // the left button went down on it and is still down
    bool spaceDown = false;
    HANDLE image = nullptr; // BM_SETIMAGE
};

UINT kindOf(HWND button) { return UINT(GetWindowLong(button, GWL_STYLE) & BS_TYPEMASK); }

bool isCheckKind(UINT kind) {
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE;
}
bool isRadioKind(UINT kind) { return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON; }
bool isPushKind(UINT kind) { return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON || kind == BS_USERBUTTON; }

// The 12 by 12 radio circle; `inside` is W normally, F while pushed or disabled.
void drawRadio(HDC dc, int x, int y, bool checked, bool faceInside, bool disabled) {
    static const char* const circle[] = {
        "....SSSS....", "..SSDDDDSS..", ".SDDWWWWWLH.", ".SDWWWWWWLH.", "SDWWWWWWWWLH", "SDWWWWWWWWLH",
        "SDWWWWWWWWLH", "SDWWWWWWWWLH", ".SLWWWWWWLH.", ".HLLWWWWLLH.", "..HHLLLLHH..", "....HHHH....",
    };
    static const char* const faced[] = {
        "....SSSS....", "..SSDDDDSS..", ".SDDFFFFFLH.", ".SDFFFFFFLH.", "SDFFFFFFFFLH", "SDFFFFFFFFLH",
        "SDFFFFFFFFLH", "SDFFFFFFFFLH", ".SLFFFFFFLH.", ".HLLFFFFLLH.", "..HHLLLLHH..", "....HHHH....",
    };
    drawPattern(dc, x, y, faceInside ? faced : circle, 12);
    if (!checked) return;
    static const char* const dot[] = {".XX.", "XXXX", "XXXX", ".XX."};
    static const char* const grayDot[] = {".GG.", "GGGG", "GGGG", ".GG."};
    drawPattern(dc, x + 4, y + 4, disabled ? grayDot : dot, 4);
}

// The 13 by 13 check box: sunken edge, white (or face) inside, the mark when checked.
void drawCheckBox(HDC dc, int x, int y, UINT check, bool faceInside, bool disabled) {
    RECT box{x, y, x + kBoxSize, y + kBoxSize};
    DrawEdge(dc, &box, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    bool grey = faceInside || check == BST_INDETERMINATE;
    FillRect(dc, &box, GetSysColorBrush(grey ? COLOR_BTNFACE : COLOR_WINDOW));
    if (check == BST_UNCHECKED) return;
    static const char* const mark[] = {
        "......X", ".....XX", "X...XXX", "XX.XXX.", "XXXXX..", ".XXX...", "..X....",
    };
    static const char* const grayMark[] = {
        "......G", ".....GG", "G...GGG", "GG.GGG.", "GGGGG..", ".GGG...", "..G....",
    };
    drawPattern(dc, box.left + 1, box.top + 1, (disabled || check == BST_INDETERMINATE) ? grayMark : mark, 7);
}

UINT textFormat(HWND button, UINT kind) {
    LONG style = GetWindowLong(button, GWL_STYLE);
    UINT format = (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
    LONG horizontal = style & BS_CENTER;
    if (horizontal == BS_CENTER || (horizontal == 0 && isPushKind(kind))) format |= DT_CENTER;
    else if (horizontal == BS_RIGHT) format |= DT_RIGHT;
    LONG vertical = style & BS_VCENTER;
    if (vertical == BS_TOP) format |= DT_TOP;
    else if (vertical == BS_BOTTOM) format |= DT_BOTTOM;
    else if (!(style & BS_MULTILINE)) format |= DT_VCENTER;
    return format;
}

std::string buttonText(HWND window) {
    int length = GetWindowTextLength(window);
    std::string text(size_t(length) + 1, '\0');
    GetWindowText(window, text.data(), length + 1);
    text.resize(size_t(length));
    return text;
}

// Draws the text (with its mnemonic) in `area`, embossed when disabled; the rectangle it
// took when `used` is given.
void drawLabel(HDC dc, HWND button, RECT area, UINT format, bool enabled, RECT* used) {
    std::string text = buttonText(button);
    if (text.empty()) {
        if (used) *used = RECT{};
        return;
    }
    SetBkMode(dc, TRANSPARENT);
    if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    if (used) {
        RECT measure = area;
        DrawText(dc, text.c_str(), int(text.size()), &measure, (format & ~(DT_VCENTER | DT_BOTTOM)) | DT_CALCRECT);
        int width = measure.right - measure.left, height = measure.bottom - measure.top;
        int left = (format & DT_CENTER) ? (area.left + area.right - width) / 2
                   : (format & DT_RIGHT) ? area.right - width : area.left;
        int top = (format & DT_VCENTER) ? (area.top + area.bottom - height) / 2
                  : (format & DT_BOTTOM) ? area.bottom - height : area.top;
        *used = RECT{left, top, left + width, top + height};
    }
    if (!enabled) {
        // Windows 95 embosses a disabled label: a highlight copy a pixel down and right
        // under the grey text.
        COLORREF grey = GetTextColor(dc);
        RECT lit = area;
        OffsetRect(&lit, 1, 1);
        SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawText(dc, text.c_str(), int(text.size()), &lit, format);
        SetTextColor(dc, grey);
    }
    DrawText(dc, text.c_str(), int(text.size()), &area, format);
}

// Buttons are raised with white outside and the light grey inside (the soft variant of
// the raised edge that window frames use the other way round).
void drawRaisedButtonEdge(HDC dc, RECT r) {
    struct Line { int colour; RECT box; };
    const Line lines[] = {
        {COLOR_3DDKSHADOW, {r.left, r.bottom - 1, r.right, r.bottom}},
        {COLOR_3DDKSHADOW, {r.right - 1, r.top, r.right, r.bottom}},
        {COLOR_BTNHIGHLIGHT, {r.left, r.top, r.right - 1, r.top + 1}},
        {COLOR_BTNHIGHLIGHT, {r.left, r.top, r.left + 1, r.bottom - 1}},
        {COLOR_BTNSHADOW, {r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 1}},
        {COLOR_BTNSHADOW, {r.right - 2, r.top + 1, r.right - 1, r.bottom - 1}},
        {COLOR_3DLIGHT, {r.left + 1, r.top + 1, r.right - 2, r.top + 2}},
        {COLOR_3DLIGHT, {r.left + 1, r.top + 1, r.left + 2, r.bottom - 2}},
    };
    for (const Line& line : lines) FillRect(dc, &line.box, GetSysColorBrush(line.colour));
}

// BS_ICON and BS_BITMAP buttons show their BM_SETIMAGE picture, centred, instead of the
// text; false when the button shows its text.
bool drawImage(HWND button, HDC dc, const ButtonState& s, RECT area) {
    LONG style = GetWindowLong(button, GWL_STYLE);
    if (!(style & (BS_ICON | BS_BITMAP)) || !s.image) return false;
    drawControlImage(dc, s.image, (style & BS_ICON) != 0, area, true);
    return true;
}

void paintPushButton(HWND button, HDC dc, const ButtonState& s, RECT r) {
    bool focused = GetFocus() == button;
    bool isDefault = kindOf(button) == BS_DEFPUSHBUTTON;
    controlBrush(button, dc, WM_CTLCOLORBTN);
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    if (isDefault || focused || s.pushed) {
        FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&r, -1, -1);
    }
    if (s.pushed) {
        FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW));
    } else {
        drawRaisedButtonEdge(dc, r);
    }
    RECT text = r;
    InflateRect(&text, -2, -2);
    if (s.pushed) OffsetRect(&text, 1, 1);
    if (!drawImage(button, dc, s, text))
        drawLabel(dc, button, text, textFormat(button, BS_PUSHBUTTON), IsWindowEnabled(button), nullptr);
    if (focused) {
        RECT focus = r;
        InflateRect(&focus, -3, -3);
        DrawFocusRect(dc, &focus);
    }
}

void paintCheckOrRadio(HWND button, HDC dc, const ButtonState& s, RECT r, UINT kind) {
    HBRUSH brush = controlBrush(button, dc, WM_CTLCOLORSTATIC);
    FillRect(dc, &r, brush);
    bool enabled = IsWindowEnabled(button);
    bool leftText = (GetWindowLong(button, GWL_STYLE) & BS_LEFTTEXT) != 0;
    int boxX = leftText ? r.right - kBoxSize : r.left;
    int boxY = r.top + (r.bottom - r.top - kBoxSize) / 2;
    if (isRadioKind(kind)) drawRadio(dc, boxX, boxY, s.check == BST_CHECKED, s.pushed || !enabled, !enabled);
    else drawCheckBox(dc, boxX, boxY, s.check, s.pushed || !enabled, !enabled);
    RECT text = r;
    if (leftText) text.right -= kBoxSize + kTextGap;
    else text.left += kBoxSize + kTextGap;
    RECT used{};
    if (drawImage(button, dc, s, text)) used = RECT{};
    else drawLabel(dc, button, text, textFormat(button, kind), enabled, &used);
    if (GetFocus() == button && used.right > used.left) {
        InflateRect(&used, 1, 1);
        IntersectRect(&used, &used, &r);
        DrawFocusRect(dc, &used);
    }
}

void paintGroupBox(HWND button, HDC dc, RECT r) {
    HBRUSH brush = controlBrush(button, dc, WM_CTLCOLORSTATIC);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    RECT frame = r;
    frame.top += tm.tmHeight / 2;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    std::string text = buttonText(button);
    if (text.empty()) return;
    RECT label{r.left + 8, r.top, r.right - 8, r.top + tm.tmHeight};
    RECT measure = label;
    DrawText(dc, text.c_str(), int(text.size()), &measure, DT_SINGLELINE | DT_CALCRECT);
    label.right = std::min(label.right, measure.right + 2);
    label.left -= 2;
    FillRect(dc, &label, brush);
    label.left += 2;
    drawLabel(dc, button, label, DT_SINGLELINE | DT_LEFT, IsWindowEnabled(button), nullptr);
}

void paintOwnerDrawnButton(HWND button, HDC dc, const ButtonState& s, RECT r, UINT action) {
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = UINT(GetWindowLongPtr(button, GWLP_ID));
    item.itemAction = action;
    item.itemState = (s.pushed ? ODS_SELECTED : 0) | (GetFocus() == button ? ODS_FOCUS : 0) |
                     (IsWindowEnabled(button) ? 0 : ODS_DISABLED);
    item.hwndItem = button;
    item.hDC = dc;
    item.rcItem = r;
    controlBrush(button, dc, WM_CTLCOLORBTN);
    SendMessage(GetParent(button), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

void paintButton(HWND button, HDC dc, UINT action) {
    ButtonState* s = controlState<ButtonState>(button);
    if (!s) return;
    RECT r;
    GetClientRect(button, &r);
    HGDIOBJ oldFont = selectControlFont(dc, *s);
    int saved = SaveDC(dc);
    UINT kind = kindOf(button);
    if (kind == BS_OWNERDRAW) paintOwnerDrawnButton(button, dc, *s, r, action);
    else if (kind == BS_GROUPBOX) paintGroupBox(button, dc, r);
    else if (isCheckKind(kind) || isRadioKind(kind)) paintCheckOrRadio(button, dc, *s, r, kind);
    else paintPushButton(button, dc, *s, r);
    RestoreDC(dc, saved);
    SelectObject(dc, oldFont);
}

// Draws the button at once, as Windows does when its state changes.
void repaintButton(HWND button, UINT action) {
    if (!IsWindowVisible(button)) return;
    HDC dc = GetDC(button);
    paintButton(button, dc, action);
    ReleaseDC(button, dc);
}

void setPushed(HWND button, ButtonState& s, bool pushed) {
    if (s.pushed == pushed) return;
    s.pushed = pushed;
    if (GetWindowLong(button, GWL_STYLE) & BS_NOTIFY) notifyParent(button, pushed ? BN_HILITE : BN_UNHILITE);
    repaintButton(button, ODA_SELECT);
}

void setCheck(HWND button, ButtonState& s, UINT check) {
    UINT kind = kindOf(button);
    if (!isCheckKind(kind) && !isRadioKind(kind)) return;
    if (check == BST_INDETERMINATE && kind != BS_3STATE && kind != BS_AUTO3STATE) check = BST_CHECKED;
    if (check > BST_INDETERMINATE) check = BST_CHECKED;
    // A checked radio button is where the tab key enters its group.
    if (isRadioKind(kind)) {
        LONG style = GetWindowLong(button, GWL_STYLE);
        LONG wanted = check ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP);
        if (wanted != style) SetWindowLong(button, GWL_STYLE, wanted);
    }
    if (s.check == check) return;
    s.check = check;
    repaintButton(button, ODA_SELECT);
}

// The other automatic radio buttons of the group lose their check.
void uncheckGroup(HWND button) {
    HWND parent = GetParent(button);
    if (!parent) return;
    HWND other = GetNextDlgGroupItem(parent, button, FALSE);
    for (int guard = 0; other && other != button && guard < 1000; ++guard) {
        char name[16] = {};
        GetClassName(other, name, sizeof name);
        if (lstrcmpi(name, "Button") == 0 && kindOf(other) == BS_AUTORADIOBUTTON)
            SendMessage(other, BM_SETCHECK, BST_UNCHECKED, 0);
        other = GetNextDlgGroupItem(parent, other, FALSE);
    }
}

void click(HWND button, ButtonState& s) {
    switch (kindOf(button)) {
    case BS_AUTOCHECKBOX: setCheck(button, s, s.check ? BST_UNCHECKED : BST_CHECKED); break;
    case BS_AUTO3STATE: setCheck(button, s, (s.check + 1) % 3); break;
    case BS_AUTORADIOBUTTON:
        setCheck(button, s, BST_CHECKED);
        uncheckGroup(button);
        break;
    }
    notifyParent(button, BN_CLICKED);
}

bool pointInside(HWND button, LPARAM lParam) {
    RECT r;
    GetClientRect(button, &r);
    POINT p{short(LOWORD(lParam)), short(HIWORD(lParam))};
    return PtInRect(&r, p) != FALSE;
}

LRESULT buttonDialogCode(HWND button) {
    switch (kindOf(button)) {
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON: case BS_USERBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX: return DLGC_STATIC;
    default: return DLGC_BUTTON;
    }
}

// A double click is a second press, except that radio and owner-drawn buttons (and
// any with BS_NOTIFY) report it as such.
bool reportsDoubleClick(HWND button) {
    UINT kind = kindOf(button);
    return isRadioKind(kind) || kind == BS_OWNERDRAW || (GetWindowLong(button, GWL_STYLE) & BS_NOTIFY);
}

} // namespace

LRESULT CALLBACK buttonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) attachControlState(button, new ButtonState);
    ButtonState* s = controlState<ButtonState>(button);
    if (!s) return DefWindowProc(button, message, wParam, lParam);
    LRESULT result = 0;
    if (handleFontMessage(button, *s, message, wParam, lParam, result)) return result;
    UINT kind = kindOf(button);
    switch (message) {
    case WM_NCDESTROY: dropControlState(button); break;
    case WM_NCHITTEST:
        if (kind == BS_GROUPBOX) return HTTRANSPARENT;
        break;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = wParam ? reinterpret_cast<HDC>(wParam) : BeginPaint(button, &ps);
        paintButton(button, dc, ODA_DRAWENTIRE);
        if (!wParam) EndPaint(button, &ps);
        return 0;
    }
    case WM_GETDLGCODE: return buttonDialogCode(button);
    case WM_ENABLE:
    case WM_SETTEXT: {
        LRESULT r = DefWindowProc(button, message, wParam, lParam);
        repaintButton(button, ODA_DRAWENTIRE);
        return r;
    }
    case WM_SETFOCUS:
        if (isPushKind(kind)) defaultBorderFollowsFocus(GetParent(button), button);
        repaintButton(button, ODA_FOCUS);
        if (GetWindowLong(button, GWL_STYLE) & BS_NOTIFY) notifyParent(button, BN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        s->spaceDown = false;
        if (s->tracking && GetCapture() == button) ReleaseCapture();
        s->tracking = false;
        setPushed(button, *s, false);
        if (isPushKind(kind)) defaultBorderFollowsFocus(GetParent(button), reinterpret_cast<HWND>(wParam));
        repaintButton(button, ODA_FOCUS);
        if (GetWindowLong(button, GWL_STYLE) & BS_NOTIFY) notifyParent(button, BN_KILLFOCUS);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (reportsDoubleClick(button)) {
            notifyParent(button, BN_DOUBLECLICKED);
            return 0;
        }
        [[fallthrough]];
    case WM_LBUTTONDOWN:
        if (kind == BS_GROUPBOX) return 0;
        SetFocus(button);
        SetCapture(button);
        s->tracking = true;
        setPushed(button, *s, true);
        return 0;
    case WM_MOUSEMOVE:
        if (s->tracking && GetCapture() == button) setPushed(button, *s, pointInside(button, lParam));
        return 0;
    case WM_LBUTTONUP: {
        if (!s->tracking) return 0;
        s->tracking = false;
        bool wasPushed = s->pushed;
        setPushed(button, *s, false);
        if (GetCapture() == button) ReleaseCapture();
        if (wasPushed && pointInside(button, lParam)) click(button, *s);
        return 0;
    }
    case WM_CAPTURECHANGED:
        if (s->tracking) {
            s->tracking = false;
            setPushed(button, *s, false);
        }
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && kind != BS_GROUPBOX && !s->spaceDown) {
            s->spaceDown = true;
            setPushed(button, *s, true);
        }
        return 0;
    case WM_KEYUP:
        if (wParam == VK_SPACE && s->spaceDown) {
            s->spaceDown = false;
            bool wasPushed = s->pushed;
            setPushed(button, *s, false);
            if (wasPushed) click(button, *s);
        }
        return 0;
    case WM_CHAR:
        // Plus and minus set and clear plain check boxes, as their keyboard convention.
        if ((wParam == '+' || wParam == '=') && isCheckKind(kind)) {
            if (kind == BS_AUTOCHECKBOX || kind == BS_AUTO3STATE) setCheck(button, *s, BST_CHECKED);
            notifyParent(button, BN_CLICKED);
        } else if (wParam == '-' && isCheckKind(kind)) {
            if (kind == BS_AUTOCHECKBOX || kind == BS_AUTO3STATE) setCheck(button, *s, BST_UNCHECKED);
            notifyParent(button, BN_CLICKED);
        }
        return 0;
    case BM_CLICK:
        if (!IsWindowEnabled(button)) return 0;
        SendMessage(button, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        SendMessage(button, WM_LBUTTONUP, 0, 0);
        return 0;
    case BM_GETCHECK: return s->check;
    case BM_SETCHECK: setCheck(button, *s, UINT(wParam)); return 0;
    case BM_GETSTATE:
        return s->check | (s->pushed ? BST_PUSHED : 0) | (GetFocus() == button ? BST_FOCUS : 0);
    case BM_SETSTATE: setPushed(button, *s, wParam != 0); return 0;
    case BM_SETSTYLE: {
        LONG style = GetWindowLong(button, GWL_STYLE);
        SetWindowLong(button, GWL_STYLE, (style & ~BS_TYPEMASK) | LONG(wParam & BS_TYPEMASK));
        if (LOWORD(lParam)) InvalidateRect(button, nullptr, TRUE);
        return 0;
    }
    case BM_GETIMAGE: return reinterpret_cast<LRESULT>(s->image);
    case BM_SETIMAGE: {
        if (wParam != IMAGE_ICON && wParam != IMAGE_BITMAP) return 0;
        HANDLE old = s->image;
        s->image = reinterpret_cast<HANDLE>(lParam);
        InvalidateRect(button, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(old);
    }
    }
    return DefWindowProc(button, message, wParam, lParam);
}

} // namespace user32
