// Proof that a folder can take new files, without touching any file already in it.
#pragma once

#include <string>

namespace prdx {

// Creates a file of a name no file in the folder has, and deletes it again; false when
// the file cannot be created. An empty folder is the current one.
bool probeFolderWritable(const std::string& folder);

} // namespace prdx
