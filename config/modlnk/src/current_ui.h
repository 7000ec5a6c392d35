// The model UI that a catalogue session's choice guide shows.
#pragma once

#include "modlnk/gdc_app.h"

namespace modlnk {

// The id on top of the session's stack of model UIs.
inline DWORD currentUi(BLBXSESSION session) { return application()->GetCurrentUiId(session); }

} // namespace modlnk
