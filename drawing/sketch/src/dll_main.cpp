// Load and unload of Sketch: the instance handle for its texts, the clipboard formats of
// drawings, the palette, the arc-drawing switch of WIN.INI, and the check at unload that
// no drawing pass left a pen or brush behind.
#include "attributes.h"
#include "primitives.h"

extern "C" {
#pragma weak RegisterClipboardFormat
}

namespace sketch {

HINSTANCE instance = nullptr;
UINT clipboardFormat = 0;
UINT clipboardFormatOld = 0;

} // namespace sketch

namespace {

HINSTANCE module;

void attach(HINSTANCE h) {
    using namespace sketch;
    instance = h;
    if (&RegisterClipboardFormat) {
        clipboardFormat = RegisterClipboardFormat("Sketch32");
        clipboardFormatOld = lstrcmp("Sketch2", "Sketch32") ? RegisterClipboardFormat("Sketch2") : clipboardFormat;
    }
    buildPalette();
    char arcs[10] = "";
    GetProfileString("Sketch", "ARCS", "", arcs, sizeof arcs);
    arcsAsPolylines = std::strncmp(arcs, "POLY", 9) == 0;
    resetDrawCache();
    MSG_Debug("Sketch32 - Loaded\n");
}

} // namespace

static BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) attach(h);
    if (reason == DLL_PROCESS_DETACH) sketch::reportDrawCacheLeaks();
    return TRUE;
}

__attribute__((constructor)) static void libraryLoad() {
    module = win32RegisterModule((const void*)&libraryLoad, DllMain, nullptr, 0);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(module); }
