// Texts of the navigator's satellite resource library.
#pragma once

#include <afx.h>

// String `id` of the satellite library; empty before the library is loaded or when missing.
CString NavigatorString(UINT id);
