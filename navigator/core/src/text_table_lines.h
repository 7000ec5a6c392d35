// The reading the navigator's hand-written tab-separated tables share: a text file taken in
// pieces of at most 1,023 characters, each piece cut into trimmed tab-separated fields.
#pragma once

#include <afx.h>
#include <afxcoll.h>

#include <functional>

namespace cnavi {

enum class TextTableRead { cannotOpen, empty, read };

// Calls `onReadable` once the file is open and not empty (a table that fails to open or is
// empty is left as it was), then `onLine` with the fields of each piece (a longer line goes on as the next piece):
// cut at tabs, spaces, CR and LF trimmed off both ends of each field, a piece holding only
// blanks and tabs skipped. A file that is a folder or that fails while read ends the reading.
TextTableRead ReadTextTableLines(LPCSTR path, const std::function<void()>& onReadable,
                                 const std::function<void(const CStringArray& fields)>& onLine);

} // namespace cnavi
