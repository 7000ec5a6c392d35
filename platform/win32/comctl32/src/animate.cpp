// The animation control: opens a clip resource (ACM_OPEN), shows its frames one after
// the other on a timer (ACM_PLAY: a span of frames, repeated a number of times or without
// end; ACN_START and ACN_STOP to the parent), centred (ACS_CENTER) or with the window
// sized to the frame, the clip's background colour showing the parent's background with
// ACS_TRANSPARENT.
#include <algorithm>
#include <memory>

#include "animate_clip.h"
#include "control_classes.h"
#include "controls_shared.h"

namespace comctl {
namespace {

constexpr UINT_PTR kFrameTimer = 1;

struct AnimateState : user32::ControlState {
    std::unique_ptr<Clip> clip;
    int frame = 0;
    int from = 0, to = 0;
    UINT repeatsLeft = 0; // UINT(-1): without end
    bool playing = false;
};

LONG animationStyle(HWND animate) { return GetWindowLong(animate, GWL_STYLE); }

// The colour the parent paints behind the control (ACS_TRANSPARENT).
COLORREF parentBackground(HWND animate, HDC dc) {
    HBRUSH brush = user32::controlBrush(animate, dc, WM_CTLCOLORSTATIC);
    LOGBRUSH info{};
    if (brush && GetObject(brush, sizeof info, &info) == sizeof info && info.lbStyle == BS_SOLID) return info.lbColor;
    return GetSysColor(COLOR_BTNFACE);
}

void paintAnimation(HWND animate, HDC dc, const AnimateState& s) {
    RECT client;
    GetClientRect(animate, &client);
    COLORREF background = parentBackground(animate, dc);
    HBRUSH brush = CreateSolidBrush(background);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    if (!s.clip) return;
    const Clip& c = *s.clip;
    int x = 0, y = 0;
    if (animationStyle(animate) & ACS_CENTER) {
        x = (client.right - c.width) / 2;
        y = (client.bottom - c.height) / 2;
    }
    // One frame cut out of the strip, the key colour (the strip's first pixel) replaced by
    // the background when transparent.
    std::vector<uint32_t> frame(size_t(c.width) * size_t(c.height));
    size_t stride = size_t(c.width) * size_t(c.frameCount);
    bool transparent = (animationStyle(animate) & ACS_TRANSPARENT) != 0;
    uint32_t key = c.pixels.empty() ? 0 : c.pixels[0];
    uint32_t fill = uint32_t(GetRValue(background)) << 16 | uint32_t(GetGValue(background)) << 8 | GetBValue(background);
    for (int row = 0; row < c.height; ++row)
        for (int col = 0; col < c.width; ++col) {
            uint32_t p = c.pixels[size_t(row) * stride + size_t(s.frame) * size_t(c.width) + size_t(col)];
            frame[size_t(row) * size_t(c.width) + size_t(col)] = transparent && p == key ? fill : p;
        }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = c.width;
    info.bmiHeader.biHeight = -c.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, x, y, DWORD(c.width), DWORD(c.height), 0, 0, 0, UINT(c.height), frame.data(), &info,
                      DIB_RGB_COLORS);
}

void redrawAnimation(HWND animate) {
    InvalidateRect(animate, nullptr, FALSE);
    UpdateWindow(animate);
}

void stop(HWND animate, AnimateState& s) {
    KillTimer(animate, kFrameTimer);
    if (!s.playing) return;
    s.playing = false;
    user32::notifyParent(animate, ACN_STOP);
}

bool open(HWND animate, AnimateState& s, HINSTANCE instance, LPCSTR name) {
    stop(animate, s);
    s.clip.reset();
    s.frame = 0;
    if (!name) {
        redrawAnimation(animate);
        return TRUE;
    }
    if (!instance) instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtr(animate, GWLP_HINSTANCE));
    HRSRC found = FindResource(instance, name, "AVI");
    if (!found) return false;
    HGLOBAL loaded = LoadResource(instance, found);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    auto clip = std::make_unique<Clip>();
    if (!data || !readClip(data, SizeofResource(instance, found), *clip)) return false;
    s.clip = std::move(clip);
    if (!(animationStyle(animate) & ACS_CENTER)) {
        SetWindowPos(animate, nullptr, 0, 0, s.clip->width, s.clip->height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    redrawAnimation(animate);
    return true;
}

bool play(HWND animate, AnimateState& s, UINT repeats, int from, int to) {
    if (!s.clip) return false;
    int last = s.clip->frameCount - 1;
    if (to == -1 || to == 0xFFFF) to = last;
    if (from < 0 || from > last || to < from || to > last) return false;
    KillTimer(animate, kFrameTimer);
    s.from = from;
    s.to = to;
    s.frame = from;
    s.repeatsLeft = repeats;
    redrawAnimation(animate);
    // A span of one frame shown once is a seek: nothing plays.
    if (repeats == 0 || (from == to && repeats == 1)) {
        stop(animate, s);
        return true;
    }
    if (!s.playing) {
        s.playing = true;
        user32::notifyParent(animate, ACN_START);
    }
    SetTimer(animate, kFrameTimer, s.clip->frameMilliseconds, nullptr);
    return true;
}

void nextFrame(HWND animate, AnimateState& s) {
    if (!s.clip || !s.playing) {
        KillTimer(animate, kFrameTimer);
        return;
    }
    if (s.frame < s.to) {
        ++s.frame;
    } else {
        if (s.repeatsLeft != UINT(-1)) --s.repeatsLeft;
        if (s.repeatsLeft == 0) {
            stop(animate, s);
            return;
        }
        s.frame = s.from;
    }
    redrawAnimation(animate);
}

LRESULT CALLBACK animateProc(HWND animate, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) user32::attachControlState(animate, new AnimateState);
    AnimateState* s = user32::controlState<AnimateState>(animate);
    if (!s) return DefWindowProc(animate, message, wParam, lParam);
    switch (message) {
    case WM_NCDESTROY: user32::dropControlState(animate); break;
    case WM_DESTROY: KillTimer(animate, kFrameTimer); break;
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = wParam ? reinterpret_cast<HDC>(wParam) : BeginPaint(animate, &ps);
        paintAnimation(animate, dc, *s);
        if (!wParam) EndPaint(animate, &ps);
        return 0;
    }
    case WM_TIMER:
        if (wParam == kFrameTimer) {
            nextFrame(animate, *s);
            return 0;
        }
        break;
    case ACM_OPENA: {
        bool opened = open(animate, *s, reinterpret_cast<HINSTANCE>(wParam), reinterpret_cast<LPCSTR>(lParam));
        if (opened && s->clip && (animationStyle(animate) & ACS_AUTOPLAY)) play(animate, *s, UINT(-1), 0, -1);
        return opened;
    }
    case ACM_PLAY: return play(animate, *s, UINT(wParam), short(LOWORD(lParam)), short(HIWORD(lParam)));
    case ACM_STOP: stop(animate, *s); return TRUE;
    }
    return DefWindowProc(animate, message, wParam, lParam);
}

bool registerAnimate() { return registerControlClass(ANIMATE_CLASS, animateProc, CS_DBLCLKS); }

const ControlClass animateClass(registerAnimate);

} // namespace
} // namespace comctl
