// The up-down control's buddy: the number it shows, its place beside the control, and
// the arrow keys the control takes from it.
#include <cstdlib>

#include "updown.h"

namespace comctl {
namespace {

LONG buddyStyle(HWND upDown) { return GetWindowLong(upDown, GWL_STYLE); }

bool buddyListener(HWND upDown, HWND, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    UpDownState* s = user32::controlState<UpDownState>(upDown);
    if (!s || !IsWindow(upDown)) return false;
    if (message == WM_GETDLGCODE) return false;
    bool arrow = wParam == VK_UP || wParam == VK_DOWN;
    if (message == WM_KEYDOWN && arrow) {
        if (IsWindowEnabled(upDown)) {
            s->keyHeld = true;
            upDownStep(upDown, *s, wParam == VK_UP ? 1 : -1, 1);
        }
        result = 0;
        return true;
    }
    if (message == WM_KEYUP && arrow && s->keyHeld) {
        s->keyHeld = false;
        upDownEnd(upDown);
        result = 0;
        return true;
    }
    return false;
}

void alignBeside(HWND upDown, HWND buddy) {
    LONG st = buddyStyle(upDown);
    if (!(st & (UDS_ALIGNLEFT | UDS_ALIGNRIGHT))) return;
    HWND parent = GetParent(upDown);
    RECT b, u;
    GetWindowRect(buddy, &b);
    GetWindowRect(upDown, &u);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&b), 2);
    int width = u.right - u.left;
    if (width <= 0) width = GetSystemMetrics(SM_CXVSCROLL);
    int height = b.bottom - b.top;
    // The buddy gives up the control's width on that side.
    if (st & UDS_ALIGNRIGHT) {
        b.right -= width;
        SetWindowPos(upDown, nullptr, b.right, b.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        SetWindowPos(upDown, nullptr, b.left, b.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        b.left += width;
    }
    SetWindowPos(buddy, nullptr, b.left, b.top, b.right - b.left, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

std::string upDownText(HWND upDown, const UpDownState& s, int pos) {
    char digits[16];
    if (s.base == 16) {
        wsprintf(digits, "0x%04X", UINT(pos));
        return digits;
    }
    wsprintf(digits, "%d", pos);
    std::string text = digits;
    if (buddyStyle(upDown) & UDS_NOTHOUSANDS) return text;
    // Commas between groups of three digits, counted from the right.
    size_t firstDigit = pos < 0 ? 1 : 0, digitCount = text.size() - firstDigit;
    std::string grouped = text.substr(0, firstDigit);
    for (size_t i = 0; i < digitCount; ++i) {
        if (i > 0 && (digitCount - i) % 3 == 0) grouped += ',';
        grouped += text[firstDigit + i];
    }
    return grouped;
}

bool readBuddyNumber(HWND, const UpDownState& s, int& pos) {
    if (!s.buddy || !IsWindow(s.buddy)) return false;
    std::string text = windowText(s.buddy), clean;
    for (char c : text)
        if (c != ',' && c != ' ') clean += c;
    if (clean.empty() || clean.size() > 12) return false;
    char* end = nullptr;
    long value = s.base == 16 ? std::strtol(clean.c_str(), &end, 16) : std::strtol(clean.c_str(), &end, 10);
    if (!end || *end != '\0') return false;
    if (value < -0x7FFFFFFFL || value > 0x7FFFFFFFL) return false;
    pos = int(value);
    return true;
}

void showPositionInBuddy(HWND upDown, const UpDownState& s) {
    if (!(buddyStyle(upDown) & UDS_SETBUDDYINT) || !s.buddy || !IsWindow(s.buddy)) return;
    SetWindowText(s.buddy, upDownText(upDown, s, s.pos).c_str());
}

HWND attachBuddy(HWND upDown, UpDownState& s, HWND buddy) {
    HWND old = s.buddy;
    if (old && IsWindow(old)) stopListening(old, upDown);
    s.buddy = IsWindow(buddy) ? buddy : nullptr;
    if (!s.buddy) return old;
    alignBeside(upDown, s.buddy);
    if (buddyStyle(upDown) & UDS_ARROWKEYS) listenTo(s.buddy, upDown, buddyListener);
    showPositionInBuddy(upDown, s);
    return old;
}

} // namespace comctl
