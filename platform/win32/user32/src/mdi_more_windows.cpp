// "More Windows...": with more than nine children the window menu ends in that item, which
// opens the "Select Window" dialog: every shown child's title in a list (in the menu's
// order, the active one selected), OK and Cancel; a double click on a title is OK. The
// active child always has one of the nine places on the menu.
#include "mdi_client.h"
#include "win32/user_language.h"

#include "message_box.h"

#include <utility>

namespace user32 {
namespace {

constexpr int kListId = 100;
constexpr int kMoreMargin = 11;
constexpr int kListWidth = 220, kListHeight = 140;
constexpr int kMoreButtonWidth = 75, kMoreButtonHeight = 23, kMoreButtonGap = 6;

struct Choice {
    MdiClientState* s = nullptr;
    HWND chosen = nullptr;
};

HWND makeItem(HWND dialog, const char* cls, const char* text, DWORD style, RECT r, int id) {
    HWND item = CreateWindowEx(cls[0] == 'L' ? WS_EX_CLIENTEDGE : 0, cls, text, WS_CHILD | WS_VISIBLE | style, r.left,
                               r.top, r.right - r.left, r.bottom - r.top, dialog,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    SendMessage(item, WM_SETFONT, SendMessage(dialog, WM_GETFONT, 0, 0), FALSE);
    return item;
}

void layOutMoreWindows(HWND dialog, const MdiClientState& s) {
    SetWindowText(dialog, win32UserLanguageText("Select Window", "S\xE9lectionner une fen\xEAtre"));
    HWND list = makeItem(dialog, "ListBox", "", WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                         RECT{kMoreMargin, kMoreMargin, kMoreMargin + kListWidth, kMoreMargin + kListHeight}, kListId);
    for (HWND child : s.children) {
        if (!IsWindowVisible(child)) continue;
        char title[256] = "";
        GetWindowText(child, title, sizeof title);
        auto at = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(title));
        SendMessage(list, LB_SETITEMDATA, WPARAM(at), reinterpret_cast<LPARAM>(child));
        if (child == s.active) SendMessage(list, LB_SETCURSEL, WPARAM(at), 0);
    }
    int left = 2 * kMoreMargin + kListWidth;
    makeItem(dialog, "Button", "OK", WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON,
             RECT{left, kMoreMargin, left + kMoreButtonWidth, kMoreMargin + kMoreButtonHeight}, IDOK);
    int top = kMoreMargin + kMoreButtonHeight + kMoreButtonGap;
    makeItem(dialog, "Button", win32UserLanguageText("Cancel", "Annuler"), WS_TABSTOP | BS_PUSHBUTTON,
             RECT{left, top, left + kMoreButtonWidth, top + kMoreButtonHeight}, IDCANCEL);
    RECT frame{0, 0, left + kMoreButtonWidth + kMoreMargin, kListHeight + 2 * kMoreMargin};
    AdjustWindowRectEx(&frame, DWORD(GetWindowLong(dialog, GWL_STYLE)), FALSE,
                       DWORD(GetWindowLong(dialog, GWL_EXSTYLE)));
    int width = frame.right - frame.left, height = frame.bottom - frame.top;
    SetWindowPos(dialog, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    SetFocus(list);
}

INT_PTR CALLBACK selectWindowProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtr(dialog, DWLP_USER, lParam);
        layOutMoreWindows(dialog, *reinterpret_cast<Choice*>(lParam)->s);
        return FALSE; // the list has the focus
    }
    auto* choice = reinterpret_cast<Choice*>(GetWindowLongPtr(dialog, DWLP_USER));
    if (message != WM_COMMAND || !choice) return FALSE;
    int id = LOWORD(wParam);
    if (id == kListId && HIWORD(wParam) == LBN_DBLCLK) id = IDOK;
    if (id == IDOK) {
        auto at = SendDlgItemMessage(dialog, kListId, LB_GETCURSEL, 0, 0);
        if (at == LB_ERR) return TRUE; // nothing chosen yet
        choice->chosen = reinterpret_cast<HWND>(SendDlgItemMessage(dialog, kListId, LB_GETITEMDATA, WPARAM(at), 0));
        EndDialog(dialog, IDOK);
    } else if (id == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
    }
    return TRUE;
}

} // namespace

HWND chooseFromAllChildren(MdiClientState& s) {
    Choice choice{&s, nullptr};
    std::vector<WORD> bytes = itemlessDialogTemplate();
    INT_PTR answer = DialogBoxIndirectParam(nullptr, reinterpret_cast<LPCDLGTEMPLATE>(bytes.data()), s.frame,
                                            selectWindowProc, reinterpret_cast<LPARAM>(&choice));
    // The child may have gone while the dialog was open.
    return answer == IDOK && isMdiChildOf(s, choice.chosen) ? choice.chosen : nullptr;
}

void keepActiveListed(MdiClientState& s) {
    size_t shown = 0, ninth = s.children.size();
    for (size_t i = 0; i < s.children.size(); ++i) {
        if (!IsWindowVisible(s.children[i])) continue;
        if (++shown == kListedChildren) ninth = i;
        if (s.children[i] != s.active) continue;
        if (shown <= kListedChildren || ninth == s.children.size()) return;
        std::swap(s.children[i], s.children[ninth]);
        SetWindowLongPtr(s.children[i], GWLP_ID, LONG_PTR(s.firstChildId + i));
        SetWindowLongPtr(s.children[ninth], GWLP_ID, LONG_PTR(s.firstChildId + ninth));
        return;
    }
}

} // namespace user32
