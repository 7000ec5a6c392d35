// The model UIs of the process: ids handed out from 1, and the manager registered under
// each.
#pragma once

#include <memory>

#include "model_ui.h"

namespace modgui {

DWORD newModelUiId();
// False for id 0 or an id in use.
bool registerModelUi(DWORD id, std::unique_ptr<CModelUi> ui);
CModelUi* findModelUi(DWORD id);
// The most recently registered manager of a session; null when none.
CModelUi* latestModelUiOf(DWORD session);
// The model logic of the session reset itself: its managers' recorded choices go.
void forgetChoicesOf(DWORD session);
bool removeModelUi(DWORD id);

} // namespace modgui
