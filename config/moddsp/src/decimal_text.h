// Reading the value texts of characteristics as numbers.
#pragma once

#include <windows.h>

namespace moddsp {

// Leading blanks and one sign, then decimal digits up to the first other character; 0 when
// no digit follows. The value wraps as two's complement past 32 bits. NULL reads 0.
LONG decimalValue(LPCSTR text);

} // namespace moddsp
