// The user's favourites: a tree of folders and leaves. A leaf keeps an access path into the
// multi-brand hierarchy and is turned into a live node only when needed (`ResolvePath`), by
// walking from a start node by position and label, so a favourite lives as long as the
// hierarchy keeps that shape. The favourites list of the main window owns the root and keeps
// the tree in "FAV00.BIN" of the project's temporary folder.
//
// Access path: "start|base|pos\xB2label\xB2|pos\xB2label\xB2..." (start node and base in
// decimal, then per level the child's position among its parent's children, from 0, and
// its label between two characters 0xB2). The base field is the base's number: the market's
// position in BASES/CODES of the settings file, from 1 (`CMMBase::GetKeyNumber`). Handles
// are never given twice in a process, so a handle kept in a file would name no base from the
// second session on; the numbers are the handles a first session gives, so keys written
// before keep their meaning.
// A reader maps the number to the open base of that market and resolves with its live handle
// (`ResolvePathIn`).
//
// Record: access path (string), label (string), item value (u32), state (u16), children
// (count, then each child as an object reference of class "CDataFavoris" with its record).
// "FAV00.BIN": magic 0x000F89A3 (u32), version 1 (u32), the root's record (no object
// reference before it), the selected line (u16).
#pragma once

#include <afx.h>
#include <afxcoll.h>

#include <cstdint>

class CDataFavoris : public CObject {
    DECLARE_SERIAL(CDataFavoris)
public:
    CDataFavoris() = default;
    explicit CDataFavoris(LPCSTR label) : m_label(label) {}
    ~CDataFavoris() override;
    CDataFavoris(const CDataFavoris&) = delete;
    CDataFavoris& operator=(const CDataFavoris&) = delete;

    // 1 for a resolved leaf; otherwise the sum of the children's counts.
    int CountFavourites() const;
    // The node the access path leads to (its base handle then kept), or 0. A path that does
    // not lead to a node is kept as it is and the entry counts as unresolved for the life of
    // this object only: a base missing for one run, or opened in another order, loses no
    // favourite.
    DWORD ResolvePath();
    // The same walk in the base of the live handle given, whatever base the path names (the
    // caller mapped the path's base number to it); the handle is then kept as the base's.
    DWORD ResolvePathIn(int32_t handle);
    // The record above. Loading replaces the children; a child named twice or a count beyond
    // the file is refused (CArchiveException badIndex or endOfFile).
    void Serialize(CArchive& ar) override;

    const CString& GetPath() const { return m_path; }
    void SetPath(LPCSTR path) { m_path = path; }
    const CString& GetLabel() const { return m_label; }
    void SetLabel(LPCSTR label) { m_label = label; }
    DWORD GetItemValue() const { return m_itemValue; }
    void SetItemValue(DWORD value) { m_itemValue = value; }
    WORD GetState() const { return m_state; }
    void SetState(WORD state) { m_state = state; }
    DWORD GetResolvedNode() const { return m_resolvedNode; }
    DWORD GetBaseHandle() const { return m_baseHandle; }
    BOOL IsUnresolved() const { return m_unresolved; }

    int GetChildCount() const { return int(m_children.GetSize()); }
    CDataFavoris* GetChild(int i) const { return static_cast<CDataFavoris*>(m_children[i]); }
    // Appends an entry; the node takes ownership.
    void AddChild(CDataFavoris* child) { m_children.Add(child); }
    void RemoveAllChildren();
    // Takes the other node's stored values and children; the other keeps no child.
    void TakeOver(CDataFavoris& other);

private:
    DWORD resolve(const int32_t* liveHandle);

    CObArray m_children;
    DWORD m_resolvedNode = 0;
    DWORD m_baseHandle = 0;
    DWORD m_itemValue = 0;
    CString m_path;
    CString m_label;
    WORD m_state = 1;
    BOOL m_unresolved = FALSE;
};

namespace cnavi {

constexpr DWORD kFavouritesMagic = 0x000F89A3;
constexpr DWORD kFavouritesVersion = 1;

// "FAV00.BIN" in the temporary folder (PATH/TMP as it stands).
CString FavouritesFile(LPCSTR temporaryFolder);
// Writes the tree and the selection beside the old file and renames it over; false when the
// file cannot be written (the old one then kept).
bool SaveFavourites(LPCSTR path, const CDataFavoris& root, WORD selection);
// Reads the file into `root` (stored values and children replaced) and `selection`; false,
// both unchanged, when the file is missing, starts with another magic or does not hold
// together. The version is not checked.
bool LoadFavourites(LPCSTR path, CDataFavoris& root, WORD& selection);

// The position in `bases` (the session's `CMMBase` objects) of the open base that carries
// the key number `number` (its market's position in BASES/CODES, given by the market
// loader); -1 when no open base of the session carries it.
int BaseIndexOfNumber(const CObArray& bases, long number);
// The base field of an access key (its second field, a whole decimal number); false when the
// key has none.
bool AccessKeyBaseField(const CString& key, long& number);

} // namespace cnavi
