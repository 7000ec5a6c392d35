// Every resource of a module at once, for comparing the resources of two modules (a
// satellite library and its translation). Layer helper (not Win32).
#pragma once

#include "win32/resources.h"
#include "win32/types.h"

#include <vector>

// Every resource of `module` (NULL: the program), image after image: the entries are
// copies, their bytes and names the module's, valid while it is loaded. Empty for a handle
// no module has.
BUSPLAN_EXPORT std::vector<Win32Resource> win32ModuleResources(HMODULE module);
