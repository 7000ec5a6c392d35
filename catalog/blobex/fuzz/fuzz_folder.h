// The scratch folder of a catalogue fuzz target, made once per process.
#pragma once

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace blobexfuzz {

// A new folder under /tmp named in lower case and digits only. The catalogue layer names
// its databases in lower case: under a folder whose name has capitals, every file access
// would search the parent folder for the name, letter case aside (most of the time of
// an input, where /tmp holds a few hundred entries).
inline std::string lowerCaseScratchFolder(const std::string& prefix)
{
    const std::string base = "/tmp/" + prefix + std::to_string(::getpid()) + "_";
    for (unsigned attempt = 0; attempt < 1000; ++attempt) {
        const std::string path = base + std::to_string(attempt);
        if (::mkdir(path.c_str(), 0700) == 0) return path;
        if (errno != EEXIST) break;
    }
    return "/tmp";
}

} // namespace blobexfuzz
