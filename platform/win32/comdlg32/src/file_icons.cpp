// The small pictures of the file list, drawn once in the Windows 95 colours: a yellow
// folder and a white page with a folded corner.
#include "file_dialog.h"

namespace comdlg {
namespace {

constexpr COLORREF kMaskColour = RGB(255, 0, 255);

// Rows of a 16 x 16 picture: ' ' transparent, 'k' black, 'y' yellow, 'o' dark yellow,
// 'w' white, 'g' grey.
const char* const kFolder[16] = {
    "                ", "                ", "  ooooo         ", " oyyyyyo        ",
    "oyyyyyyyoooooo  ", "owwwwwwwwwwwwok ", "owyyyyyyyyyyyok ", "owyyyyyyyyyyyok ",
    "owyyyyyyyyyyyok ", "owyyyyyyyyyyyok ", "owyyyyyyyyyyyok ", "owyyyyyyyyyyyok ",
    "owyyyyyyyyyyyok ", "oooooooooooooook ", " kkkkkkkkkkkkkk ", "                ",
};
const char* const kPage[16] = {
    "  kkkkkkkk      ", "  kwwwwwwkk     ", "  kwwwwwwkwk    ", "  kwwwwwwkwwk   ",
    "  kwwwwwwkkkkk  ", "  kwwwwwwwwwgk  ", "  kwwwwwwwwwgk  ", "  kwwwwwwwwwgk  ",
    "  kwwwwwwwwwgk  ", "  kwwwwwwwwwgk  ", "  kwwwwwwwwwgk  ", "  kwwwwwwwwwgk  ",
    "  kwwwwwwwwwgk  ", "  kwwwwwwwwwgk  ", "  kkkkkkkkkkkkk  ", "                ",
};

COLORREF colourOf(char c) {
    switch (c) {
    case 'k': return RGB(0, 0, 0);
    case 'y': return RGB(255, 255, 0);
    case 'o': return RGB(128, 128, 0);
    case 'w': return RGB(255, 255, 255);
    case 'g': return RGB(128, 128, 128);
    }
    return kMaskColour;
}

HIMAGELIST makeIcons() {
    HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 0);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP strip = CreateCompatibleBitmap(screen, 32, 16);
    HGDIOBJ old = SelectObject(dc, strip);
    for (int image = 0; image < 2; ++image) {
        const char* const* rows = image == 0 ? kFolder : kPage;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) SetPixel(dc, image * 16 + x, y, colourOf(rows[y][x]));
    }
    SelectObject(dc, old);
    ImageList_AddMasked(list, strip, kMaskColour);
    DeleteObject(strip);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return list;
}

} // namespace

HIMAGELIST fileIcons() {
    static HIMAGELIST icons = makeIcons(); // shared by every file list, kept for the process
    return icons;
}

} // namespace comdlg
