// The delete keys of the grids' in-cell editor, as the references and system pages handle
// them for the focused edit control.
#pragma once

#include <afxwin.h>

namespace views {
// TRUE when the window with the focus is an edit control.
BOOL FocusSurEdition();
// In the focused edit control: a selection is deleted alone; without one, the character
// after the caret (`before` FALSE, the clear command) or before it (`before` TRUE).
void EffacerDansEdition(BOOL before);
}  // namespace views
