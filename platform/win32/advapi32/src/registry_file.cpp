// Reading keys and values from the registry's file through the profile functions.
#include "registry_file.h"

#include <windows.h>

#include <vector>

namespace advapi32 {
namespace {

// The profile functions refuse files over 16 MB: no answer is longer than that.
constexpr DWORD kLongestAnswer = 16u << 20;

// A profile answer of any length: the buffer grows until the answer fits. `read` is one
// of the profile calls; `listMargin` is 2 for the lists that end in two NULs (a cut list
// answers size - 2), 1 for a single value (a cut value answers size - 1).
template <class Read>
std::string wholeAnswer(Read read, DWORD listMargin)
{
    std::vector<char> buffer(256);
    for (;;) {
        const DWORD size = DWORD(buffer.size());
        const DWORD length = read(buffer.data(), size);
        if (length + listMargin < size || size >= kLongestAnswer) return std::string(buffer.data(), length);
        buffer.resize(size_t(size) * 2);
    }
}

// The NUL-separated names of a list answer.
std::vector<std::string> names(const std::string& list)
{
    std::vector<std::string> out;
    for (size_t start = 0; start < list.size();) {
        const size_t end = list.find('\0', start);
        const size_t stop = end == std::string::npos ? list.size() : end;
        if (stop > start) out.push_back(list.substr(start, stop - start));
        start = stop + 1;
    }
    return out;
}

// Letter case of the system's 8-bit text, as section and key names compare.
bool sameName(const std::string& a, const std::string& b) { return lstrcmpi(a.c_str(), b.c_str()) == 0; }

bool startsWithKey(const std::string& section, const std::string& prefix)
{
    return section.size() > prefix.size() && section[prefix.size()] == '\\' &&
           sameName(section.substr(0, prefix.size()), prefix);
}

} // namespace

bool keyExists(const std::string& path)
{
    const std::string list = wholeAnswer(
        [](LPSTR buffer, DWORD size) { return GetPrivateProfileSectionNames(buffer, size, win32RegistryFileName); }, 2);
    for (const std::string& section : names(list))
        if (sameName(section, path) || startsWithKey(section, path)) return true;
    return false;
}

std::optional<std::string> valueText(const std::string& keyPath, const std::string& valueName)
{
    const std::string keys = wholeAnswer(
        [&](LPSTR buffer, DWORD size) {
            return GetPrivateProfileString(keyPath.c_str(), nullptr, "", buffer, size, win32RegistryFileName);
        },
        2);
    for (const std::string& key : names(keys)) {
        if (!sameName(key, valueName)) continue;
        return wholeAnswer(
            [&](LPSTR buffer, DWORD size) {
                return GetPrivateProfileString(keyPath.c_str(), valueName.c_str(), "", buffer, size,
                                               win32RegistryFileName);
            },
            1);
    }
    return std::nullopt;
}

} // namespace advapi32
