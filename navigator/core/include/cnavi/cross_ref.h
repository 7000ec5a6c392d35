// The cross-reference table: the lines of the cross-reference text files (one reference a
// line, tab-separated fields, the second field the key a user searches for), kept in sorted
// chunks each with its own index from key to line, searched by prefix and by exact key. The
// cross-reference search dialog loads the "*.txt" files of PATH/CROSSREF and keeps the table
// between runs in "crossref.bin" of that folder, the table's stored form:
//
//   chunk count (u16), then per chunk: its lines (string array), its index keys (string
//   array) and their line positions (array of 32-bit numbers, same order).
//
// A chunk is filled from one file until its text passes 63,488 characters counted with four
// more per line, so each chunk stays below 64 KB; chunks never span two files.
#pragma once

#include <afx.h>
#include <afxcoll.h>

// Lines of a text file read in order: a line ends at CR or LF, empty lines produce nothing,
// and a last line without its end is a line too. The file is opened for reading only.
class CTextLineReader {
public:
    CTextLineReader() = default;
    ~CTextLineReader() { Close(); }
    CTextLineReader(const CTextLineReader&) = delete;
    CTextLineReader& operator=(const CTextLineReader&) = delete;

    BOOL Open(LPCSTR path);
    // The next line; FALSE at the end of the file (a read error ends it too).
    BOOL ReadLine(CString& line);
    void Close();

private:
    BOOL fill();

    CFile m_file;
    BOOL m_open = FALSE;
    BYTE m_buffer[65536];
    UINT m_size = 0;
    UINT m_next = 0;
};

class CCrossRef : public CObject {
    DECLARE_SERIAL(CCrossRef)
public:
    CCrossRef();
    ~CCrossRef() override;
    CCrossRef(const CCrossRef&) = delete;
    CCrossRef& operator=(const CCrossRef&) = delete;

    // Clears, loads the files in order (after the first that does not open, none more) and
    // builds the indexes, showing progress (captions from the satellite library). 1 when
    // every file loaded, else 0 with what the earlier files gave indexed.
    int LoadFiles(const CStringArray& paths);
    // Appends the file's lines as new chunks (after clearing when `clear` is set); 0 when the
    // file does not open (the table then unchanged). The chunks are indexed by LoadFiles.
    int LoadFile(LPCSTR path, BOOL clear);
    // Every line whose key begins with `text` in any case; each chunk is scanned in its
    // sorted order and left at the first key that compares greater. Always 1.
    int FindByPrefix(LPCSTR text, CStringArray& found) const;
    // The line whose key is exactly `key` (the last in sorted order of a chunk, the first
    // chunk that has it); 0 with `line` untouched when none.
    int Lookup(LPCSTR key, CString& line) const;
    // Fields 2 and 3 of the first line of the first chunk, upper-cased.
    void GetHeader(CString& first, CString& second) const;
    void Clear();
    // The stored form above. Loading expects a cleared table; every count, key and position
    // is checked against the file and the chunk (a position outside its chunk, a key given
    // twice in a chunk or key and position arrays of different lengths refuse the file with
    // CArchiveException badIndex), and a chunk whose lines are not sorted is refused too.
    void Serialize(CArchive& ar) override;

    int GetChunkCount() const { return int(m_chunks.GetSize()); }
    const CStringArray* GetChunk(int i) const { return static_cast<const CStringArray*>(m_chunks[i]); }

private:
    CStringArray* newChunk();

    CObArray m_chunks;   // CStringArray, owned
    CObArray m_indexes;  // CMapStringToPtr of line positions, owned
};

namespace cnavi {

// "crossref.bin" in the cross-reference folder (PATH/CROSSREF as it stands).
CString CrossRefFile(LPCSTR folder);
// Writes the table beside the old file and renames it over; false when it cannot be written.
bool SaveCrossRef(LPCSTR path, const CCrossRef& table);
// Reads the file into `table` (cleared first); false, with the table empty, when the file is
// missing or does not hold together.
bool LoadCrossRef(LPCSTR path, CCrossRef& table);

} // namespace cnavi
