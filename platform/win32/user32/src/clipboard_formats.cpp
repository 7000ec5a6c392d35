// Registered clipboard formats: each distinct name gets a number from 0xC000 up, the same
// one every time it is registered again, whatever the case of its letters.
#include <windows.h>

#include <cstring>
#include <mutex>
#include <string>
#include <strings.h>
#include <vector>

namespace user32 {
namespace {

constexpr UINT kFirstRegisteredFormat = 0xC000;
constexpr UINT kLastRegisteredFormat = 0xFFFF;
constexpr size_t kLongestName = 255; // the limit of a Windows atom name

struct FormatNames {
    std::mutex lock;
    std::vector<std::string> names; // names[i] is format 0xC000 + i
};

FormatNames& formatNames() {
    static FormatNames* instance = new FormatNames;
    return *instance;
}

} // namespace
} // namespace user32

using namespace user32;

UINT WINAPI RegisterClipboardFormat(LPCSTR name) {
    if (!name || !*name || std::strlen(name) > kLongestName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    FormatNames& f = formatNames();
    std::lock_guard<std::mutex> guard(f.lock);
    for (size_t i = 0; i < f.names.size(); ++i)
        if (!strcasecmp(f.names[i].c_str(), name)) return kFirstRegisteredFormat + UINT(i);
    if (f.names.size() > kLastRegisteredFormat - kFirstRegisteredFormat) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    f.names.emplace_back(name);
    return kFirstRegisteredFormat + UINT(f.names.size() - 1);
}
