// Files a script names (#include "x.h", bitmaps, icons) are looked for beside the script.
#pragma once

#include <string>

namespace rc {

// The folder of `path` with its closing slash ("res/" for "res/app.rc"); empty for a bare name.
inline std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace rc
