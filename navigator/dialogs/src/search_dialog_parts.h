// What the navigator's search dialogs share (reference search and choice, cross-reference,
// drag information): the layout of their tool bars, the picture of their result lines and
// the catalogue task of the part-number search.
#pragma once

#include <afxwin.h>

#include <navres_controls_ids.h>

namespace cnavi::search_dialogs {

constexpr int kToolBarSlots = 18;
const CSize kButtonSize(25, 25);
const CSize kImageSize(18, 18);

// The part-number image (bitmap 116) on each result line, white for the mask.
constexpr UINT kListImage = IDB_NAV_MODE_PARTNB;
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The task of the part-number search: quantities shown, plain interface.
constexpr WORD kQuantityVisibility = 1371;
constexpr WORD kInterfaceMode = 1280;

} // namespace cnavi::search_dialogs
