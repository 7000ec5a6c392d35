// What Windows reports about a file: attributes, times and size, from the host's stat.
#pragma once

#include <string>

#include "win32/files.h"

namespace kernel32 {

// Attributes of a stat result: folder, read-only (no write permission for its owner),
// or FILE_ATTRIBUTE_NORMAL when neither applies.
DWORD attributesOf(unsigned mode);

// Fills attributes, times and size of `found` (not its names) for the file at
// `hostPath`; false when it cannot be examined. A dangling link describes itself.
bool describeHostFile(const std::string& hostPath, WIN32_FIND_DATA& found);

// The same for the entry `name` of the open folder `folder` (a descriptor), with one
// examination for an entry that is no link; `link` tells whether it is one.
bool describeFolderEntry(int folder, const char* name, WIN32_FIND_DATA& found, bool& link);

} // namespace kernel32
