// The trackbar's geometry and drawing: a sunken channel, tick marks on the side (or
// sides) the style names, and the thumb, pointed towards the ticks (square with ticks on
// both sides).
#include "trackbar.h"

namespace comctl {
namespace {

constexpr int kMargin = 8;  // between the client edge and the channel's end
constexpr int kChannel = 4; // channel thickness
constexpr int kTick = 3;    // tick length

LONG trackbarStyle(HWND bar) { return GetWindowLong(bar, GWL_STYLE); }

void tickAt(HDC dc, const TrackbarLayout& l, int along, LONG st, int length) {
    bool both = (st & TBS_BOTH) != 0, before = (st & TBS_TOP) != 0;
    int thumbStart = l.vertical ? l.thumb.left : l.thumb.top;
    int thumbEnd = l.vertical ? l.thumb.right : l.thumb.bottom;
    auto draw = [&](int across) {
        if (l.vertical) drawLine(dc, across, along, across + length, along, COLOR_BTNTEXT);
        else drawLine(dc, along, across, along, across + length, COLOR_BTNTEXT);
    };
    if (both || before) draw(thumbStart - 2 - length);
    if (both || !before) draw(thumbEnd + 2);
}

enum class Pointing { Nowhere, Down, Up, Right, Left };

// Where the thumb points: toward its ticks, square when they are on both sides.
Pointing pointingOf(LONG st) {
    if (st & TBS_BOTH) return Pointing::Nowhere;
    if (st & TBS_VERT) return (st & TBS_LEFT) ? Pointing::Left : Pointing::Right;
    return (st & TBS_TOP) ? Pointing::Up : Pointing::Down;
}

// Whether the pixel (x, y) of the client area lies in the thumb `t`: a rectangle whose end
// toward `p` narrows to a point over the last half of its width.
bool inThumb(RECT t, Pointing p, int x, int y) {
    if (x < t.left || x >= t.right || y < t.top || y >= t.bottom) return false;
    const bool vertical = p == Pointing::Right || p == Pointing::Left;
    const int width = vertical ? t.bottom - t.top : t.right - t.left;
    const int length = vertical ? t.right - t.left : t.bottom - t.top;
    const int along = vertical ? y - t.top : x - t.left;
    int toward = p == Pointing::Down ? y - t.top : p == Pointing::Up ? t.bottom - 1 - y
               : p == Pointing::Right ? x - t.left : t.right - 1 - x;
    const int middle = (width - 1) / 2, tip = length - 1 - middle;
    if (toward <= tip) return true;
    int offset = along - middle;
    return (offset < 0 ? -offset : offset) <= length - 1 - toward;
}

// The thumb raised in the Windows 95 colours, lit from the top left as a raised edge is:
// 3-D light then white rings where the outside is above or left, black then grey rings
// where it is below or right. Pushed, its face is the 3-D light colour.
void paintThumb(HDC dc, RECT t, bool pushed, Pointing p) {
    if (p == Pointing::Nowhere) {
        drawButtonFace(dc, t, pushed);
        return;
    }
    auto inside = [&](int x, int y) { return inThumb(t, p, x, y); };
    for (int y = t.top; y < t.bottom; ++y)
        for (int x = t.left; x < t.right; ++x) {
            if (!inside(x, y)) continue;
            int colour = pushed ? COLOR_3DLIGHT : COLOR_BTNFACE;
            if (!inside(x - 1, y) || !inside(x, y - 1)) colour = COLOR_3DLIGHT;
            else if (!inside(x + 1, y) || !inside(x, y + 1)) colour = COLOR_3DDKSHADOW;
            else if (!inside(x + 2, y) || !inside(x, y + 2) || !inside(x + 1, y + 1)) colour = COLOR_BTNSHADOW;
            else if (!inside(x - 2, y) || !inside(x, y - 2)) colour = COLOR_BTNHIGHLIGHT;
            SetPixel(dc, x, y, GetSysColor(colour));
        }
}

} // namespace

TrackbarLayout trackbarLayout(HWND bar, const TrackbarState& s) {
    RECT client;
    GetClientRect(bar, &client);
    TrackbarLayout l;
    LONG st = trackbarStyle(bar);
    l.vertical = (st & TBS_VERT) != 0;
    int along = l.vertical ? client.bottom : client.right;
    int across = l.vertical ? client.right : client.bottom;
    int thumbLength = s.thumbLength > 0 ? s.thumbLength : (across - 8 < 20 ? (across - 8 > 8 ? across - 8 : 8) : 20);
    l.thumbAlong = thumbLength / 2 + 1;
    l.from = kMargin + l.thumbAlong / 2;
    l.to = along - kMargin - l.thumbAlong / 2 - 1;
    if (l.to < l.from) l.to = l.from;
    // The thumb sits 8 pixels from the side the ticks are not on (centred with both).
    int start = (st & TBS_BOTH) ? (across - thumbLength) / 2 : (st & TBS_TOP) ? across - thumbLength - 8 : 8;
    if (start < 0) start = 0;
    int channelStart = start + thumbLength / 2 - kChannel / 2;
    RECT channel{kMargin, channelStart, along - kMargin, channelStart + kChannel};
    int centre = trackbarCoordinate(l, s, s.pos);
    RECT thumb{centre - l.thumbAlong / 2, start, centre - l.thumbAlong / 2 + l.thumbAlong, start + thumbLength};
    if (l.vertical) {
        channel = RECT{channel.top, channel.left, channel.bottom, channel.right};
        thumb = RECT{thumb.top, thumb.left, thumb.bottom, thumb.right};
    }
    l.channel = channel;
    l.thumb = thumb;
    return l;
}

int trackbarCoordinate(const TrackbarLayout& l, const TrackbarState& s, int pos) {
    long long span = (long long)s.max - s.min;
    if (span <= 0) return l.from;
    return l.from + int(((long long)pos - s.min) * (l.to - l.from) / span);
}

int trackbarPositionAt(const TrackbarLayout& l, const TrackbarState& s, int along) {
    if (l.to <= l.from) return s.min;
    long long span = (long long)s.max - s.min;
    long long offset = (long long)along - l.from;
    if (offset < 0) offset = 0;
    if (offset > l.to - l.from) offset = l.to - l.from;
    // Rounded to the nearest position, halves away from the start.
    return int(s.min + (offset * span * 2 + (l.to - l.from)) / (2LL * (l.to - l.from)));
}

void paintTrackbar(HWND bar, HDC dc, const TrackbarState& s) {
    RECT client;
    GetClientRect(bar, &client);
    HBRUSH background = user32::controlBrush(bar, dc, WM_CTLCOLORSTATIC);
    FillRect(dc, &client, background);
    TrackbarLayout l = trackbarLayout(bar, s);
    LONG st = trackbarStyle(bar);
    RECT channel = l.channel;
    DrawEdge(dc, &channel, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    FillRect(dc, &channel, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
    if ((st & TBS_ENABLESELRANGE) && s.selEnd > s.selStart) {
        RECT sel = channel;
        int a = trackbarCoordinate(l, s, s.selStart), b = trackbarCoordinate(l, s, s.selEnd);
        if (l.vertical) sel.top = a, sel.bottom = b + 1;
        else sel.left = a, sel.right = b + 1;
        FillRect(dc, &sel, GetSysColorBrush(COLOR_HIGHLIGHT));
    }
    if (!(st & TBS_NOTICKS)) {
        tickAt(dc, l, l.from, st, kTick + 1);
        tickAt(dc, l, l.to, st, kTick + 1);
        for (DWORD tick : s.ticks) tickAt(dc, l, trackbarCoordinate(l, s, int(tick)), st, kTick);
    }
    if (!(st & TBS_NOTHUMB)) paintThumb(dc, l.thumb, s.dragging, pointingOf(st));
    if (GetFocus() == bar) DrawFocusRect(dc, &client);
}

} // namespace comctl
