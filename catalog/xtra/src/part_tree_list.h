// The part tree's hierarchy list, as the one-list selection and the hierarchy form of the
// part list management show it: one style, one set of pictures.
#pragma once

#include <windows.h>

class CListHier;
class CWnd;

namespace xtra {

// The pictures of the tree's lines, bitmaps of the library's resources: the catalogue at the
// top, directories closed and open, leaves, and the manufacturer levels.
enum : int {
    topImage = 302,
    leafImage = 303,
    dirImage = 304,
    dirOpenImage = 305,
    fabrLeafImage = 306,
    fabrOpenImage = 307,
    fabrImage = 308,
};

// Makes `list` the hierarchy list over the dialog's control `listId`, in the tree's style,
// and loads the tree's pictures. False when the list has no image list (no pictures then).
bool createPartTreeList(CListHier& list, CWnd* dialog, UINT listId);

} // namespace xtra
