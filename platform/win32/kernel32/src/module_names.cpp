// Matching of Windows module names with the shared-library files of this build.
#include "module_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>

namespace kernel32 {
namespace {

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string_view baseName(std::string_view path) {
    size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// ".so" at `at` that ends the name or is followed by a version (".so.2").
bool isSharedSuffix(std::string_view name, size_t at) {
    return name.compare(at, 3, ".so") == 0 && (at + 3 == name.size() || name[at + 3] == '.');
}

bool isSharedLibraryName(std::string_view name) {
    for (size_t at = name.find(".so"); at != std::string_view::npos; at = name.find(".so", at + 1))
        if (at > 0 && isSharedSuffix(name, at)) return true;
    return false;
}

bool isRegularFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

std::string moduleStem(std::string_view name) {
    std::string_view base = baseName(name);
    for (size_t at = base.find(".so"); at != std::string_view::npos; at = base.find(".so", at + 1))
        if (at > 0 && isSharedSuffix(base, at)) return lowerCase(base.substr(0, at));
    size_t dot = base.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0) base = base.substr(0, dot);
    return lowerCase(base);
}

bool fileAnswersToName(std::string_view path, std::string_view name) {
    std::string fileStem = moduleStem(path);
    std::string nameStem = moduleStem(name);
    if (nameStem.empty()) return false;
    return fileStem == nameStem || fileStem == "lib" + nameStem;
}

std::optional<std::string> findLibraryInFolder(const std::string& folder, std::string_view name) {
    std::string file(baseName(name));
    if (file.empty()) return std::nullopt;
    std::string exact = folder + "/" + file;
    if (isRegularFile(exact)) return exact;

    DIR* dir = opendir(folder.empty() ? "/" : folder.c_str());
    if (!dir) return std::nullopt;
    std::optional<std::string> found;
    std::string wanted = lowerCase(file);
    while (dirent* entry = readdir(dir)) {
        std::string_view entryName = entry->d_name;
        bool sameName = lowerCase(entryName) == wanted;
        if (!sameName && !(isSharedLibraryName(entryName) && fileAnswersToName(entryName, file)))
            continue;
        std::string candidate = folder + "/" + std::string(entryName);
        if (!isRegularFile(candidate)) continue;
        found = candidate;
        if (sameName) break;
    }
    closedir(dir);
    return found;
}

} // namespace kernel32
