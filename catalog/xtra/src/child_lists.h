// The list boxes of the three-list dialogs: the children of one item of the tree.
#pragma once

#include <afxwin.h>

#include <functional>

#include "prdx/vista.h"

class CAddCatalogue;
class CCaptionTable;
class CEtatHier;

namespace xtra {

// Fills `list` (sorted) with the names of `parent`'s children, their addresses as item
// data, its horizontal extent the widest name; selects `line` (or the one before when
// there is none). A parent of 0 or -1, or one that cannot be read, leaves the list empty.
void fillChildList(CListBox& list, VistaDb* db, RdmAddr parent, int line, int top = 0);
// Binds `lists` (one per level, `levels` of them) to the dialog's controls from `firstList`
// and captions their headings from `firstHeading`: "level" for each, the manufacturer's and
// the family's words for the catalogue's levels of those.
void initLevelLists(CWnd& dialog, const CCaptionTable& captions, const CAddCatalogue& catalogue, CListBox* lists,
                    int levels, UINT firstList, UINT firstHeading);
// The item data of the list's selection; 0 without one.
RdmAddr listSelection(const CListBox& list);
// Selects again, level after level, the lines of `lists` (one per level, `levels` of them)
// whose item data the saved selections name; `reselected`(level, saved entry) runs after
// each line selected, so that the next level's list is filled before it is searched.
void reselectSaved(const CObArray& saved, CListBox* lists, int levels,
                   const std::function<void(int, const CEtatHier&)>& reselected);

} // namespace xtra
