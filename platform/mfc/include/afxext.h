// The class library's extension classes: the bitmap button and the common dialogs.
#pragma once

#include "afxwin.h"
#include "mfc/bitmap_button.h"
#include "mfc/common_dialogs.h"
