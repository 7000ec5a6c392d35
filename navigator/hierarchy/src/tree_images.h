// Bitmaps of the satellite library that the search and favourites trees show.
#pragma once

#include <windows.h>

#include "navres_controls_ids.h"
#include "navres_hierarchy_ids.h"

namespace cnavi {

constexpr UINT kClosedFolderImage = IDB_NAV_FOLDER_CLOSED;
constexpr UINT kOpenFolderImage = IDB_NAV_FOLDER_OPEN;
// The data sheet's picture of the node grids.
constexpr UINT kDataSheetImage = 131;
constexpr COLORREF kImageMask = RGB(255, 255, 255);
// The trees' option flags: connecting lines, selected images, buttons, every highlight bit.
constexpr UINT kTreeFlags = 0xF0A;
constexpr DWORD kTreeStyle = WS_CHILD | LBS_NOINTEGRALHEIGHT;

} // namespace cnavi
