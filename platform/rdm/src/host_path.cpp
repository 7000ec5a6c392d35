// Host path of a database name (see host_path.h).
#include "host_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <vector>

namespace rdm {
namespace {

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool sameIgnoringCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && b[i] == 0;
}

// The entry of folder whose name equals part without regard to case, else part itself.
std::string entryIgnoringCase(const std::string& folder, const std::string& part) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return part;
    std::string found = part;
    while (const dirent* entry = ::readdir(dir)) {
        if (sameIgnoringCase(part, entry->d_name)) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

} // namespace

std::string hostPath(const std::string& name) {
    std::string path = name;
    for (char& c : path)
        if (c == '\\') c = '/';
    if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])))
        path.erase(0, 2);
    if (exists(path)) return path;

    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > start) parts.push_back(path.substr(start, end - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    std::string result = !path.empty() && path[0] == '/' ? "/" : "";
    bool lookingUp = true;  // once a part is missing, the rest cannot be found either
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string part = parts[i];
        if (lookingUp && part != "." && part != ".." && !exists(result + part)) {
            part = entryIgnoringCase(result, part);
            lookingUp = exists(result + part);
        }
        result += part;
        if (i + 1 < parts.size()) result += '/';
    }
    return result;
}

} // namespace rdm
