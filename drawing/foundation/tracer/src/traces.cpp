// The trace exports: debug lines, module-tagged lines and error traces whose texts come
// from the string table of the calling module.
#include <algorithm>
#include <cstring>

#include "tracer/tracer.h"
#include "tracer_state.h"

using namespace tracer;

namespace {

// The module's file name without its folder. Module names here are POSIX paths, so '/'
// ends a folder as well as '\'.
void moduleFileName(HINSTANCE module, char* out, int size) {
    char path[kLineSize] = "";
    GetModuleFileName(module, path, sizeof path);
    path[sizeof path - 1] = '\0';
    const char* name = path;
    for (const char* p = path; *p; ++p)
        if (*p == '\\' || *p == '/') name = p + 1;
    copyBounded(out, size, name);
}

// Appends `text` to `line` so that the whole stays within `limit` characters.
void appendBounded(char* line, size_t limit, const char* text) {
    size_t used = std::strlen(line);
    if (used >= limit) return;
    size_t n = std::min(std::strlen(text), limit - used);
    std::memcpy(line + used, text, n);
    line[used + n] = '\0';
}

} // namespace

extern "C" {

int MSG_Debug(const char* format, ...) {
    if (!enabled) return 1;
    char line[kLineSize];
    va_list args;
    va_start(args, format);
    formatBounded(line, sizeof line, format, args);
    va_end(args);
    sendLine(line);
    return 1;
}

int TRC_Debug(const char* format, ...) {
    if (!enabled) return 1;
    char line[kLineSize];
    va_list args;
    va_start(args, format);
    formatBounded(line, sizeof line, format, args);
    va_end(args);
    writeConsole(line);
    return 1;
}

int MSG_Str(HINSTANCE module, const char* text) {
    if (!enabled) return 1;
    // The module name, " : " and the text fill at most 254 characters, leaving room
    // for the newline and the NUL of a 256-byte line.
    char line[kLineSize];
    moduleFileName(module, line, kLineSize - 1);
    if (std::strlen(line) + 4 < kLineSize) {
        appendBounded(line, kLineSize - 2, " : ");
        appendBounded(line, kLineSize - 2, text ? text : "");
    }
    appendBounded(line, kLineSize - 1, "\n");
    sendLine(line);
    return 1;
}

int MSG_Err_s(HINSTANCE module, UINT titleId, const char* text) {
    if (!enabled) return 1;
    char line[kLineSize] = "";
    if (titleId != 0 && LoadString(module, titleId, line, kLineSize) <= 0)
        wsprintf(line, "Unknown resource ERR TITLE (%d)", int(titleId));
    line[kLineSize - 1] = '\0';
    if (std::strlen(line) + 1 < kLineSize) {
        appendBounded(line, kLineSize - 1, "\n");
        appendBounded(line, kLineSize - 1, text ? text : "");
    }
    return MSG_Str(module, line);
}

int MSG_Err_FRS(HINSTANCE module, UINT titleId, UINT messageId, ...) {
    if (!enabled) return 1;
    char text[kLineSize];
    if (messageId == 0 || messageId == 1) {
        std::strcpy(text, "-REFUSED-");
    } else {
        char format[kLineSize];
        if (LoadString(module, messageId, format, kLineSize) <= 0)
            wsprintf(format, "Unknown resource ERR CODE (%d)", int(messageId));
        format[kLineSize - 1] = '\0';
        va_list args;
        va_start(args, messageId);
        formatBounded(text, sizeof text, format, args);
        va_end(args);
    }
    MSG_Err_s(module, titleId, text);
    return 1;
}

} // extern "C"
