// Load and unload of Symlib: the instance handle for its texts and the clipboard format
// "H_Symlib" that carries flattened libraries.
#include "symlib_internal.h"

extern "C" {
#pragma weak RegisterClipboardFormat
}

namespace symlib {

HINSTANCE instance = nullptr;
UINT clipboardFormat = 0;

} // namespace symlib

namespace {

HINSTANCE module;

void attach(HINSTANCE h) {
    symlib::instance = h;
    if (&RegisterClipboardFormat) symlib::clipboardFormat = RegisterClipboardFormat("H_Symlib");
    MSG_Debug("Symlib32 - Loaded\n");
}

} // namespace

static BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) attach(h);
    return TRUE;
}

__attribute__((constructor)) static void libraryLoad() {
    module = win32RegisterModule((const void*)&libraryLoad, DllMain, nullptr, 0);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(module); }
