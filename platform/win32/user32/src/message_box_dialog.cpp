// The message box as a dialog window: a template made in memory (caption, frame, font),
// laid out when it starts from what it shows: the MB_ICON* icon (a SS_ICON static), the
// text wrapped to a width, and the buttons of its MB_ type in a centred row, the default
// one focused. Enter presses the focused or default button; Escape and the close box
// answer Cancel, or OK in a box with OK alone, and do nothing in a box without either.
#include "message_box.h"

#include "dialog_state.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace user32 {
namespace {

constexpr int kMargin = 11;
constexpr int kIconSize = 32;
constexpr int kIconGap = 18;       // between the icon and the text
constexpr int kTextWidth = 380;    // where the text wraps
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
constexpr int kTextToButtons = 14;
constexpr int kIconId = 20;

struct BoxRequest {
    LPCSTR text;
    LPCSTR caption;
    UINT type;
};

LPCSTR iconOf(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return IDI_HAND;
    case MB_ICONQUESTION: return IDI_QUESTION;
    case MB_ICONEXCLAMATION: return IDI_EXCLAMATION;
    case MB_ICONASTERISK: return IDI_ASTERISK;
    }
    return nullptr;
}

} // namespace

// A DLGTEMPLATE without items, with its font; the children are made when it starts.
std::vector<WORD> itemlessDialogTemplate() {
    std::vector<WORD> t;
    auto dword = [&](DWORD v) {
        t.push_back(WORD(v));
        t.push_back(WORD(v >> 16));
    };
    dword(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);
    dword(0);
    for (WORD w : {WORD(0), WORD(0), WORD(0), WORD(100), WORD(50)}) t.push_back(w); // no items, a first size
    t.push_back(0); // no menu
    t.push_back(0); // the dialog class
    t.push_back(0); // the caption comes with SetWindowText
    t.push_back(8); // points
    for (const char* c = "MS Sans Serif"; *c; ++c) t.push_back(WORD(static_cast<unsigned char>(*c)));
    t.push_back(0);
    return t;
}

