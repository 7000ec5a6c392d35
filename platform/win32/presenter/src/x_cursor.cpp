// The layer's cursor as the X cursor of every shown window. The standard shapes become the
// X cursor font's (the desktop's own look for an arrow, a beam or a sizing cursor); any
// other cursor object (from a program's resources or made by CreateCursor) is sent as its
// picture, through the Render extension, with its hot spot.
#include <X11/Xlib.h>
#include <X11/cursorfont.h>
#include <X11/extensions/Xrender.h>

#include <algorithm>
#include <vector>

#include "presenter_state.h"

namespace presenter {
namespace {

// The X font cursor of a standard cursor, or 0.
unsigned fontShapeOf(HCURSOR cursor) {
    if (!cursor) return 0; // asking for each standard cursor would make every one of them
    static const struct {
        LPCSTR id;
        unsigned shape;
    } kShapes[] = {
        {IDC_ARROW, XC_left_ptr},        {IDC_IBEAM, XC_xterm},
        {IDC_WAIT, XC_watch},            {IDC_CROSS, XC_crosshair},
        {IDC_UPARROW, XC_center_ptr},    {IDC_SIZENWSE, XC_bottom_right_corner},
        {IDC_SIZENESW, XC_bottom_left_corner}, {IDC_SIZEWE, XC_sb_h_double_arrow},
        {IDC_SIZENS, XC_sb_v_double_arrow},    {IDC_SIZEALL, XC_fleur},
        {IDC_SIZE, XC_fleur},            {IDC_NO, XC_circle},
        {IDC_APPSTARTING, XC_watch},     {IDC_HELP, XC_question_arrow},
    };
    for (const auto& s : kShapes)
        if (cursor == LoadCursor(nullptr, s.id)) return s.shape;
    return 0;
}

// A bitmap's pixels as 32-bit rows, top row first.
std::vector<uint32_t> pixelsOf(HBITMAP bitmap, int width, int height) {
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    HDC dc = CreateCompatibleDC(nullptr);
    int rows = GetDIBits(dc, bitmap, 0, UINT(height), pixels.data(), &info, DIB_RGB_COLORS);
    DeleteDC(dc);
    if (rows != height) pixels.clear();
    return pixels;
}

// The cursor's picture with its mask applied: where the mask is black the image shows;
// where it is white the screen shows through, except where the image inverts the screen,
// which X cannot do: those pixels are black.
std::vector<uint32_t> argbOf(HCURSOR cursor, int& width, int& height, POINT& hotSpot) {
    ICONINFO info{};
    if (!GetIconInfo(cursor, &info)) return {};
    BITMAP mask{};
    GetObject(info.hbmMask, sizeof mask, &mask);
    width = mask.bmWidth;
    height = info.hbmColor ? mask.bmHeight : mask.bmHeight / 2; // a monochrome one: AND rows, then XOR rows
    hotSpot = POINT{LONG(info.xHotspot), LONG(info.yHotspot)};
    std::vector<uint32_t> argb;
    if (width > 0 && height > 0 && width <= 256 && height <= 256) {
        std::vector<uint32_t> andBits = pixelsOf(info.hbmMask, width, mask.bmHeight);
        std::vector<uint32_t> image = info.hbmColor ? pixelsOf(info.hbmColor, width, height) : andBits;
        size_t imageStart = info.hbmColor ? 0 : size_t(width) * size_t(height);
        if (!andBits.empty() && image.size() >= imageStart + size_t(width) * size_t(height)) {
            argb.resize(size_t(width) * size_t(height));
            for (size_t i = 0; i < argb.size(); ++i) {
                bool screen = (andBits[i] & 0xFFFFFF) != 0;
                uint32_t colour = image[imageStart + i] & 0xFFFFFF;
                argb[i] = !screen ? 0xFF000000 | colour : colour ? 0xFF000000 : 0;
            }
        }
    }
    DeleteObject(info.hbmMask);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    return argb;
}

::Cursor pictureCursor(Connection& c, HCURSOR cursor) {
    int width = 0, height = 0;
    POINT hotSpot{};
    std::vector<uint32_t> argb = argbOf(cursor, width, height, hotSpot);
    XRenderPictFormat* format = XRenderFindStandardFormat(c.display, PictStandardARGB32);
    if (argb.empty() || !format) return 0;
    Pixmap pixmap = XCreatePixmap(c.display, c.root, unsigned(width), unsigned(height), 32);
    // The pixels go up as they are: opaque or fully transparent, so already premultiplied.
    XImage* image = XCreateImage(c.display, nullptr, 32, ZPixmap, 0, reinterpret_cast<char*>(argb.data()),
                                 unsigned(width), unsigned(height), 32, width * 4);
    if (!image) {
        XFreePixmap(c.display, pixmap);
        return 0;
    }
    // The words are in this machine's order; Xlib reorders them for the server.
    const uint32_t one = 1;
    image->byte_order = *reinterpret_cast<const unsigned char*>(&one) ? LSBFirst : MSBFirst;
    GC gc = XCreateGC(c.display, pixmap, 0, nullptr);
    XPutImage(c.display, pixmap, gc, image, 0, 0, 0, 0, unsigned(width), unsigned(height));
    XFreeGC(c.display, gc);
    image->data = nullptr; // the vector's
    XDestroyImage(image);
    Picture picture = XRenderCreatePicture(c.display, pixmap, format, 0, nullptr);
    unsigned x = unsigned(std::clamp<LONG>(hotSpot.x, 0, width - 1)), y = unsigned(std::clamp<LONG>(hotSpot.y, 0, height - 1));
    ::Cursor made = XRenderCreateCursor(c.display, picture, x, y);
    XRenderFreePicture(c.display, picture);
    XFreePixmap(c.display, pixmap);
    return made;
}

} // namespace

void showCursor(HCURSOR cursor) {
    Connection& c = connection();
    // Nothing shown, nothing to define the cursor on: it is made for the first window
    // (whose making asks again), not at the start, where loading the cursor theme would
    // hold up the program's libraries.
    if (c.shown.empty() || cursor == c.lastCursor) return;
    c.lastCursor = cursor;
    ::Cursor& x = c.cursors[cursor];
    if (!x) {
        unsigned shape = fontShapeOf(cursor);
        if (!shape && cursor) x = pictureCursor(c, cursor);
        if (!x) x = XCreateFontCursor(c.display, shape ? shape : XC_left_ptr);
    }
    for (auto& [hwnd, s] : c.shown) XDefineCursor(c.display, s.x, x);
}

} // namespace presenter
