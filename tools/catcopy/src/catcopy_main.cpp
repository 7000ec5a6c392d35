// catcopy's course: the target drive from the argument, the newest utility folder of the
// previous or the current version, and its copy into the current version's folder.
#include "catcopy/util_folders.h"

#include <windows.h>

#include <cctype>
#include <cstring>
#include <vector>

namespace catcopy {
namespace {

bool hasDriveLetter(const std::string& path)
{
    return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

// A host folder with one trailing '/' less, for comparisons.
std::string withoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Whether `folder` holds `path` (host forms).
bool holds(const std::string& folder, const std::string& path)
{
    if (folder == "/") return true;
    return path.compare(0, folder.size(), folder) == 0 && (path.size() == folder.size() || path[folder.size()] == '/');
}

// The same folder as the layer resolves both, whatever letters or spellings name it.
bool sameFolder(const std::string& a, const std::string& b)
{
    return withoutTrailingSlash(win32HostPath(a.c_str())) == withoutTrailingSlash(win32HostPath(b.c_str()));
}

} // namespace

std::string TargetDriveRoot(const std::string& argument)
{
    if (hasDriveLetter(argument)) return std::string(1, char(std::toupper(static_cast<unsigned char>(argument[0])))) + ":\\";
    char full[4096];
    const DWORD length = ::GetFullPathName(argument.empty() ? "." : argument.c_str(), sizeof full, full, nullptr);
    const std::string path = length > 0 && length < sizeof full ? win32AnsiToUtf8(full) : std::string();
    std::string best = "C:\\";
    size_t bestLength = 0;
    bool found = false;
    std::vector<char> list(::GetLogicalDriveStrings(0, nullptr) + 1);
    const DWORD listed = ::GetLogicalDriveStrings(DWORD(list.size()), list.data());
    if (listed == 0 || listed >= list.size()) return best;
    for (const char* root = list.data(); *root != '\0'; root += std::strlen(root) + 1) {
        const std::string folder = withoutTrailingSlash(win32HostPath(root));
        // The deepest folder that holds the path; between equal ones the first drive.
        if (holds(folder, path) && (!found || folder.size() > bestLength)) {
            best = root;
            bestLength = folder.size();
            found = true;
        }
    }
    return best;
}

int RunCatcopy(int argc, const char* const* argv)
{
    if (argc < 2) return 1;
    std::string argument = argv[1];
    // A quoted argument keeps its quote when a command line was passed on whole.
    if (!argument.empty() && argument[0] == '"') argument.erase(0, 1);
    const std::string destination = TargetDriveRoot(argument) + kCurrentUtilFolder;

    std::string previousPath, currentPath;
    WriteTime previousTime = 0, currentTime = 0;
    const bool previousFound = FindNewestUtilFolder(kPreviousUtilFolder, previousPath, previousTime);
    const bool currentFound = FindNewestUtilFolder(kCurrentUtilFolder, currentPath, currentTime);
    if (previousFound && (!currentFound || previousTime > currentTime))
        CopyTree(previousPath, destination);
    else if (currentFound && !sameFolder(currentPath, destination))
        CopyTree(currentPath, destination);
    return 0;
}

} // namespace catcopy
