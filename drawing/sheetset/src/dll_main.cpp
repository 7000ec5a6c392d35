// Load and unload of Sheetset: the instance handle for its texts, the folio clipboard
// format "H_Sheetset" and the identifier-drawing switch of "CIRQAL.INI".
#include "sheetset_internal.h"

extern "C" {
#pragma weak RegisterClipboardFormat
}

namespace sheetset {

HINSTANCE instance = nullptr;
UINT clipboardFormat = 0;
bool drawUids = false;

} // namespace sheetset

namespace {

HINSTANCE module;

void attach(HINSTANCE h) {
    using namespace sheetset;
    instance = h;
    if (&RegisterClipboardFormat) clipboardFormat = RegisterClipboardFormat("H_Sheetset");
    char value[20] = "";
    GetPrivateProfileString("Sheetset", "DRAWUIDS", "", value, sizeof value, "CIRQAL.INI");
    drawUids = std::strcmp(value, "VRAI") == 0;
    initCuttingObjects();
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
