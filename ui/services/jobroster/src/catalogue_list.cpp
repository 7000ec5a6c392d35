// The candidate catalogues: the section names of "Catx.ini", as the profile functions read
// them, and the Windows folder's files.
#include "jobroster_internal.h"

#include <windows.h>

namespace jobroster {

std::vector<std::string> sectionNames(const char* file) {
    // The profile reader answers the buffer's size less two when the list did not fit;
    // a list file is at most 16 MB, so the buffer stops growing there.
    constexpr DWORD largestList = 16u << 20;
    std::vector<char> buffer(4096);
    DWORD got = 0;
    while ((got = GetPrivateProfileSectionNames(buffer.data(), DWORD(buffer.size()), file)) + 2 == buffer.size() &&
           buffer.size() < largestList) {
        buffer.resize(buffer.size() * 2);
    }
    std::vector<std::string> names;
    for (size_t at = 0; at < got && buffer[at] != '\0'; at += names.back().size() + 1) {
        names.emplace_back(buffer.data() + at);
    }
    return names;
}

std::string windowsFile(const char* name) {
    char folder[MAX_PATH] = "";
    UINT length = GetWindowsDirectory(folder, sizeof folder);
    if (length == 0 || length >= sizeof folder) {
        return {};
    }
    std::string path(folder);
    if (path.back() != '/' && path.back() != '\\') {
        path += '/';
    }
    return path + name;
}

} // namespace jobroster
