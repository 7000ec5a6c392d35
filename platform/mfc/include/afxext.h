// The class library's extension classes: the bitmap button, the control bars (tool bars,
// status bars, dialog bars), the common dialogs and, as the class library's header brought
// them in, the common-control wrappers and the property sheets.
#pragma once

#include "afxwin.h"
#include "afxcmn.h"
#include "mfc/bitmap_button.h"
#include "mfc/control_bar.h"
#include "mfc/toolbar.h"
#include "mfc/statusbar.h"
#include "mfc/property_sheet.h"
#include "mfc/common_dialogs.h"
