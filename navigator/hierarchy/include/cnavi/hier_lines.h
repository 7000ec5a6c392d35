// Small questions the navigator's trees ask of a hierarchy list beyond its own operations.
#pragma once

#include <widgetry/list_hier.h>

namespace cnavi {

// The list line that shows the item of `key`; -1 when the item is unknown or not shown.
int LineOfKey(const CListHier& list, int key);
// The key of the item on the selected line; -1 without a selection.
int SelectedKey(const CListHier& list);
// The item's root-level ancestor (the item itself at root level); -1 for an unknown item.
int RootOfKey(const CListHier& list, int key);
// Formats a translatable text holding one integer ("%d"): the number is handed over as a
// text, so a translation's other conversions print as they stand; at most `maxLength`
// characters are kept.
CString FormatCountText(UINT stringId, long count, int maxLength);
// Adds bitmap `id` of the satellite library to the list's images under its id, white
// transparent; the image's index, or -1 when the library does not hold it.
int AddNavigatorImage(CListHier& list, UINT id);

} // namespace cnavi
