// The font the exchange dialogs give their grids.
#pragma once

#include <afxwin.h>

namespace xtra {

// The dialog's own font, else the library's sans-serif face (string 2515) at 8.
LOGFONT exchangeGridFont(CWnd& dialog);

} // namespace xtra
