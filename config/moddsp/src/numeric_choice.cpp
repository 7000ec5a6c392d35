// Numeric choices (see numeric_choice.h).
#include "numeric_choice.h"

#include <cstdint>
#include <cstring>

namespace moddsp {

bool readNumericChoice(LPCSTR text, NumericChoice& choice)
{
    if (!text) return false;
    // The separator is the first '.', else the first ','.
    const char* separator = std::strchr(text, '.');
    if (!separator) separator = std::strchr(text, ',');
    while (*text == ' ' || *text == '\t') ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    int64_t magnitude = 0;
    int decimals = 0;
    for (const char* p = text; *p; ++p) {
        if (p == separator) continue;
        if (*p < '0' || *p > '9') break;
        const bool decimal = separator && p > separator;
        if (decimal && decimals == 4) continue;
        magnitude = magnitude * 10 + (*p - '0');
        if (magnitude > int64_t(INT32_MAX) + 1) return false;
        decimals += decimal;
    }
    if (!negative && magnitude > INT32_MAX) return false;
    choice.value = LONG(negative ? -magnitude : magnitude);
    static const WORD scales[] = {1, 10, 100, 1000, 10000};
    choice.scale = scales[decimals];
    return true;
}

} // namespace moddsp
