// Names of a host folder looked up without regard to letter case, for the path mapping.
#pragma once

#include <string>

struct stat;

namespace kernel32 {

// The name in `folder` ("" is the current folder) that equals `wanted` without regard to
// Windows-1252 letter case, or "" when none does. Several candidates (possible on a
// case-sensitive disk) give the first in byte order. `folderInfo` is the folder's own
// `stat` when the caller has it, else null.
std::string findNameNoCase(const std::string& folder, const std::string& wanted, const struct stat* folderInfo);

} // namespace kernel32
