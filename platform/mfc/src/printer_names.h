// The device names block (DEVNAMES) of a printer, read back with its offsets checked
// against the block.
#pragma once

#include "afxwin.h"

namespace mfc {
// FALSE, with the strings left as they were, when the block is missing or malformed.
BOOL readDevNames(HGLOBAL hDevNames, CString& driver, CString& device, CString& output);
} // namespace mfc
