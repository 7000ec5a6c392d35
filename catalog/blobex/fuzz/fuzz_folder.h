// The scratch folder of a catalogue fuzz target, made once per process.
#pragma once

#include <errno.h>
#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace blobexfuzz {

// Where the scratch folder goes: a memory file system when the machine has one. Every input
// rewrites the database file and the engine opens, locks and reads it again; on a disk
// file system truncating and rewriting the file alone cost about a tenth of an input.
inline const char* scratchParent()
{
    struct stat shm;
    if (::stat("/dev/shm", &shm) == 0 && S_ISDIR(shm.st_mode) && ::access("/dev/shm", W_OK | X_OK) == 0)
        return "/dev/shm";
    return "/tmp";
}

// The folder made for this process, removed with everything in it when the process ends
// normally (a memory file system keeps what is left behind until the machine restarts).
inline std::string& madeFolder()
{
    static std::string folder;
    return folder;
}

inline void removeMadeFolder()
{
    if (madeFolder().empty()) return;
    // Children first; an entry that cannot be removed does not stop the walk.
    auto removeEntry = [](const char* path, const struct stat*, int, struct FTW*) {
        ::remove(path);
        return 0;
    };
    ::nftw(madeFolder().c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

// A new folder under the scratch parent named in lower case and digits only. The catalogue
// layer names its databases in lower case: under a folder whose name has capitals, every
// file access would search the parent folder for the name, letter case aside (most of the
// time of an input, where /tmp holds a few hundred entries).
inline std::string lowerCaseScratchFolder(const std::string& prefix)
{
    const std::string base = std::string(scratchParent()) + "/" + prefix + std::to_string(::getpid()) + "_";
    for (unsigned attempt = 0; attempt < 1000; ++attempt) {
        const std::string path = base + std::to_string(attempt);
        if (::mkdir(path.c_str(), 0700) == 0) {
            madeFolder() = path;
            std::atexit(removeMadeFolder);
            return path;
        }
        if (errno != EEXIST) break;
    }
    return scratchParent();
}

} // namespace blobexfuzz
