// The symbol index: symbol names (the rest of a node's level-3 link code "SYM_...") mapped to
// the nodes that carry them over every opened multi-brand base, so that the navigator finds
// the nodes of a symbol by the beginning of its name. Building it reads every node of every
// base, so it is kept in "symbol.bin" of the temporary folder (PATH/TMP, PATH/AFFAIRE when
// TMP is missing) and rebuilt only when a base's database file is newer than that file.
//
// "symbol.bin" (a cache only the navigator writes and reads), version 2:
//   version (u16) 2; any other version is rebuilt
//   names (string array), the upper-cased symbol names
//   node lists (count, then per name an object reference of class "CDWordArray"): pairs of
//     base position (in the settings' list of opened bases) and node number
// A node is known by its base and its number together, so the same number in two bases
// finds each base's own node.
#pragma once

#include <afx.h>
#include <afxcoll.h>

class CConfigur;

class CDataSymbol : public CObject {
    DECLARE_SERIAL(CDataSymbol)
public:
    static constexpr WORD kFileVersion = 2;

    explicit CDataSymbol(CConfigur* settings = nullptr) : m_settings(settings) {}
    ~CDataSymbol() override;
    CDataSymbol(const CDataSymbol&) = delete;
    CDataSymbol& operator=(const CDataSymbol&) = delete;

    void SetSettings(CConfigur* settings) { m_settings = settings; }
    // Fills the index from "symbol.bin" when it is newer than every market base's database
    // file and holds together; otherwise rebuilds it and writes the file again (aside, then
    // renamed; a file that cannot be written leaves the index in memory only).
    void Load();
    // Fills the index by reading every node of every opened base (opening the settings'
    // bases when none is), with the waiting dialog shown.
    void Rebuild();
    // The nodes whose symbol name begins with `text` in any case (loading the index first
    // when needed); nodes that no longer read are left out. The array belongs to the index
    // and is replaced by the next search.
    CObArray& FindSymbol(LPCSTR text);
    void ClearResults();
    // The stored form above; loading refuses another version (badSchema), a node list of
    // odd length, a list count other than the names' or a list named twice (badIndex).
    void Serialize(CArchive& ar) override;

    // The path of "symbol.bin" for the settings.
    CString GetFilePath() const;
    BOOL IsLoaded() const { return m_loaded; }

private:
    void clearIndex();
    bool fileIsCurrent(const CString& path) const;
    CDWordArray& nodesOf(const CString& name);

    CMapStringToOb m_symbols;  // name -> CDWordArray of (base position, node number), owned
    CObArray m_results;        // CMMNode, owned
    CConfigur* m_settings = nullptr;
    BOOL m_loaded = FALSE;
};
