// A text file written aside and put in place: nothing half-written is left at the path.
#pragma once

#include <afx.h>

#include <functional>

namespace network {
// Writes through `write` into a file beside `path`, then puts it in place; FALSE (and
// the path untouched) when the file cannot be created or put in place.
BOOL EcrireFichierTexte(LPCTSTR path, const std::function<void(CStdioFile&)>& write);
}  // namespace network
