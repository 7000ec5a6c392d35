// The class library's standard dialogs: the common dialogs' wrappers and the property
// sheets.
#pragma once

#include "afxwin.h"
#include "mfc/common_dialogs.h"
#include "mfc/property_sheet.h"
