// Standard tables: a tab-separated text file of rows, one column per attribute, and its
// index file (".SDX": the attribute types and key widths, the offset of every row, and one
// key block per attribute that a criterion uses). `CCatStd` opens a table, reads names
// and rows, and keeps the index; queries and results (navdata/std_query.h) are `CCatStd`
// objects attached to a table, and answer every question from the root table.
//
// Index file, little-endian (a count is 16 bits, or 0xFFFF and 32 bits when larger):
//   offset  size        meaning
//   0       1           version: 4 written; 2 read too (2 more bytes after the row count)
//   1       4           data-file time: modification time (s since 1970) minus the zone bias
//   5       count       number of attributes, then one type byte each (0, 1, 2, 4)
//   ..      count       number of attributes, then one key-width byte each
//   ..      count       number of attributes, then one 32-bit key-block offset each (0 none)
//   ..      4           row count
//   ..      rows x 4    offset of each row in the data file, in row order
//   ..                  key blocks (navdata/std_key_index.h), appended at the end
#pragma once

#include "afx.h"
#include "afxcoll.h"

class CKeyIndexStd;

// Attribute types, as stored in the index.
constexpr BYTE STD_TYPE_UNKNOWN = 0;
constexpr BYTE STD_TYPE_INT = 1;
constexpr BYTE STD_TYPE_REAL = 2;
constexpr BYTE STD_TYPE_TEXT = 4;

// Cell kinds answered by `ParseCell`.
constexpr int STD_CELL_EMPTY = 0;
constexpr int STD_CELL_SINGLE = 1;
constexpr int STD_CELL_RANGE = 2;
constexpr int STD_CELL_LIST = 4;
constexpr int STD_CELL_ANY = 8;

// Range flag bits of a range cell; only the two "excluded" bits are read by searches.
constexpr BYTE STD_RANGE_LOW_INCLUDED = 1;
constexpr BYTE STD_RANGE_LOW_EXCLUDED = 2;
constexpr BYTE STD_RANGE_HIGH_INCLUDED = 4;
constexpr BYTE STD_RANGE_HIGH_EXCLUDED = 8;

// Attribute flag: a key block is wanted or present.
constexpr BYTE STD_ATTR_KEYED = 0x10;

// The one work buffer every table reads its lines through.
constexpr UINT STD_BUFFER_SIZE = 61440;

class CCatStd : public CObject {
    DECLARE_SERIAL(CCatStd)
public:
    CCatStd();
    explicit CCatStd(LPCTSTR path);
    explicit CCatStd(CCatStd* parent);
    ~CCatStd() override;
    void Serialize(CArchive& ar) override;
    // Builds what the index lacks: row offsets, types and widths, wanted key blocks.
    virtual BOOL BuildIndex();
    virtual BOOL IsTable() const { return TRUE; }

    BOOL Open(LPCTSTR path = NULL);
    void Close();
    BOOL IsOpen() const;
    WORD GetAttrCount() const;
    int GetAttributeNames(CStringArray& names) const;
    int GetAttrIndex(LPCTSTR name) const;
    BYTE GetAttrType(int column);
    void SetAttrFlags(int column, BYTE flags);
    // The root's row count (32 bits inside; queries hand counts out as 16 bits).
    DWORD GetRowCount();
    BOOL ReadRow(DWORD row, CStringArray& cells);
    BOOL GetNextValue(int column, CString& value, BOOL first);
    int ParseCell(LPCTSTR cell, CStringArray& values, BYTE& flags) const;
    CKeyIndexStd* GetKeyIndex(int column);
    BOOL Attach(CCatStd* parent);
    void GetFullPath(CString& path) const;

    CCatStd* GetParent() const { return m_pParent; }
    // The object reached by following parents.
    CCatStd* GetRoot();
    const CCatStd* GetRoot() const;
    BOOL IsIndexValid() const { return GetRoot()->m_bIndexValid; }

    // The line key of a scrambled table: a non-zero byte from the line's offset alone.
    static BYTE LineKey(DWORD lineOffset);
    // The index file's name for a data file's name.
    static CString IndexFileName(const CString& dataFileName);

protected:
    CString m_strFolder;
    CString m_strFileName;
    BOOL m_bOpen;
    CCatStd* m_pParent;
    short m_nPlace;
    CPtrArray m_children;
    CFile m_fileData;
    LONG m_tData;
    DWORD m_dwFirstRow;
    CString m_strIndexName;
    CFile m_fileIndex;
    DWORD m_dwRowTable;
    CStringArray m_names;
    CMapStringToPtr m_nameMap;
    CByteArray m_types;
    CByteArray m_widths;
    CDWordArray m_blockOffsets;
    DWORD m_nRows;
    CByteArray m_attrFlags;
    CObArray m_keyIndexes;
    BOOL m_bIndexValid;
    DWORD m_dwLineOffset;
    WORD m_nBufEnd;
    WORD m_nBufPos;
    BOOL m_bScrambled;
    char m_chFieldSep;
    char m_chOpen;
    char m_chClose;
    CString m_strRangeSep;
    char m_chListSep;
    char m_chAnyValue;
    // Not in the file's description: a read-only index that does not hold together is
    // used for nothing (no rows, no keys) rather than trusted.
    BOOL m_bIndexUnusable;

private:
    friend class StdLineReader;
    friend class StdIndexBuild;
    void construct();
    void reset();
    void leaveParent();
    void handOverChildren();
    void resetKeyIndexes();
    void discardIndex();
    void sizeAttributeArrays(BOOL keepTypes);
    BOOL readIndexHeader();
    BOOL writeIndexHeader();
    BOOL indexFileOpen() const;
    BOOL openIndexShared();
    CString indexPath() const;
    LONG dataFileTime();
    BOOL buildRoot();
    BOOL rowBounds(DWORD row, DWORD& start, DWORD& end);
};
