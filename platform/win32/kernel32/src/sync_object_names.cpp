// POSIX names of the shared kernel objects, scoped to the user.
//
// Windows object names are case-sensitive and may hold any character but a backslash
// after the namespace; POSIX shared-memory names hold no '/' and at most NAME_MAX bytes.
// Letters, digits, '_', '-' and '.' stand for themselves and every other byte becomes
// %XX, so two different Windows names never share a POSIX name. A name whose escaped
// form is too long keeps its beginning and ends with '~' and a hash of the whole name;
// '~' never appears unescaped otherwise, so such a name cannot meet an unhashed one.
#include "sync_shared_block.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace kernel32 {
namespace {

bool keepsItself(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '_' || c == '-' || c == '.';
}

uint64_t fnv1a(const char* s) {
    uint64_t hash = 14695981039346656037ull;
    for (; *s; ++s) hash = (hash ^ static_cast<unsigned char>(*s)) * 1099511628211ull;
    return hash;
}

} // namespace

std::string sharedObjectName(const char* windowsName) {
    if (std::strlen(windowsName) > MAX_PATH) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return {};
    }
    static const char hex[] = "0123456789ABCDEF";
    std::string name = "/busplan-u" + std::to_string(geteuid()) + "-";
    for (const char* p = windowsName; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (keepsItself(c)) {
            name += char(c);
        } else {
            name += '%';
            name += hex[c >> 4];
            name += hex[c & 15];
        }
    }
    // NAME_MAX bounds the file in the shared-memory folder, the leading '/' not counted.
    constexpr size_t kLimit = NAME_MAX;
    if (name.size() - 1 > kLimit) {
        char suffix[18];
        std::snprintf(suffix, sizeof suffix, "~%016llx", static_cast<unsigned long long>(fnv1a(windowsName)));
        name.resize(1 + kLimit - std::strlen(suffix));
        name += suffix;
    }
    return name;
}

} // namespace kernel32
