// The script language's request operations over the request record library, on the
// interpreter's stacks: each takes its arguments from the stack tops and leaves its result.
#pragma once

#include "engine.h"

namespace scx {

// Runs one request operation; 0 or a run-time status.
int runRequestOperation(LoadedScript& script, Op op, Scalar*& scalars, std::string*& texts);

// Calls the host function of import `index` with the arguments on the stacks and leaves
// its result; 0 or a run-time status.
int callHost(LoadedScript& script, size_t index, Scalar*& scalars, std::string*& texts);

} // namespace scx
