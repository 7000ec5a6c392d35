// Numbers of a date: the year in full or in two digits, zero-padded fields.
#include "clockfmt_internal.h"

#include <algorithm>

namespace clockfmt {

long long fullYear(const tm& time) { return 1900LL + time.tm_year; }

int twoDigitYear(const tm& time) { return static_cast<int>((fullYear(time) % 100 + 100) % 100); }

void appendNumber(std::string& text, long long value, int width) {
    // Written from the right end of a buffer and appended at once. The magnitude is
    // unsigned, so the lowest value has one too; widths beyond the buffer are cut to it.
    unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    char digits[48];
    char* const end = digits + sizeof digits;
    char* first = end;
    do {
        *--first = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    const int padWidth = std::min(value < 0 ? width - 1 : width, static_cast<int>(sizeof digits) - 1);
    while (end - first < padWidth) {
        *--first = '0';
    }
    if (value < 0) {
        *--first = '-';
    }
    text.append(first, end);
}

} // namespace clockfmt
