// Class lookup for window creation.
#pragma once

#include "window_manager.h"

namespace user32 {

constexpr const char* kDialogClassName = "#32770";

// The class `name` (a string or MAKEINTATOM) that `instance` sees: its own local class
// first, then a global or system one.
WindowClass* findClass(LPCSTR name, HINSTANCE instance);
void registerSystemClasses();
// Registers a class of the layer itself (the standard controls), seen by every module.
ATOM registerSystemClass(const WNDCLASSEX& wc);
// The standard controls' classes (controls.cpp), registered with the system classes.
void registerControlClasses();
// The "MDIClient" class (mdi_client.cpp).
void registerMdiClientClass();

} // namespace user32
