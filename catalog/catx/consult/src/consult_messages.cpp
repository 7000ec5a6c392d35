// The component library's registered window messages, numbered once when the library loads,
// for the message maps of the consultation dialogs.
#include "consult/consult_messages.h"

namespace catx::consult {

const UINT msgTabSwitchFrom = RegisterWindowMessage("tabdlg_SwitchFrom");
const UINT msgTabSwitchTo = RegisterWindowMessage("tabdlg_SwitchTo");
const UINT msgCellInfo = RegisterWindowMessage("CellInfo");
const UINT msgSelChange = RegisterWindowMessage("SelChange");
const UINT msgCellChange = RegisterWindowMessage("CellChange");
const UINT msgGetEnumCell = RegisterWindowMessage("GetEnumCell");
const UINT msgHierExpand = RegisterWindowMessage("LHM_EXPAND");
const UINT msgHierCollapse = RegisterWindowMessage("LHM_COLLAPSE");
const UINT msgHierNotification = RegisterWindowMessage("LHM_NOTIFICATION");

} // namespace catx::consult
