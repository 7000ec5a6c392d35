// The Windows error code that m_lOsError reports for a C library errno value.
#pragma once

#include <windows.h>

namespace mfc {
LONG osErrorFromErrno(int nErrno);
} // namespace mfc
