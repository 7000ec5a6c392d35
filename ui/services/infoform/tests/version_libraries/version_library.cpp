// A library that only registers itself, so that the version functions find its version
// resource once it is loaded. Built three times with three resources.
#include <windows.h>

namespace {
HINSTANCE instance;
}

__attribute__((constructor)) static void libraryLoad()
{
    instance = win32RegisterModule((const void*)&libraryLoad, nullptr, nullptr, 0);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(instance); }
