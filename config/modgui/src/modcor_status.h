// The status of a call into the model logic.
#pragma once

#include "modcor/modcor.h"

namespace modgui {

// Whether the call succeeded: the status's low word is MODCOR_OK.
inline bool modcorOk(DWORD status) { return (status & 0xFFFF) == MODCOR_OK; }

} // namespace modgui
