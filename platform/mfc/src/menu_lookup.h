// Finding the menu object of an owner-drawn item.
#pragma once

#include "afxwin.h"

namespace mfc {

// The permanent CMenu of the popup, within `menu` and its popups, that holds the item with
// command id `itemId`; NULL when none does.
CMenu* permanentPopupHolding(HMENU menu, UINT itemId);

} // namespace mfc
