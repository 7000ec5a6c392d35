// The hierarchy lists of the consultation pages and dialogs: the component library's
// list with the pages' keys. Esc and Enter go to the parent page or dialog as Cancel and
// OK, Tab gives the focus to the parent's control 501; every other character keeps the
// list's own meaning (expand, collapse, toggle, incremental moves).
#pragma once

#include <widgetry/list_hier.h>

// The option word of the consultation lists: keypad plus, keypad minus and space expand,
// collapse and toggle.
constexpr UINT CATX_LIST_OPTIONS = 0x20A;
// The control that takes the focus on Tab in a list, and the id the lists are created with.
constexpr UINT CATX_LIST_TAB_TARGET = 501;
constexpr UINT CATX_LIST_ID = 1000;

class CCatListHier : public CListHier {
public:
    CCatListHier() = default;
    ~CCatListHier() override = default;

    // Creates the list over the parent's control `standIn` (its rectangle, in the
    // parent's client coordinates), initialises it and registers the bitmaps with the
    // light-grey mask; the parent's font when it has one. FALSE when not created.
    BOOL CreateOver(CWnd* parent, UINT standIn, DWORD style, UINT options, const UINT* bitmaps, int count);

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};

// The list line of an item key, -1 when the item is not shown or does not exist.
int LineOfKey(const CListHier& list, int key);

// The list of the model pages, the same class under its own name.
class CModListHier : public CCatListHier {};
// The catalogue list of the part-number dialog.
class CPartCatListHier : public CCatListHier {};
