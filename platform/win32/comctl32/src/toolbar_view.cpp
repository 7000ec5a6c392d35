// The toolbar's layout and drawing: buttons left to right in rows, each a raised face
// with its image from the bitmap strips (and its text below), sunken when pressed or
// checked (checked ones over a dither of face and highlight), embossed when disabled,
// separators as gaps, and a divider line along the top unless CCS_NODIVIDER.
#include <algorithm>

#include "toolbar.h"

namespace comctl {
namespace {

LONG toolbarStyle(HWND toolbar) { return GetWindowLong(toolbar, GWL_STYLE); }

bool isSeparator(const ToolbarButton& b) { return (b.style & TBSTYLE_SEP) != 0; }

int separatorWidth(const ToolbarButton& b) { return b.image > 0 ? b.image : kSeparatorWidth; }

// The strip and the image's column in it for image `index`; false when no strip has it.
bool findImage(const ToolbarState& s, int index, const ToolbarStrip*& strip, int& column) {
    if (index < 0) return false;
    for (const ToolbarStrip& candidate : s.strips) {
        if (index < candidate.count) {
            strip = &candidate;
            column = index;
            return candidate.bitmap != nullptr;
        }
        index -= candidate.count;
    }
    return false;
}

// The button's picture in a memory DC at (`column` x bitmap width, 0): from the image
// list when the toolbar has one, else from the bitmap strips. False when there is none.
struct ButtonPicture {
    HDC dc = nullptr;
    HGDIOBJ old = nullptr;
    HBITMAP made = nullptr;
    int column = 0;
    ~ButtonPicture() {
        if (!dc) return;
        SelectObject(dc, old);
        DeleteDC(dc);
        if (made) DeleteObject(made);
    }
};

bool pictureOf(HDC dc, const ToolbarState& s, const ToolbarButton& b, ButtonPicture& picture) {
    if (s.imageList) {
        if (b.image < 0 || b.image >= ImageList_GetImageCount(s.imageList)) return false;
        picture.dc = CreateCompatibleDC(dc);
        picture.made = CreateCompatibleBitmap(dc, s.bitmapSize.cx, s.bitmapSize.cy);
        picture.old = SelectObject(picture.dc, picture.made);
        RECT all{0, 0, s.bitmapSize.cx, s.bitmapSize.cy};
        FillRect(picture.dc, &all, GetSysColorBrush(COLOR_BTNFACE));
        ImageList_Draw(s.imageList, b.image, picture.dc, 0, 0, ILD_NORMAL);
        return true;
    }
    const ToolbarStrip* strip = nullptr;
    if (!findImage(s, b.image, strip, picture.column)) return false;
    picture.dc = CreateCompatibleDC(dc);
    picture.old = SelectObject(picture.dc, strip->bitmap);
    return true;
}

void drawButtonImage(HDC dc, const ToolbarState& s, const ToolbarButton& b, int x, int y, bool enabled) {
    ButtonPicture picture;
    if (!pictureOf(dc, s, b, picture)) return;
    HDC source = picture.dc;
    int column = picture.column;
    int width = s.bitmapSize.cx, height = s.bitmapSize.cy;
    if (enabled) {
        BitBlt(dc, x, y, width, height, source, column * width, 0, SRCCOPY);
        return;
    }
    // Embossed: every pixel that is not the face colour drawn in highlight one pixel down
    // and right, then in shadow in its place.
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    std::vector<POINT> ink;
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px) {
            COLORREF c = GetPixel(source, column * width + px, py);
            if (c != CLR_INVALID && c != face && c != GetSysColor(COLOR_BTNHIGHLIGHT)) ink.push_back({px, py});
        }
    for (POINT p : ink) SetPixel(dc, x + p.x + 1, y + p.y + 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    for (POINT p : ink) SetPixel(dc, x + p.x, y + p.y, GetSysColor(COLOR_BTNSHADOW));
}

// The dither a checked button shows behind its image: face and highlight alternating.
void fillChecked(HDC dc, RECT r) {
    COLORREF face = GetSysColor(COLOR_BTNFACE), light = GetSysColor(COLOR_BTNHIGHLIGHT);
    HBRUSH faceBrush = CreateSolidBrush(face);
    FillRect(dc, &r, faceBrush);
    DeleteObject(faceBrush);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left + ((y + r.left) & 1); x < r.right; x += 2) SetPixel(dc, x, y, light);
}

void drawToolbarButton(HWND toolbar, HDC dc, const ToolbarState& s, int index) {
    const ToolbarButton& b = s.buttons[size_t(index)];
    RECT r = b.rect;
    if (IsRectEmpty(&r) || isSeparator(b)) return;
    bool enabled = (b.state & TBSTATE_ENABLED) && IsWindowEnabled(toolbar);
    bool pushed = (b.state & TBSTATE_PRESSED) || (index == s.pressed && s.pressedInside);
    bool checked = (b.state & TBSTATE_CHECKED) != 0;
    bool indeterminate = (b.state & TBSTATE_INDETERMINATE) != 0;
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    if (checked && !pushed) {
        RECT inside = r;
        InflateRect(&inside, -2, -2);
        fillChecked(dc, inside);
    }
    DrawEdge(dc, &r, (pushed || checked) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    int shift = (pushed || checked) ? 1 : 0;
    std::string text = buttonText(s, b);
    bool list = (toolbarStyle(toolbar) & TBSTYLE_LIST) != 0;
    int imageX = list ? r.left + 3 : (r.left + r.right - s.bitmapSize.cx) / 2;
    int imageY = text.empty() || list ? (r.top + r.bottom - s.bitmapSize.cy) / 2 : r.top + 3;
    drawButtonImage(dc, s, b, imageX + shift, imageY + shift, enabled && !indeterminate);
    if (text.empty()) return;
    RECT area = r;
    if (list) area.left = imageX + s.bitmapSize.cx + 3;
    else area.top = imageY + s.bitmapSize.cy + 1;
    OffsetRect(&area, shift, shift);
    SetBkMode(dc, TRANSPARENT);
    UINT format = DT_SINGLELINE | (list ? DT_LEFT | DT_VCENTER : DT_CENTER | DT_TOP) |
                  ((b.style & TBSTYLE_NOPREFIX) ? DT_NOPREFIX : 0);
    if (!enabled) {
        RECT lit = area;
        OffsetRect(&lit, 1, 1);
        SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawText(dc, text.c_str(), int(text.size()), &lit, format);
        SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
    } else {
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    }
    DrawText(dc, text.c_str(), int(text.size()), &area, format);
}

} // namespace

HWND toolbarNotifyWindow(HWND toolbar, const ToolbarState& s) {
    return s.notify && IsWindow(s.notify) ? s.notify : GetParent(toolbar);
}

std::string buttonText(const ToolbarState& s, const ToolbarButton& b) {
    if (isSeparator(b)) return {};
    if (b.string >= 0 && size_t(b.string) < s.strings.size()) return s.strings[size_t(b.string)];
    if (b.string > 0xFFFF) return reinterpret_cast<const char*>(b.string);
    return {};
}

SIZE effectiveButtonSize(HWND toolbar, const ToolbarState& s) {
    SIZE size = s.buttonSize;
    size.cx = std::max<LONG>(size.cx, s.bitmapSize.cx + 7);
    size.cy = std::max<LONG>(size.cy, s.bitmapSize.cy + 7);
    int widest = 0;
    bool anyText = false;
    HDC dc = GetDC(toolbar);
    HGDIOBJ old = selectGuiFont(dc, s.font);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    for (const ToolbarButton& b : s.buttons) {
        std::string text = buttonText(s, b);
        if (text.empty()) continue;
        anyText = true;
        SIZE extent{};
        GetTextExtentPoint32(dc, text.c_str(), int(text.size()), &extent);
        widest = std::max<int>(widest, extent.cx);
    }
    SelectObject(dc, old);
    ReleaseDC(toolbar, dc);
    if (anyText) {
        if (GetWindowLong(toolbar, GWL_STYLE) & TBSTYLE_LIST) {
            size.cx = std::max<LONG>(size.cx, s.bitmapSize.cx + widest + 12);
        } else {
            size.cx = std::max<LONG>(size.cx, widest + 8);
            size.cy = std::max<LONG>(size.cy, s.bitmapSize.cy + tm.tmHeight + 8);
        }
    }
    return size;
}

void layoutToolbar(HWND toolbar, ToolbarState& s) {
    RECT client;
    GetClientRect(toolbar, &client);
    SIZE button = effectiveButtonSize(toolbar, s);
    bool wrapable = (toolbarStyle(toolbar) & TBSTYLE_WRAPABLE) != 0;
    int x = s.indent, y = kToolbarTopGap, rows = 1;
    bool rowEmpty = true;
    for (ToolbarButton& b : s.buttons) {
        if (b.state & TBSTATE_HIDDEN) {
            b.rect = RECT{};
            continue;
        }
        int width = isSeparator(b) ? separatorWidth(b) : button.cx;
        if (wrapable && !rowEmpty && x + width > client.right && !isSeparator(b)) {
            x = s.indent;
            y += button.cy;
            ++rows;
        }
        b.rect = RECT{x, y, x + width, y + button.cy};
        x += width;
        rowEmpty = false;
        if (b.state & TBSTATE_WRAP) {
            x = s.indent;
            y += button.cy;
            ++rows;
            rowEmpty = true;
        }
    }
    if (rowEmpty && rows > 1) --rows;
    s.rows = rows;
    syncToolbarTools(toolbar, s);
}

int toolbarHeight(HWND toolbar, const ToolbarState& s) {
    return kToolbarTopGap + s.rows * effectiveButtonSize(toolbar, s).cy + kToolbarBottomGap;
}

void paintToolbar(HWND toolbar, HDC dc, const ToolbarState& s) {
    RECT client;
    GetClientRect(toolbar, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    if (!(toolbarStyle(toolbar) & CCS_NODIVIDER)) {
        RECT divider{client.left, client.top, client.right, client.top + 2};
        DrawEdge(dc, &divider, BDR_SUNKENOUTER, BF_TOP | BF_BOTTOM);
    }
    HGDIOBJ old = selectGuiFont(dc, s.font);
    for (size_t i = 0; i < s.buttons.size(); ++i) drawToolbarButton(toolbar, dc, s, int(i));
    SelectObject(dc, old);
}

int toolbarButtonAt(const ToolbarState& s, POINT p) {
    for (size_t i = 0; i < s.buttons.size(); ++i) {
        const ToolbarButton& b = s.buttons[i];
        if (!isSeparator(b) && !(b.state & TBSTATE_HIDDEN) && PtInRect(&b.rect, p)) return int(i);
    }
    return -1;
}

void syncToolbarTools(HWND toolbar, const ToolbarState& s) {
    if (!s.tooltip || !IsWindow(s.tooltip)) return;
    // Each visible button is a rectangle tool of the toolbar with its command as id; its
    // text is asked for (TTN_NEEDTEXT), which the toolbar passes on to its parent. Tools
    // that stay keep their place, so a tip being shown is not put away.
    auto visible = [&](UINT_PTR command) {
        for (const ToolbarButton& b : s.buttons)
            if (!isSeparator(b) && !(b.state & TBSTATE_HIDDEN) && UINT_PTR(b.command) == command) return true;
        return false;
    };
    for (LRESULT i = SendMessage(s.tooltip, TTM_GETTOOLCOUNT, 0, 0) - 1; i >= 0; --i) {
        TOOLINFO info{};
        info.cbSize = sizeof info;
        if (SendMessage(s.tooltip, TTM_ENUMTOOLS, WPARAM(i), reinterpret_cast<LPARAM>(&info)) && info.hwnd == toolbar &&
            !visible(info.uId))
            SendMessage(s.tooltip, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&info));
    }
    for (const ToolbarButton& b : s.buttons) {
        if (isSeparator(b) || (b.state & TBSTATE_HIDDEN)) continue;
        TOOLINFO info{};
        info.cbSize = sizeof info;
        info.hwnd = toolbar;
        info.uId = UINT_PTR(b.command);
        info.rect = b.rect;
        if (SendMessage(s.tooltip, TTM_GETTOOLINFO, 0, reinterpret_cast<LPARAM>(&info))) {
            info.rect = b.rect;
            SendMessage(s.tooltip, TTM_NEWTOOLRECT, 0, reinterpret_cast<LPARAM>(&info));
            continue;
        }
        info.lpszText = LPSTR_TEXTCALLBACK;
        SendMessage(s.tooltip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&info));
    }
}

} // namespace comctl
