// The tree of a catalogue navigation mode (1 FUNCTION, 2 PRODUCT, 4 RANGE, 8 GUIDE) over the
// market bases: one root per base, below it the hierarchy nodes (types 101 to 104) of the
// mode's entry type, read level by level when the user expands them. With PARAM/START
// "LAST" its open levels and selected line are kept in the state file L<type>.TMP of the
// temporary folder from one navigator window to the next.
#pragma once

#include <widgetry/list_hier.h>

#include <cstdint>
#include <string>
#include <unordered_map>

class CConfigur;
class CMMBase;
class CTreeHier;

class CListMMHier : public CListHier {
public:
    // Item data of the tree's items other than node items (whose data is the node number).
    static constexpr LONG kRootData = -2;
    static constexpr LONG kPlaceholderData = -1;

    CListMMHier();
    ~CListMMHier() override;

    // The entry type of a navigation mode (1, 2, 4, 8 give 101 to 104; any other value is
    // the entry type itself) and the mode's bitmap.
    static int EntryTypeOfMode(DWORD mode);
    static UINT ModeBitmapOfMode(DWORD mode);
    // The key of a node item: base index and node number, apart.
    static CString ItemKey(int baseIndex, int32_t nodeNumber);

    using CListHier::Create;
    // Creates the list (control id = the entry type), fills the roots and, with PARAM/START
    // "LAST", restores the state file. 1, or 0 when the list cannot be created.
    BOOL Create(CConfigur* settings, DWORD mode, const RECT& rect, CWnd* parent);

    // One root per base, each filled with the children of the base's entry node; the first
    // line selected.
    void FillRoots();
    // Replaces the item's children by the hierarchy nodes among the node's children, each
    // with a placeholder child when it has hierarchy children of its own.
    void FillChildren(int baseIndex, int item, int32_t nodeNumber);
    // Fills an item that shows its placeholder, then tells the parent.
    LRESULT OnExpand(int nKey) override;

    // The base of the selected item; null when none.
    CMMBase* GetCurrentBase() const;
    // Its index in the bases; -1 when none.
    int GetCurrentBaseIndex() const;
    // The selected line's item data: a node number, kPlaceholderData or kRootData; 0 when
    // no line is selected.
    LONG GetCurrentNode() const;
    // Expands the tree down to the node and selects it; baseIndex -1 is the current base.
    // A node found in no base changes nothing.
    void ShowNode(int32_t nodeNumber, int baseIndex);
    // Selects the node of an access key without its first field ("base|position|...|last").
    // The string is left holding the last field (the target's position among the children
    // of the node selected); the answer is that child's node number, 0 when there is none.
    int32_t SelectByAccessKey(CString& tail);
    // Selects the parent of the selected item (none at a root).
    void SelectParent();
    // Expands the selected item and everything below it.
    void ExpandAll();

    // Appends to `entry` one entry per node item below the open items of `item` (-1: every
    // root), each with the entries of its own open items.
    void SaveExpanded(int item, CTreeHier& entry) const;
    // Expands the owner of every node the entries name (parents before children).
    void RestoreExpanded(const CTreeHier& entry);
    // The item of a node key; -1 when none.
    int FindItemByKey(LPCSTR key) const;

protected:
    afx_msg void OnDestroy();
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnExpandSelected();
    afx_msg void OnCollapseSelected();
    afx_msg void OnExpandAllCommand();
    afx_msg void OnAddFavourite();
    DECLARE_MESSAGE_MAP()

private:
    CMMBase* baseAt(int index) const;
    int baseIndexOfItem(int item) const;
    int rootItemOf(int baseIndex) const;
    int selectedItem() const;
    void selectItem(int item);
    // Forgets the items below `item` (they are being deleted).
    void forgetChildren(int item);
    void expandSubtree(int item);
    CString stateFile() const;
    bool startsWhereLeft() const;

    CConfigur* m_pSettings = nullptr;
    int m_nEntryType = 0;
    CObArray* m_pBases = nullptr;
    std::unordered_map<int, int> m_itemBase;          // every item -> its base's index
    std::unordered_map<int, int> m_baseRoot;          // base index -> its root item
    std::unordered_map<std::string, int> m_keyItem;   // node key -> item
    UINT m_modeBitmap = 0;
    CString m_strIniFile;
};
