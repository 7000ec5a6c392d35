// Value texts read as numbers (see decimal_text.h).
#include "decimal_text.h"

namespace moddsp {

LONG decimalValue(LPCSTR text)
{
    if (!text) return 0;
    while (*text == ' ' || *text == '\t') ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    DWORD value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) value = value * 10 + DWORD(*text - '0');
    return LONG(negative ? 0u - value : value);
}

} // namespace moddsp
