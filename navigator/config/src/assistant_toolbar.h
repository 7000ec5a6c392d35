// The assistant toolbar "IDR_MODEXP" (back, next, reset and help between separators), as
// the assistant dialogs and the guided selection create it.
#pragma once

#include <afxext.h>

namespace cnavi {

// A visible child bar of `parent` along its top; false when it cannot be made.
bool CreateAssistantToolbar(CToolBar& bar, CWnd* parent);

} // namespace cnavi
