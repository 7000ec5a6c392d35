// The class library's extension classes: for now the bitmap button.
#pragma once

#include "afxwin.h"
#include "mfc/bitmap_button.h"
