// POSIX names of the shared kernel objects, scoped to the user and the session.
//
// As Windows keeps named objects per logon session, a process sees the objects of its own
// session only (win32/session.h): $BUSPLAN_SESSION names it, else the display the program
// shows on does (neither: the user's one default session). Test
// suites run in sessions of their own, so a test playing the trace viewer never receives
// the lines of another suite that traces at the same time.
//
// Windows object names are case-sensitive and may hold any character but a backslash
// after the namespace; POSIX shared-memory names hold no '/' and at most NAME_MAX bytes.
// Letters, digits, '_', '-' and '.' stand for themselves and every other byte becomes
// %XX, so two different Windows names never share a POSIX name. A name whose escaped
// form is too long keeps its beginning and ends with '~' and a hash of the whole name;
// '~' never appears unescaped otherwise, so such a name cannot meet an unhashed one.
#include "sync_shared_block.h"

#include "win32/session.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace kernel32 {
namespace {

bool keepsItself(unsigned char c);

// Appends `text` to a POSIX name, escaped so that different texts stay different.
void appendEscaped(std::string& name, const char* text) {
    static const char hex[] = "0123456789ABCDEF";
    for (const char* p = text; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (keepsItself(c)) {
            name += char(c);
        } else {
            name += '%';
            name += hex[c >> 4];
            name += hex[c & 15];
        }
    }
}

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
    std::string name = "/busplan-u" + std::to_string(geteuid());
    const Win32Session session = win32CurrentSession();
    if (session.kind != Win32Session::Kind::UserDefault) {
        // '+' and '=' never appear unescaped, so the session part ends unambiguously and a
        // named session never meets a display's.
        const char mark = session.kind == Win32Session::Kind::Named ? '+' : '=';
        name += mark;
        appendEscaped(name, session.name.c_str());
        name += mark;
    }
    name += '-';
    appendEscaped(name, windowsName);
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
