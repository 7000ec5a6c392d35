// The common controls of our Win32 layer, as <commctrl.h> gave them. Each control has a
// header of its own; this one gathers them.
#pragma once

#include <windows.h>
#include "win32/comctl_common.h"
#if __has_include("win32/comctl_imagelist.h")
#include "win32/comctl_imagelist.h"
#endif
#if __has_include("win32/comctl_header.h")
#include "win32/comctl_header.h"
#endif
#if __has_include("win32/comctl_listview.h")
#include "win32/comctl_listview.h"
#endif
#if __has_include("win32/comctl_treeview.h")
#include "win32/comctl_treeview.h"
#endif
#if __has_include("win32/comctl_toolbar.h")
#include "win32/comctl_toolbar.h"
#endif
#if __has_include("win32/comctl_statusbar.h")
#include "win32/comctl_statusbar.h"
#endif
#if __has_include("win32/comctl_tooltips.h")
#include "win32/comctl_tooltips.h"
#endif
#if __has_include("win32/comctl_progress.h")
#include "win32/comctl_progress.h"
#endif
#if __has_include("win32/comctl_updown.h")
#include "win32/comctl_updown.h"
#endif
#if __has_include("win32/comctl_trackbar.h")
#include "win32/comctl_trackbar.h"
#endif
#if __has_include("win32/comctl_tab.h")
#include "win32/comctl_tab.h"
#endif
#if __has_include("win32/comctl_animate.h")
#include "win32/comctl_animate.h"
#endif
