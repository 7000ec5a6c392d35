// Write probe of a database or task-file folder. A fixed probe name would truncate and
// then delete a user's file that happens to carry it, so the probe takes a fresh name.
#include "write_probe.h"

#include <windows.h>

namespace prdx {

bool probeFolderWritable(const std::string& folder)
{
    char probe[MAX_PATH + 1];
    if (GetTempFileName(folder.empty() ? "." : folder.c_str(), "qdm", 0, probe) == 0) return false;
    DeleteFile(probe);
    return true;
}

} // namespace prdx
