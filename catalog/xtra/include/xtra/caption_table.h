// Caption texts of the additional catalogue's dialogs: a key/text table (CCaptionTable)
// that each dialog copies, and the table read from a section of a caption file
// (CFileConfig). Keys are compared exactly.
#pragma once

#include <afxcoll.h>

class BUSPLAN_EXPORT CCaptionTable {
public:
    CCaptionTable();
    // A copy of every pair of the map; null gives an empty table.
    explicit CCaptionTable(const CMapStringToString* map);
    CCaptionTable(const CCaptionTable& other);
    CCaptionTable& operator=(const CCaptionTable& other);
    ~CCaptionTable();

    CMapStringToString* GetMap() const { return m_pMap; }
    // 1 when the key is in the table. With a string id, the text is first set to that
    // entry of the library's string table; a key found replaces it.
    BOOL GetText(LPCSTR key, CString& text, UINT stringId = 0) const;
    // The key's text becomes the text of the child control `id` (0: the window's title).
    // 0 for a null window or a missing child; 1 otherwise (an absent key changes nothing).
    BOOL SetCtrlText(HWND dialog, LPCSTR key, int id) const;
    // Hides the control `id` (0: the window) when the key's text is "NO" or "NON".
    BOOL HideCtrlIfNo(HWND dialog, LPCSTR key, int id) const;

private:
    CMapStringToString* m_pMap;
};

class BUSPLAN_EXPORT CFileConfig : public CCaptionTable {
public:
    CFileConfig(LPCSTR fileName, LPCSTR section);

    // 1 when the file was read to its end, 0 when it cannot be opened. Entries of the
    // section's lines `KEY = "text"` are added to the table.
    BOOL ParseFile(LPCSTR fileName, LPCSTR section);
    const CString& GetFileName() const { return m_strFileName; }
    const CString& GetSection() const { return m_strSection; }

    // A line keeps at most this many characters.
    static constexpr int maxLineLength = 511;

private:
    CString m_strFileName;
    CString m_strSection;
};
