// Numbers of a date: the year in full or in two digits, zero-padded fields.
#include "clockfmt_internal.h"

#include <cstdio>

namespace clockfmt {

long long fullYear(const tm& time) { return 1900LL + time.tm_year; }

int twoDigitYear(const tm& time) { return static_cast<int>((fullYear(time) % 100 + 100) % 100); }

std::string number(long long value, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*lld", width, value);
    return text;
}

} // namespace clockfmt
