// What the hierarchy list tests and the fuzz target check after every step: the item array
// in pre-order with consistent parents, levels and child counts, the list box holding
// exactly the visible items in the same order, and the key map holding exactly the items.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "widgetry/list_hier.h"

namespace widgetrytest {

// An empty string when the list is consistent, else what is wrong.
inline std::string hierProblems(const CListHier& list)
{
    CListHier& box = const_cast<CListHier&>(list);
    int n = list.GetCount();
    int lines = 0, boxLines = int(box.SendMessage(LB_GETCOUNT));
    std::vector<HierItem*> path;            // the current item's ancestors by level
    std::unordered_map<HierItem*, int> children;
    for (int i = 0; i < n; ++i) {
        HierItem* item = list.ItemAt(i);
        if (!item) return "null record";
        if (item->level < 0 || size_t(item->level) > path.size()) return "level jumps at " + std::to_string(i);
        path.resize(size_t(item->level));
        HierItem* parent = path.empty() ? NULL : path.back();
        if (item->parent != parent) return "parent out of place at " + std::to_string(i);
        if (parent) ++children[parent];
        path.push_back(item);
        if (item->visible) {
            if (lines >= boxLines) return "line missing";
            if (reinterpret_cast<HierItem*>(box.SendMessage(LB_GETITEMDATA, lines)) != item)
                return "line " + std::to_string(lines) + " holds another item";
            ++lines;
        }
        void* found = NULL;
        if (!list.m_pKeyMap->Lookup(WORD(item->key), found) || found != item) return "key map misses an item";
    }
    for (int i = 0; i < n; ++i) {
        HierItem* item = list.ItemAt(i);
        auto counted = children.find(item);
        if ((counted == children.end() ? 0 : counted->second) != item->childCount) return "child count at " + std::to_string(i);
    }
    if (lines != boxLines) return "extra lines";
    if (list.m_pKeyMap->GetCount() != n) return "extra keys";
    return "";
}

} // namespace widgetrytest
