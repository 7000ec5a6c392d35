// Load of Clockfmt: keep the instance, whose string table holds the names and the message.
#include "clockfmt_internal.h"

namespace clockfmt {
HINSTANCE instance = nullptr;
}

namespace {

HINSTANCE module;

} // namespace

static BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        clockfmt::instance = h;
    }
    return TRUE;
}

// The functions are bound by name only: the module has no ordinal table.
__attribute__((constructor)) static void libraryLoad() {
    module = win32RegisterModule((const void*)&libraryLoad, DllMain, nullptr, 0);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(module); }
