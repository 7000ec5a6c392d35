// The scratch folder of a benchmark program: made in the temporary folder under a name of
// the process's own, in lower case (the catalogue layer names its files in lower case, and
// under a folder whose name has capitals every file access would search the parent for the
// name, letter case aside), and removed with everything in it when the program ends.
#pragma once

#include <stdlib.h>

#include <deque>
#include <string>

#include "busplan/scratch_folder.h"

namespace blobexbench {

// A new folder <temporary folder>/<prefix><process id>_<n>, also the Windows directory of
// the program (BUSPLAN_WINDIR).
inline std::string scratchFolder(const std::string& prefix)
{
    static std::deque<busplan::ScratchFolder> made; // each benchmark file may make one
    const std::string path = made.emplace_back(prefix).path().string();
    ::setenv("BUSPLAN_WINDIR", path.c_str(), 1);
    return path;
}

} // namespace blobexbench
