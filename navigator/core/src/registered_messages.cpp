// The registered window messages of the navigator (see registered_messages.h), numbered
// once when the library loads.
#include "cnavi/registered_messages.h"

namespace cnavi {

const UINT msgCellInfo = ::RegisterWindowMessage("CellInfo");
const UINT msgSelChange = ::RegisterWindowMessage("SelChange");
const UINT msgCellChange = ::RegisterWindowMessage("CellChange");
const UINT msgGetEnumCell = ::RegisterWindowMessage("GetEnumCell");
const UINT msgHierExpand = ::RegisterWindowMessage("LHM_EXPAND");
const UINT msgHierCollapse = ::RegisterWindowMessage("LHM_COLLAPSE");
const UINT msgHierNotification = ::RegisterWindowMessage("LHM_NOTIFICATION");
const UINT msgTabSwitchFrom = ::RegisterWindowMessage("tabdlg_SwitchFrom");
const UINT msgTabSwitchTo = ::RegisterWindowMessage("tabdlg_SwitchTo");
const UINT msgIhmChangeCaract = ::RegisterWindowMessage("IHM_CHANGE_CARACT");
const UINT msgIhmChangeAcc = ::RegisterWindowMessage("IHM_CHANGE_ACC");
const UINT msgIhmPrecedent = ::RegisterWindowMessage("IHM_PRECEDENT");
const UINT msgIhmSuivant = ::RegisterWindowMessage("IHM_SUIVANT");
const UINT msgIhmCaractGraphDblClk = ::RegisterWindowMessage("IHM_CARACT_GRAPHDBLCLK");

} // namespace cnavi
