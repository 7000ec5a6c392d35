// Numbers of a date: the year in full or in two digits, zero-padded fields.
#include "clockfmt_internal.h"


namespace clockfmt {

long long fullYear(const tm& time) { return 1900LL + time.tm_year; }

int twoDigitYear(const tm& time) { return static_cast<int>((fullYear(time) % 100 + 100) % 100); }

void appendNumber(std::string& text, long long value, int width) {
    // Digits of the magnitude, lowest first; unsigned, so the lowest value has one too.
    unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) {
        text += '-';
        --width;
    }
    for (int pad = count; pad < width; ++pad) {
        text += '0';
    }
    while (count > 0) {
        text += digits[--count];
    }
}

} // namespace clockfmt
