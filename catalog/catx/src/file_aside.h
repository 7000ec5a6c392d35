// Files written beside their target and renamed over it, so that a failed write never
// leaves half a file, and files read whole.
#pragma once

#include <afx.h>

#include <string>

namespace catx {

// True when a file can be made in the folder of `path` (the drawing layer's
// `foundation::canCreateBeside`: a scratch file made there and removed).
bool canCreateBeside(LPCSTR path);
// Writes the bytes as the whole file `path`, aside then renamed (the drawing layer's
// `foundation::writeBytesAside`).
bool writeWholeFile(LPCSTR path, const std::string& bytes);
// The whole file; false when it cannot be read.
bool readWholeFile(LPCSTR path, std::string& bytes);

} // namespace catx
