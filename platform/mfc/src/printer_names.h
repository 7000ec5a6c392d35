// The device names block (DEVNAMES) of a printer: made from three names, and read back
// with its offsets checked against the block.
#pragma once

#include "afxwin.h"

namespace mfc {
HGLOBAL makeDevNames(LPCTSTR driver, LPCTSTR device, LPCTSTR output, WORD wDefault);
// FALSE, with the strings left as they were, when the block is missing or malformed.
BOOL readDevNames(HGLOBAL hDevNames, CString& driver, CString& device, CString& output);
} // namespace mfc
