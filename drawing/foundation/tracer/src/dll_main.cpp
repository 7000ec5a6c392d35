// Load and unload of Tracer: the trace switch is read once per process from the
// engine's ini file, and the console and channel are released at unload.
#include <cstring>

#include "tracer/tracer.h"
#include "tracer_state.h"

namespace tracer {

HINSTANCE instance = nullptr;
bool enabled = false;

void startTracing(HINSTANCE module) {
    instance = module;
    char value[20] = "";
    GetPrivateProfileString("MSGERR", "ACTIF", "FAUX", value, sizeof value, "VORANTE.INI");
    enabled = std::strcmp(value, "VRAI") == 0;
    closeConsole();
    closeChannel();
    MSG_Debug("Tracer32 : Loaded\n");
}

void stopTracing() {
    closeConsole();
    closeChannel();
}

} // namespace tracer

namespace {

HINSTANCE registeredInstance;

const ExportOrdinal ordinals[] = {
    {2, "TRC_Debug"}, {3, "MSG_Debug"}, {4, "MSG_Str"},     {5, "MSG_Err_s"},
    {6, "MSG_Err_FRS"}, {7, "MSG_Box"}, {8, "MSG_Box_FRS"},
};

} // namespace

static BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) tracer::startTracing(h);
    if (reason == DLL_PROCESS_DETACH) tracer::stopTracing();
    return TRUE;
}

__attribute__((constructor)) static void libraryLoad() {
    registeredInstance = win32RegisterModule((const void*)&libraryLoad, DllMain, ordinals,
                                             sizeof ordinals / sizeof ordinals[0]);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(registeredInstance); }
