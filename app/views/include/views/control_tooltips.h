// Tooltips of a dialog's controls: the translated string whose id is the control's id.
#pragma once

#include "afxwin.h"

namespace views {

// Answers a tooltip's text request (TTN_NEEDTEXT) for the control it names, by its window
// or by its id; TRUE when answered.
BOOL RemplirBulleControle(NMHDR* pNMHDR, LRESULT* pResult);

}  // namespace views
