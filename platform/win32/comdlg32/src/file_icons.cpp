// The small pictures of the file dialogs, drawn once in the Windows 95 colours: a yellow
// folder, a white page with a folded corner and a drive for the lists; up, new folder,
// list and details for the toolbar.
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

// A hard disk drive: a grey box with its green lamp.
const char* const kDrive[16] = {
    "                ", "                ", "                ", "                ",
    "                ", "   wwwwwwwwwww  ", "  wgggggggggggk ", " wgggggggggggkk ",
    " wwwwwwwwwwwkgk ", " wgggggggggGkgk ", " wgggggggggGkk  ", " kkkkkkkkkkkkk  ",
    "                ", "                ", "                ", "                ",
};

// The toolbar's pictures, 16 x 15 (the last row unused): up one folder, a new folder,
// the list view, the details view; ' ' is the button face.
const char* const kToolbar[kToolbarPictures][16] = {
    {"                ", "  ooooo         ", " oyyyyyo        ", "oyyyyyyyoooooo  ",
     "owwwwwwwwwwwwok ", "owyyyykyyyyyyok ", "owyyykkkyyyyyok ", "owyykkkkkyyyyok ",
     "owyyyykyyyyyyok ", "owyyyykkkkkkyok ", "owyyyyyyyyyyyok ", "oooooooooooooook ",
     " kkkkkkkkkkkkkk ", "                ", "                ", "                "},
    {"           y    ", "  ooooo  y y y  ", " oyyyyyo  yyy   ", "oyyyyyyyyyyyyy  ",
     "owwwwwwww yyy   ", "owyyyyyyy y y   ", "owyyyyyyyyy yok ", "owyyyyyyyyyyyok ",
     "owyyyyyyyyyyyok ", "owyyyyyyyyyyyok ", "owyyyyyyyyyyyok ", "oooooooooooooook ",
     " kkkkkkkkkkkkkk ", "                ", "                ", "                "},
    {"                ", " ww kkk  ww kkk ", " bw      bw     ", "                ",
     " ww kkk  ww kkk ", " bw      bw     ", "                ", " ww kkk  ww kkk ",
     " bw      bw     ", "                ", " ww kkk  ww kkk ", " bw      bw     ",
     "                ", "                ", "                ", "                "},
    {"                ", " ww kkkkk kk kk ", " bw             ", "                ",
     " ww kkkkk kk kk ", " bw             ", "                ", " ww kkkkk kk kk ",
     " bw             ", "                ", " ww kkkkk kk kk ", " bw             ",
     "                ", "                ", "                ", "                "},
};

COLORREF colourOf(char c) {
    switch (c) {
    case 'k': return RGB(0, 0, 0);
    case 'y': return RGB(255, 255, 0);
    case 'o': return RGB(128, 128, 0);
    case 'w': return RGB(255, 255, 255);
    case 'g': return RGB(128, 128, 128);
    case 'G': return RGB(0, 255, 0);
    case 'b': return RGB(0, 0, 128);
    }
    return kMaskColour;
}

HIMAGELIST makeIcons() {
    const char* const* pictures[] = {kFolder, kPage, kDrive}; // in the order of kFolderIcon...
    const int count = int(sizeof pictures / sizeof pictures[0]);
    HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, count, 0);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP strip = CreateCompatibleBitmap(screen, 16 * count, 16);
    HGDIOBJ old = SelectObject(dc, strip);
    for (int image = 0; image < count; ++image) {
        const char* const* rows = pictures[image];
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

static HBITMAP makeToolbarPictures() {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP strip = CreateCompatibleBitmap(screen, 16 * kToolbarPictures, 15);
    HGDIOBJ old = SelectObject(dc, strip);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (int image = 0; image < kToolbarPictures; ++image)
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 16; ++x) {
                const char c = kToolbar[image][y][x];
                SetPixel(dc, image * 16 + x, y, c == ' ' ? face : colourOf(c));
            }
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return strip;
}

HIMAGELIST fileIcons() {
    static HIMAGELIST icons = makeIcons(); // shared by every file list, kept for the process
    return icons;
}

HBITMAP toolbarPictures() {
    static HBITMAP pictures = makeToolbarPictures(); // shared by every file dialog's toolbar
    return pictures;
}

} // namespace comdlg