namespace {

HWND child(HWND dialog, const char* cls, const char* text, DWORD style, RECT r, int id) {
    HWND c = CreateWindowEx(0, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                            r.bottom - r.top, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                            nullptr, nullptr);
    SendMessage(c, WM_SETFONT, SendMessage(dialog, WM_GETFONT, 0, 0), FALSE);
    return c;
}

// The text's size when wrapped at the box's width, in the dialog's font.
RECT measureText(HWND dialog, LPCSTR text) {
    RECT r{0, 0, kTextWidth, 0};
    HDC dc = GetDC(dialog);
    HFONT font = reinterpret_cast<HFONT>(SendMessage(dialog, WM_GETFONT, 0, 0));
    HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    DrawText(dc, text, -1, &r, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(dialog, dc);
    return r;
}

// The client size the screen holds for a dialog of this frame.
SIZE largestClient(HWND dialog) {
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, DWORD(GetWindowLong(dialog, GWL_STYLE)), FALSE,
                       DWORD(GetWindowLong(dialog, GWL_EXSTYLE)));
    return SIZE{std::max(0, GetSystemMetrics(SM_CXSCREEN) - int(frame.right - frame.left)),
                std::max(0, GetSystemMetrics(SM_CYSCREEN) - int(frame.bottom - frame.top))};
}

// Lays the box out from its text. A text longer than the screen holds (a word wider than a
// line stays whole, and a file name can be any length) is cut to the screen: the box stays
// on it with its buttons, and its text shows what fits.
void layOutMessageBox(HWND dialog, const BoxRequest& box) {
    SetWindowText(dialog, box.caption);
    const MessageBoxButtons& row = messageBoxButtons(box.type);
    LPCSTR icon = iconOf(box.type);
    RECT text = measureText(dialog, box.text);
    int textLeft = kMargin + (icon ? kIconSize + kIconGap : 0);
    const SIZE screen = largestClient(dialog);
    text.right = text.left + std::min(int(text.right - text.left), std::max(0, int(screen.cx) - textLeft - kMargin));
    text.bottom = text.top + std::min(int(text.bottom - text.top),
                                      std::max(0, int(screen.cy) - 2 * kMargin - kTextToButtons - kButtonHeight));
    int textHeight = text.bottom - text.top;
    int textTop = kMargin + (icon && textHeight < kIconSize ? (kIconSize - textHeight) / 2 : 0);
    int contentBottom = std::max(textTop + textHeight, icon ? kMargin + kIconSize : 0);
    int rowWidth = row.count * kButtonWidth + (row.count - 1) * kButtonGap;
    int width = std::max(textLeft + int(text.right - text.left) + kMargin, rowWidth + 2 * kMargin);
    int buttonsTop = contentBottom + kTextToButtons;
    int height = buttonsTop + kButtonHeight + kMargin;

    if (icon) {
        HWND picture = child(dialog, "Static", "", SS_ICON, RECT{kMargin, kMargin, kMargin + kIconSize, kMargin + kIconSize},
                             kIconId);
        SendMessage(picture, STM_SETICON, reinterpret_cast<WPARAM>(LoadIcon(nullptr, icon)), 0);
    }
    child(dialog, "Static", box.text, SS_LEFT | SS_NOPREFIX,
          RECT{textLeft, textTop, textLeft + int(text.right - text.left) + 1, textTop + textHeight}, 0xFFFF);
    int defaultIndex = messageBoxDefaultIndex(box.type);
    HWND focus = nullptr;
    for (int i = 0; i < row.count; ++i) {
        int left = (width - rowWidth) / 2 + i * (kButtonWidth + kButtonGap);
        DWORD style = WS_TABSTOP | (i == 0 ? WS_GROUP : 0) | (i == defaultIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        HWND button = child(dialog, "Button", row.buttons[i].shownLabel(), style,
                            RECT{left, buttonsTop, left + kButtonWidth, buttonsTop + kButtonHeight},
                            row.buttons[i].id);
        if (i == defaultIndex) focus = button;
    }
    SendMessage(dialog, DM_SETDEFID, WPARAM(row.buttons[defaultIndex].id), 0);

    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, DWORD(GetWindowLong(dialog, GWL_STYLE)), FALSE,
                       DWORD(GetWindowLong(dialog, GWL_EXSTYLE)));
    int frameWidth = frame.right - frame.left, frameHeight = frame.bottom - frame.top;
    SetWindowPos(dialog, nullptr, std::max(0, (GetSystemMetrics(SM_CXSCREEN) - frameWidth) / 2),
                 std::max(0, (GetSystemMetrics(SM_CYSCREEN) - frameHeight) / 2), frameWidth, frameHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SetFocus(focus);
}

bool hasButton(UINT type, int id) {
    const MessageBoxButtons& row = messageBoxButtons(type);
    return std::any_of(row.buttons, row.buttons + row.count, [id](const MessageBoxButton& b) { return b.id == id; });
}

INT_PTR CALLBACK boxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtr(dialog, DWLP_USER, lParam);
        layOutMessageBox(dialog, *reinterpret_cast<const BoxRequest*>(lParam));
        return FALSE; // the default button has the focus already
    }
    if (message != WM_COMMAND) return FALSE;
    const auto* box = reinterpret_cast<const BoxRequest*>(GetWindowLongPtr(dialog, DWLP_USER));
    if (!box) return FALSE;
    int id = LOWORD(wParam);
    if (id == IDCANCEL && !hasButton(box->type, IDCANCEL)) {
        // Escape and the close box: OK in a box with OK alone, else nothing.
        if ((box->type & MB_TYPEMASK) == MB_OK) EndDialog(dialog, IDOK);
        return TRUE;
    }
    if (hasButton(box->type, id)) EndDialog(dialog, id);
    return TRUE;
}

} // namespace

int runMessageBoxDialog(HWND owner, LPCSTR text, LPCSTR caption, UINT type, int answerWhenIdle) {
    BoxRequest box{text, caption, type};
    std::vector<WORD> bytes = itemlessDialogTemplate();
    HWND modalOwner = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    if (owner && !modalOwner) modalOwner = owner;
    HWND dialog = createDialogFromTemplate(nullptr, reinterpret_cast<const BYTE*>(bytes.data()),
                                           bytes.size() * sizeof(WORD), modalOwner, boxProc,
                                           reinterpret_cast<LPARAM>(&box), true);
    if (!dialog) return answerWhenIdle;
    INT_PTR idle = answerWhenIdle;
    INT_PTR answer = runModalDialog(dialog, modalOwner, &idle);
    return answer > 0 ? int(answer) : answerWhenIdle;
}

} // namespace user32
