// The class library's classes for its own machinery that programs may also use: the print
// preview's view, DC and state, and the printing status dialog.
#pragma once

#include "afxwin.h"
#include "mfc/preview.h"
#include "mfc/print_status.h"
