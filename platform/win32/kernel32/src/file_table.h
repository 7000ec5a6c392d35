// Open files of the old-style file functions: HFILE table handles over host descriptors.
#pragma once

#include <string>

#include "win32/types.h"

namespace kernel32 {

// Opens `hostPath` with the POSIX `flags`; returns the new HFILE, or HFILE_ERROR with the
// last error set. A folder is refused as Windows refuses it.
HFILE openHostFile(const std::string& hostPath, int flags, unsigned mode);

// The host descriptor of an open HFILE, -1 when the handle is not open.
int fileDescriptor(HFILE file);

} // namespace kernel32
