// The window messages of the component libraries that the navigator's windows answer,
// registered by name when the library loads.
#pragma once

#include <windows.h>

namespace cnavi {

// Grid.
extern const UINT msgCellInfo, msgSelChange, msgCellChange, msgGetEnumCell;
// Hierarchy list.
extern const UINT msgHierExpand, msgHierCollapse, msgHierNotification;
// Tab dialog.
extern const UINT msgTabSwitchFrom, msgTabSwitchTo;
// Configuration user interface.
extern const UINT msgIhmChangeCaract, msgIhmChangeAcc, msgIhmPrecedent, msgIhmSuivant, msgIhmCaractGraphDblClk;

} // namespace cnavi
