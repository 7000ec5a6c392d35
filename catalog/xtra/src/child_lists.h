// The list boxes of the three-list dialogs: the children of one item of the tree.
#pragma once

#include <afxwin.h>

#include "prdx/vista.h"

namespace xtra {

// Fills `list` (sorted) with the names of `parent`'s children, their addresses as item
// data, its horizontal extent the widest name; selects `line` (or the one before when
// there is none). A parent of 0 or -1, or one that cannot be read, leaves the list empty.
void fillChildList(CListBox& list, VistaDb* db, RdmAddr parent, int line, int top = 0);
// The item data of the list's selection; 0 without one.
RdmAddr listSelection(const CListBox& list);

} // namespace xtra
