// Money values between the catalogue's form (units, a point, hundredths) and the
// exchange files' standard form (a whole number of hundredths).
#pragma once

#include <afx.h>

namespace xtra {

// "12.34" gives "1234", "7.5" gives "750", "-1.5" gives "-150"; a text without digits "0".
CString moneyInHundredths(const char* stored);

} // namespace xtra
