// The pictures of the print dialogs: the collation beside "Collate" and the page of the
// set-up's orientation group.
#pragma once

#include <windows.h>

namespace comdlg {

// Sizes in pixels of the pictures, which the templates' picture statics fit.
constexpr int kCollateWidth = 44, kCollateHeight = 30;
constexpr int kOrientationWidth = 34, kOrientationHeight = 34;

// New bitmaps over the dialog face; the caller owns them (showPicture takes them over).
HBITMAP collatePicture(bool collate);
HBITMAP orientationPicture(bool landscape);

// Shows `picture` in the dialog's picture static `id`, freeing the one it replaces.
void showPicture(HWND dialog, int id, HBITMAP picture);

} // namespace comdlg
