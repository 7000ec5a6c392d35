// The sample library: registers itself with an ordinal table, answers a few exports,
// and tells the test program (when it has the observer function) what its DllMain sees.
#include <windows.h>

#include <dlfcn.h>

#include "sample_ids.h"

namespace {

HINSTANCE instance;

// What DllMain reports: the event, the module's file name and its greeting string, both
// read through the layer while the library is attaching or detaching.
using Observer = void (*)(const char* event, HINSTANCE module, const char* fileName, const char* greeting);

void report(const char* event, HINSTANCE module) {
    auto observer = reinterpret_cast<Observer>(dlsym(RTLD_DEFAULT, "sampleLibraryObserver"));
    if (!observer) return;
    char fileName[MAX_PATH] = "";
    char greeting[64] = "";
    GetModuleFileName(module, fileName, sizeof fileName);
    LoadString(module, IDS_SAMPLE_GREETING, greeting, sizeof greeting);
    observer(event, module, fileName, greeting);
}

const ExportOrdinal ordinals[] = {
    {1, "sampleAdd"},
    {7, "sampleInstance"},
    {9, "sampleNotThere"},
};

} // namespace

extern "C" BUSPLAN_EXPORT int sampleAdd(int a, int b) { return a + b; }
extern "C" BUSPLAN_EXPORT HINSTANCE sampleInstance() { return instance; }

static BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID)
{
    report(reason == DLL_PROCESS_ATTACH ? "attach" : "detach", h);
    return TRUE;
}

__attribute__((constructor)) static void libraryLoad()
{
    instance = win32RegisterModule((const void*)&libraryLoad, DllMain, ordinals, sizeof ordinals / sizeof *ordinals);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(instance); }
