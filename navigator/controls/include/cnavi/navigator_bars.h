// Toolbars and list images of the navigator's dialogs, taken from the satellite library.
#pragma once

#include <afxext.h>

class CListHier;

namespace cnavi {

// Loads toolbar `id` (its slots and its bitmap) from the satellite library; FALSE when the
// library lacks it.
BOOL LoadNavigatorToolBar(CToolBar& bar, UINT id);
// Adds bitmap `id` of the satellite library to the list's images under its id, `mask`
// transparent; the image's index, or -1 when the library lacks it.
int AddNavigatorListImage(CListHier& list, UINT id, COLORREF mask);

} // namespace cnavi
