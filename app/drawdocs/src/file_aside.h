// Documents are written aside and take their file's name only once the whole of them is
// written, so a failed write leaves the old file as it was.
#pragma once

#include <windows.h>

#include <functional>

namespace drawdocs {

// Writes the file `name` through `write`, which is given the open file's handle and says
// whether all of it was written. The bytes go to a new file of a name of its own, created
// in `name`'s folder by the class library's file (nothing already there is opened or
// followed), renamed over `name` on success and removed otherwise.
bool writeFileAside(const char* name, const std::function<bool(HFILE)>& write);

} // namespace drawdocs
