// The registered window messages between the lists, the tab dialog and their parents,
// obtained once when the library is loaded.
#include "widgetry/registered_messages.h"

namespace widgetry {
UINT msgHierExpand = ::RegisterWindowMessage("LHM_EXPAND");
UINT msgHierCollapse = ::RegisterWindowMessage("LHM_COLLAPSE");
UINT msgHierNotification = ::RegisterWindowMessage("LHM_NOTIFICATION");
UINT msgHierRefreshPopup = ::RegisterWindowMessage("LHM_REFRESHPOPUP");
UINT msgTabSwitchFrom = ::RegisterWindowMessage("tabdlg_SwitchFrom");
UINT msgTabSwitchTo = ::RegisterWindowMessage("tabdlg_SwitchTo");
} // namespace widgetry
