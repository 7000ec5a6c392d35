// The pieces the bar controls share (see controls_shared.h).
#include "controls_shared.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace comctl {

HGDIOBJ selectGuiFont(HDC dc, HFONT font) {
    return SelectObject(dc, controlFont(font));
}

int textHeight(HFONT font) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = selectGuiFont(dc, font);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return tm.tmHeight;
}

std::string windowText(HWND window) {
    int length = GetWindowTextLength(window);
    std::string text(size_t(std::max(length, 0)) + 1, '\0');
    int copied = GetWindowText(window, text.data(), length + 1);
    text.resize(size_t(std::max(copied, 0)));
    return text;
}

void drawArrow(HDC dc, RECT r, ArrowDirection direction, int size, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    int half = size / 2, depth = (size + 1) / 2;
    int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    for (int i = 0; i < depth; ++i) {
        RECT line{};
        switch (direction) {
        case ArrowDirection::Up: line = {cx - i, cy - depth / 2 + i, cx + i + 1, cy - depth / 2 + i + 1}; break;
        case ArrowDirection::Down:
            line = {cx - half + i, cy - depth / 2 + i, cx + half - i + 1, cy - depth / 2 + i + 1};
            break;
        case ArrowDirection::Left: line = {cx - depth / 2 + i, cy - i, cx - depth / 2 + i + 1, cy + i + 1}; break;
        case ArrowDirection::Right:
            line = {cx - depth / 2 + i, cy - half + i, cx - depth / 2 + i + 1, cy + half - i + 1};
            break;
        }
        FillRect(dc, &line, brush);
    }
    DeleteObject(brush);
}

void drawLine(HDC dc, int x1, int y1, int x2, int y2, int colour) {
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(colour));
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
    SelectObject(dc, old);
    DeleteObject(pen);
}

void drawButtonFace(HDC dc, RECT r, bool pushed) {
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &r, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
}

namespace {

struct Listening {
    HWND owner;
    MessageListener listener;
};

struct Subclass {
    WNDPROC original = nullptr;
    std::vector<Listening> listeners;
};

std::map<HWND, Subclass>& subclasses() {
    static std::map<HWND, Subclass>& table = *new std::map<HWND, Subclass>;
    return table;
}

LRESULT CALLBACK listenedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto found = subclasses().find(window);
    if (found == subclasses().end()) return DefWindowProc(window, message, wParam, lParam);
    WNDPROC original = found->second.original;
    // A copy: a listener may stop listening (or start) while it runs.
    std::vector<Listening> listeners = found->second.listeners;
    for (const Listening& l : listeners) {
        LRESULT result = 0;
        if (l.listener(l.owner, window, message, wParam, lParam, result)) return result;
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        subclasses().erase(window);
    }
    return CallWindowProc(original, window, message, wParam, lParam);
}

} // namespace

bool listenTo(HWND window, HWND owner, MessageListener listener) {
    if (!IsWindow(window)) return false;
    Subclass& s = subclasses()[window];
    if (!s.original) {
        s.original = reinterpret_cast<WNDPROC>(
            SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(listenedProc)));
    }
    for (Listening& l : s.listeners)
        if (l.owner == owner) {
            l.listener = listener;
            return true;
        }
    s.listeners.push_back({owner, listener});
    return true;
}

void stopListening(HWND window, HWND owner) {
    auto found = subclasses().find(window);
    if (found == subclasses().end()) return;
    auto& listeners = found->second.listeners;
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                   [owner](const Listening& l) { return l.owner == owner; }),
                    listeners.end());
    if (!listeners.empty()) return;
    // Only put the procedure back when nobody subclassed the window after us.
    if (GetWindowLongPtr(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(listenedProc))
        SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(found->second.original));
    else return;
    subclasses().erase(found);
}

} // namespace comctl

namespace comctl {

void alignBarToParent(HWND bar, int height, LONG defaultAlign) {
    LONG style = GetWindowLong(bar, GWL_STYLE);
    HWND parent = GetParent(bar);
    if ((style & CCS_NORESIZE) || !parent) return;
    RECT client, now;
    GetClientRect(parent, &client);
    GetWindowRect(bar, &now);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&now), 2);
    LONG align = style & CCS_BOTTOM;
    if (align == 0) align = defaultAlign;
    int x = client.left, y = now.top, width = client.right - client.left;
    if (style & CCS_NOPARENTALIGN) {
        x = now.left;
        width = now.right - now.left;
    } else if (align == CCS_TOP) {
        y = client.top;
    } else if (align == CCS_BOTTOM) {
        y = client.bottom - height;
    }
    SetWindowPos(bar, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace comctl
