// A numeric choice written as a decimal text ("12.5", "3,25", "-7"): its digits without the
// separator as one integer, and 10 to the power of the decimals kept as its scale.
#pragma once

#include <windows.h>

namespace moddsp {

struct NumericChoice {
    WORD scale = 1;
    LONG value = 0;
};

// At most four decimals are kept (further ones are dropped), so the scale fits 16 bits; a
// value beyond the signed 32-bit range gives false.
bool readNumericChoice(LPCSTR text, NumericChoice& choice);

} // namespace moddsp
