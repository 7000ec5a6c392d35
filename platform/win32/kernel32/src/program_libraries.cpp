// Libraries that the program's data names: a grammar's action library, a configuration's
// resource library. Such a name chooses code to run, so it is looked for in the program's
// own folder only, never through the loader's search path; a name whose folder is another,
// or that the program's folder does not hold, is refused as a missing library is.
#include "host_files.h"
#include "module_names.h"
#include "module_registry.h"

#include "win32/program_libraries.h"

using namespace kernel32;

namespace {

// The folder compared as the disk knows it: letter case and links resolved.
std::string resolvedFolder(const std::string& hostFolder) {
    return canonicalPath(resolveHostCase(hostFolder).c_str());
}

// The file in the program's folder that `name` designates, or empty.
std::string programLibraryFile(const std::string& name) {
    const std::string programFolder = hostFolderOf(programPath());
    const std::string file = hostNameOf(name);
    if (programPath().empty() || file.empty() || file == "." || file == "..") return {};
    if (name.find('/') != std::string::npos && resolvedFolder(hostFolderOf(name)) != resolvedFolder(programFolder))
        return {};
    return findLibraryInFolder(programFolder, file).value_or(std::string());
}

} // namespace

HMODULE win32LoadProgramLibrary(LPCSTR name) {
    const std::string file = name && *name ? programLibraryFile(hostSpelling(name)) : std::string();
    if (file.empty()) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    return LoadLibrary(hostPathToAnsi(file).c_str());  // LoadLibrary takes the system's code page
}
