// The product codes of the brands' hierarchy files: a code of 2, 4, 5 or 6 characters lies
// under the code made of its first 2, 4 or 5 characters (a 2-character code under its
// brand). Each file holds one section per level (FIRST, SECOND, THIRD, FOURTH) with NB_ITEM
// and ITEM_1 to ITEM_<NB_ITEM>, each "code,label[,marker]". The tables are shared by every
// brand: a code two brands use has one label (the last read).
#pragma once

#include <afx.h>
#include <afxcoll.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace cnavi {

class CPm3Codes {
public:
    static constexpr int kLevels = 4;

    CPm3Codes();
    ~CPm3Codes();
    CPm3Codes(const CPm3Codes&) = delete;
    CPm3Codes& operator=(const CPm3Codes&) = delete;

    // 0, 1, 2 or 3 for a code of 2, 4, 5 or 6 characters; -1 otherwise.
    static int LevelOfCode(const CString& code);
    // "MYFATHER/<brand>" for a 2-character code; the first 2, 4 or 5 characters of a code of
    // 4, 5 or 6; empty for any other length.
    static CString ParentKey(int brand, const CString& code);
    // The section of a level and the length its codes are cut to.
    static LPCSTR SectionOfLevel(int level);
    static int CodeLengthOfLevel(int level);

    // Codes whose marker equals `marker` (upper-cased; empty: none) are new.
    void SetNewMarker(const CString& marker);
    // Makes room for the level flags of `brands` brands, all levels unread.
    void SetBrandCount(int brands);
    int GetBrandCount() const { return m_nBrands; }

    // Reads the level's section of the brand's file once; a missing file or section reads
    // as no item. Out-of-range brands and levels read nothing.
    void LoadLevel(int brand, int level, const CString& file);
    BOOL IsLevelLoaded(int brand, int level) const;

    // The child codes under a parent key in file order (a code listed twice comes twice);
    // null when there are none.
    const CStringArray* GetChildren(const CString& parentKey) const;
    BOOL GetLabel(const CString& code, CString& label) const;
    BOOL IsNew(const CString& code) const;

private:
    // One item line "code,label[,marker]" of a level.
    void AddItem(int brand, int level, const CString& value);

    // Hash tables that grow with the files (the tables are never saved, so their order
    // does not matter).
    std::unordered_map<std::string, std::unique_ptr<CStringArray>> m_mapChildren;  // parent key -> codes
    std::unordered_map<std::string, CString> m_mapLabels;
    std::unordered_map<std::string, CString> m_mapNew;  // new code -> its marker
    CWordArray m_levelsRead;  // kLevels flags per brand
    int m_nBrands = 0;
    CString m_strNewMarker;
};

} // namespace cnavi
