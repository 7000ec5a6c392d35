// What the hierarchy list tests and the fuzz target check after every step: the item array
// in pre-order with consistent parents, levels and child counts, the list box holding
// exactly the visible items in the same order, and the key map holding exactly the items.
#pragma once

#include <string>

#include "widgetry/list_hier.h"

namespace widgetrytest {

// An empty string when the list is consistent, else what is wrong.
inline std::string hierProblems(const CListHier& list)
{
    int n = list.GetCount();
    int lines = 0;
    for (int i = 0; i < n; ++i) {
        HierItem* item = list.ItemAt(i);
        if (!item) return "null record";
        if (item->parent == NULL) {
            if (item->level != 0) return "root with level " + std::to_string(item->level);
        } else {
            // The parent is the nearest earlier item one level up.
            int j = i - 1;
            while (j >= 0 && list.ItemAt(j)->level >= item->level) --j;
            if (j < 0 || list.ItemAt(j) != item->parent) return "parent out of place at " + std::to_string(i);
            if (item->level != item->parent->level + 1) return "level at " + std::to_string(i);
        }
        int children = 0;
        for (int k = i + 1; k < n && list.ItemAt(k)->level > item->level; ++k) children += list.ItemAt(k)->parent == item;
        if (children != item->childCount) return "child count at " + std::to_string(i);
        if (item->visible) {
            if (lines >= const_cast<CListHier&>(list).SendMessage(LB_GETCOUNT)) return "line missing";
            if (reinterpret_cast<HierItem*>(const_cast<CListHier&>(list).SendMessage(LB_GETITEMDATA, lines)) != item)
                return "line " + std::to_string(lines) + " holds another item";
            ++lines;
        }
        void* found = NULL;
        if (!list.m_pKeyMap->Lookup(WORD(item->key), found) || found != item) return "key map misses an item";
    }
    if (lines != const_cast<CListHier&>(list).SendMessage(LB_GETCOUNT)) return "extra lines";
    if (list.m_pKeyMap->GetCount() != n) return "extra keys";
    return "";
}

} // namespace widgetrytest
