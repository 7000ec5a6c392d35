// What a resource script defines, as the compiler's writer needs it. Each resource kind
// the scripts may hold gets its list here as the system comes to need it.
#pragma once

#include "script_error.h"

#include <string>
#include <vector>

namespace rc {

struct StringResource {
    unsigned id;
    std::string text;  // Windows-1252
    SourceLocation where;
};

struct ResourceScript {
    std::vector<StringResource> strings;  // in script order
};

} // namespace rc
