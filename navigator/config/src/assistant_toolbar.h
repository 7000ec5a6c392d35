// The assistant toolbar "IDR_MODEXP" (back, next, reset and help between separators), as
// the assistant dialogs and the guided selection create it.
#pragma once

#include <afxext.h>

namespace cnavi {

// The help button's position on the bar.
constexpr int kAssistantHelpPosition = 6;

// A visible child bar of `parent` along its top; false when it cannot be made.
bool CreateAssistantToolbar(CToolBar& bar, CWnd* parent);

// The same bar without its help button (the motor-starter dialogs have no help topics).
bool CreateToolbarWithoutHelp(CToolBar& bar, CWnd* parent);

// The help button made a separator, for a dialog or model without help topics.
void RemoveHelpButton(CToolBar& bar);

// The size the bar's buttons take, with the space before the first one kept after the
// last; empty for a bar without buttons.
CSize ToolbarButtonsSize(CToolBar& bar);

// The bar takes the size of the dialog's control `place` and goes into the bottom-right
// corner of the dialog's client area; nothing when either window is missing.
void PlaceToolbarInCorner(CToolBar& bar, CWnd& dialog, int place);

} // namespace cnavi
