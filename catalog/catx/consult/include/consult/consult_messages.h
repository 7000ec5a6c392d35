// The component library's registered window messages as the consultation dialogs know them.
#pragma once

#include <windows.h>

namespace catx::consult {

extern const UINT msgTabSwitchFrom;    // "tabdlg_SwitchFrom"
extern const UINT msgTabSwitchTo;      // "tabdlg_SwitchTo"
extern const UINT msgCellInfo;         // "CellInfo"
extern const UINT msgSelChange;        // "SelChange"
extern const UINT msgCellChange;       // "CellChange"
extern const UINT msgGetEnumCell;      // "GetEnumCell"
extern const UINT msgHierExpand;       // "LHM_EXPAND"
extern const UINT msgHierCollapse;     // "LHM_COLLAPSE"
extern const UINT msgHierNotification; // "LHM_NOTIFICATION"

} // namespace catx::consult
