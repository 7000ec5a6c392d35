// A host-function table entry, as the tests and the fuzz target build their tables.
#pragma once

#include <cstring>

#include "scx/scx.h"

namespace scxtest {

inline HostFunctionTable hostEntry(BYTE returnType, const char* name, ScxHostFunction function)
{
    HostFunctionTable e{};
    e.returnType = returnType;
    strncpy(e.name, name, sizeof e.name);
    e.function = function;
    return e;
}

} // namespace scxtest
