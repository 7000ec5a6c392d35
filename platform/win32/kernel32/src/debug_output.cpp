// OutputDebugString: the debugger's channel, shown on standard error on request.
#include "ansi_text.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Read on every call, so a test (or a person in a debugger) can switch it at run time.
bool debugOutputWanted() {
    const char* setting = std::getenv("BUSPLAN_DEBUG_OUTPUT");
    return setting && *setting && std::strcmp(setting, "0") != 0;
}

} // namespace

void WINAPI OutputDebugString(LPCSTR text) {
    if (!text || !debugOutputWanted()) return;
    // One write per call, so lines of two threads do not interleave within a line.
    std::string utf8 = kernel32::ansiToUtf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
    std::fflush(stderr);
}
