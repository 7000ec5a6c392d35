// The additional catalogue that a task may have opened under its process key.
#pragma once

#include <windows.h>

namespace catx {

// Closes the additional catalogue opened under the key; the caller ignores the outcome.
void CloseAdditionalCatalogue(DWORD key);

} // namespace catx
