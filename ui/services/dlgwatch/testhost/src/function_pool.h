// A pool of distinct functions for every argument count, so that each name the test host
// answers is a function of its own, of exactly its count's type, that knows which name it
// stands for.
#pragma once

#include "dlgwatch/dlgwatch.h"

namespace dlgwatch_testhost {

constexpr size_t kActionSlots = 640;
constexpr size_t kToolSlots = 64;

// The function of `slot` for `count` arguments (count at most 10).
FARPROC pooledAction(size_t slot, size_t count);
FARPROC pooledToolCallback(size_t slot, size_t count);

} // namespace dlgwatch_testhost
