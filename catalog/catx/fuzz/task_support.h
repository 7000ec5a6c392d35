// Shared by the task fuzz targets: a scratch folder of the process's own, used as the
// Windows folder (when the run gives none) and as the root of an installation without
// catalogues, and a task opened on it.
#pragma once

#include "catx/catx_app.h"
#include "catx/catx_exports.h"
#include "sample_catalogues.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include "busplan/scratch_folder.h"

namespace catx_fuzz {

struct ScratchFolder {
    ScratchFolder()
    {
        if (getenv("BUSPLAN_WINDIR") == nullptr) setenv("BUSPLAN_WINDIR", path.c_str(), 1);
    }
    busplan::ScratchFolder folder{"catxfuzz_"};
    std::string path = folder.path().string();
};

inline const std::string& scratch()
{
    static const ScratchFolder folder;
    return folder.path;
}

inline std::string windowsFolder()
{
    char folder[MAX_PATH] = {};
    GetWindowsDirectory(folder, sizeof folder);
    return folder;
}

// Writes aside and renames, so the profile reader never sees half a file.
inline void writeFile(const std::string& path, const std::string& text)
{
    const std::string aside = path + ".new";
    std::ofstream(aside, std::ios::binary) << text;
    std::rename(aside.c_str(), path.c_str());
}

// An installation without catalogues in the scratch folder, and CATX.INI naming it.
inline bool prepareInstallation()
{
    std::string error;
    if (scratch().empty() || !blobexsamples::writeEmptyRegistry(scratch(), error)) return false;
    writeFile(scratch() + "/res.txt", "[CATX]\n");
    writeFile(windowsFolder() + "/CATX.INI", "[FUZZ]\nPATH=" + scratch() + "\nRESSOURCE=res.txt\n");
    return true;
}

} // namespace catx_fuzz
