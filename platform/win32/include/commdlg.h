// The common dialogs of our Win32 layer, as <commdlg.h> gave them: open and save, print
// and print set-up, and their extended errors. Each dialog has a header of its own; this
// one gathers them.
#pragma once

#include <windows.h>
#include "win32/commdlg_common.h"
#include "win32/commdlg_file.h"
#include "win32/commdlg_print.h"
