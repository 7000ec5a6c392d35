// What the innermost dialog of a choice-guide chain last obtained, shared by every dialog
// of one class so that the dialogs below it read it when their inner dialog ends. One set
// per dialog class: only one chain of each class runs at a time (user-interface thread).
#pragma once

#include <windows.h>

namespace cnavi {

struct ModelChainState {
    DWORD hasNext = 0;      // the more-models answer of the last QGDC_OnNextModel
    SHORT nextIndex = 0;    // the depth of the model that became current
    DWORD previous[2] = {}; // what QGDC_OnPrevModel gives back
};

} // namespace cnavi
