// The scratch folder of a benchmark program: made once under /tmp, named in lower case
// (the catalogue layer names its files in lower case, and under a folder whose name has
// capitals every file access would search /tmp for the name, letter case aside), and
// removed with everything in it when the program ends normally.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace blobexbench {

// The folders made by this program (its benchmark files may each make one).
inline std::vector<std::string>& madeFolders()
{
    static std::vector<std::string> folders;
    return folders;
}

inline void removeMadeFolders()
{
    std::error_code ignored;
    for (const std::string& folder : madeFolders()) std::filesystem::remove_all(folder, ignored);
}

// A new folder /tmp/<prefix><process id>_<n>, also the Windows directory of the program
// (BUSPLAN_WINDIR); /tmp itself when none can be made.
inline std::string scratchFolder(const std::string& prefix)
{
    const std::string base = "/tmp/" + prefix + std::to_string(::getpid()) + "_";
    std::string path = "/tmp";
    for (unsigned attempt = 0; attempt < 1000; ++attempt) {
        const std::string candidate = base + std::to_string(attempt);
        if (::mkdir(candidate.c_str(), 0700) == 0) {
            path = candidate;
            if (madeFolders().empty()) std::atexit(removeMadeFolders);
            madeFolders().push_back(path);
            break;
        }
        if (errno != EEXIST) break;
    }
    ::setenv("BUSPLAN_WINDIR", path.c_str(), 1);
    return path;
}

} // namespace blobexbench
