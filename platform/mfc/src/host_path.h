// The path on this system of a file name as the system's code writes it.
#pragma once

#include "afx.h"

namespace mfc {
CString hostPath(LPCTSTR windowsPath);
} // namespace mfc
