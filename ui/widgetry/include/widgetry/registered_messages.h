// The registered window messages of the lists and the tab dialog.
#pragma once

#include <windows.h>

namespace widgetry {
// The registered messages of the hierarchy list and the tab dialog, obtained at load.
extern UINT msgHierExpand;         // "LHM_EXPAND"
extern UINT msgHierCollapse;       // "LHM_COLLAPSE"
extern UINT msgHierNotification;   // "LHM_NOTIFICATION"
extern UINT msgHierRefreshPopup;   // "LHM_REFRESHPOPUP"
extern UINT msgTabSwitchFrom;      // "tabdlg_SwitchFrom"
extern UINT msgTabSwitchTo;        // "tabdlg_SwitchTo"
} // namespace widgetry
