// The class library's window side: command targets and message maps, windows, device
// contexts and GDI objects, menus, the standard-control wrappers, dialogs and data
// exchange, and the application and thread objects with their message loop.
#pragma once

#include "afx.h"
#include "mfc/geometry.h"
#include "mfc/cmd_target.h"
#include "mfc/window.h"
#include "mfc/gdi_objects.h"
#include "mfc/dc.h"
#include "mfc/menu.h"
#include "mfc/controls.h"
#include "mfc/ext_library.h"

#include "mfc/winapp.h"
#include "mfc/document.h"
#include "mfc/frame.h"
#include "mfc/mdi.h"
#include "mfc/view.h"
#include "mfc/splitter.h"

CWinThread* AFXAPI AfxGetThread();

#include "mfc/dialog.h"
