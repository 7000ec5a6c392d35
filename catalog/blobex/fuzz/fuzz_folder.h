// The scratch folder of a catalogue fuzz target, made once per process.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "busplan/scratch_folder.h"

namespace blobexfuzz {

// Where the scratch folder goes: $TMPDIR when it is set, else a memory file system when
// the machine has one. Every input rewrites the database file and the engine opens, locks
// and reads it again; on a disk file system truncating and rewriting the file alone cost
// about a tenth of an input.
inline std::filesystem::path scratchParent()
{
    if (const char* given = std::getenv("TMPDIR"); given && given[0] == '/') return given;
    struct stat shm;
    if (::stat("/dev/shm", &shm) == 0 && S_ISDIR(shm.st_mode) && ::access("/dev/shm", W_OK | X_OK) == 0)
        return "/dev/shm";
    return busplan::temporaryFolder();
}

// The folder of this process named after `prefix` (lower case and digits only, as the
// catalogue layer names its databases), made at the first call and removed with
// everything in it when the process ends.
inline std::string lowerCaseScratchFolder(const std::string& prefix)
{
    static const busplan::ScratchFolder folder(prefix, scratchParent());
    return folder.path().string();
}

} // namespace blobexfuzz
