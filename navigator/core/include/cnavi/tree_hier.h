// The open state of the navigator's hierarchy list: the list copies the shape of its open
// lines into a tree of CTreeHier nodes when it is destroyed, keeps the tree in the state file
// "L%X.TMP" of the project's temporary folder, and rebuilds its lines from it next time.
//
// State file: the root's record (no object reference before it), then the selected line
// (32-bit). Record: item value (u32), line (32-bit), state (u16), children (count, then each
// child as an object reference of class "CTreeHier" with its own record).
#pragma once

#include <afx.h>
#include <afxcoll.h>

class CTreeHier : public CObject {
    DECLARE_SERIAL(CTreeHier)
public:
    CTreeHier() = default;
    ~CTreeHier() override;
    CTreeHier(const CTreeHier&) = delete;
    CTreeHier& operator=(const CTreeHier&) = delete;

    DWORD GetItemValue() const { return m_itemValue; }
    void SetItemValue(DWORD value) { m_itemValue = value; }
    WORD GetState() const { return m_state; }
    void SetState(WORD state) { m_state = state; }
    // The line's identifier in the list (a 16-bit identifier widened); -1 for the root.
    LONG GetLine() const { return m_line; }
    void SetLine(LONG line) { m_line = line; }

    int GetChildCount() const { return int(m_children.GetSize()); }
    CTreeHier* GetChild(int i) const { return static_cast<CTreeHier*>(m_children[i]); }
    // Appends an open sub-line; the node takes ownership.
    void AddChild(CTreeHier* child) { m_children.Add(child); }
    // Deletes every child (and theirs).
    void RemoveAllChildren();
    // Takes the other node's values and children; the other keeps no child.
    void TakeOver(CTreeHier& other);

    // The record above. Loading replaces the children; a child named twice, a count beyond
    // the file or a tree nested too deep is refused (CArchiveException badIndex or endOfFile).
    void Serialize(CArchive& ar) override;

private:
    DWORD m_itemValue = 0;
    WORD m_state = 0;
    LONG m_line = -1;
    CObArray m_children;
};

namespace cnavi {

// The state file of the list window `listId` in the temporary folder (PATH/TMP as it stands).
CString HierarchyStateFile(LPCSTR temporaryFolder, UINT listId);
// Writes the tree and the selection beside the old file and renames it over; false when the
// file cannot be written (the old one then kept).
bool SaveHierarchyState(LPCSTR path, const CTreeHier& root, LONG selection);
// Reads the file into `root` (its children replaced) and `selection`; false, with both
// unchanged, when the file is missing or does not hold together.
bool LoadHierarchyState(LPCSTR path, CTreeHier& root, LONG& selection);

} // namespace cnavi
