// An entry of a host-function table handed to the scripts: its name cut to the field and
// zero-padded.
#pragma once

#include "scx/scx.h"

#include <cstring>

namespace cnavi {

inline HostFunctionTable hostFunctionEntry(BYTE returnType, const char* name, ScxHostFunction function)
{
    HostFunctionTable e{};
    e.returnType = returnType;
    std::strncpy(e.name, name, sizeof e.name - 1);
    e.function = function;
    return e;
}

} // namespace cnavi
