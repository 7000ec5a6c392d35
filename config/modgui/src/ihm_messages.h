// The configuration user interface's window messages, registered by name when the library
// loads.
#pragma once

#include <windows.h>

namespace modgui {

struct IhmMessages {
    UINT changeCaract = 0, changeAcc = 0, precedent = 0, suivant = 0, graphDblClk = 0;
};

// Registers the five messages (at load) and answers their ids.
const IhmMessages& ihmMessages();

} // namespace modgui
