// The consultation settings files: one small file per page and dialog that remembers its
// selection between runs, named after a literal or a code in the task's tree folder.
// Each holds, in the class library's archive form, one array (an element count, then the
// elements) or, for the part-number dialog, a string and a word. A file that cannot be
// read or is damaged reads like a missing one; a file is replaced whole or not at all.
#pragma once

#include <afx.h>
#include <afxcoll.h>

#include <cstdint>
#include <string>
#include <vector>

namespace catx::consult {

// "folder\base.ext", or "base.ext" (the current folder) when the folder is empty; empty
// (no file) for a base that is a folder name or holds a separator.
CString SettingsFileName(const CString& folder, const CString& base, LPCSTR extension);

// The word array of ".h01", ".h02", ".h03", ".m02" and ".m04"; false when not written.
bool SaveWordArray(LPCSTR path, const CWordArray& words);
// The double-word array of ".m03".
bool SaveDWordArray(LPCSTR path, const CDWordArray& words);
// The string and word of ".m05".
bool SavePageMark(LPCSTR path, const CString& reference, WORD row);

// Readers: false (and the outputs emptied) when the file is missing or damaged.
bool LoadWordArray(LPCSTR path, CWordArray& words);
bool LoadDWordArray(LPCSTR path, CDWordArray& words);
// `hasRow` false when the file ends after the string.
bool LoadPageMark(LPCSTR path, CString& reference, WORD& row, bool& hasRow);

// The same over bytes already read (the loaders and the fuzz target).
bool ParseWordArray(const std::string& bytes, CWordArray& words);
bool ParseDWordArray(const std::string& bytes, CDWordArray& words);
bool ParsePageMark(const std::string& bytes, CString& reference, WORD& row, bool& hasRow);

// A selected line as it is stored: its index, 65535 for none.
inline WORD LineWord(int line) { return line < 0 ? WORD(0xFFFF) : WORD(line); }

} // namespace catx::consult
