// Library entry: Langset registers its own module at position 0, as the default resource
// instance, with every setting at its initial value.
#include "langset_internal.h"

#include <commctrl.h>

namespace {

HINSTANCE instance;

BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        InitCommonControls();
        langset::State& s = langset::state();
        s.instances.assign(1, h);
        s.defaultInstance = h;
        s.currentLanguage = NLS_GENERIC_LANGUAGE;
        s.languageChosen = false;
        s.genericLanguage = 0;
        s.path = langset::defaultAlsPath();
    } else if (reason == DLL_PROCESS_DETACH) {
        langset::clearCache();
    }
    return TRUE;
}

} // namespace

__attribute__((constructor)) static void libraryLoad() {
    instance = win32RegisterModule((const void*)&libraryLoad, DllMain, nullptr, 0);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(instance); }
