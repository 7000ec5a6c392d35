// Numbers in texts: reading decimal numbers (and nothing else: no "inf", "nan" or
// hexadecimal forms), printing fixed decimals with ties away from zero, the picture
// formatting of TBFFormatNumber, and the default type of an accepted edit.
#include "tbx_internal.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tbx {

size_t decimalNumberLength(const char* text) {
    if (!text) return 0;
    const char* p = text;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v') ++p;
    if (*p == '+' || *p == '-') ++p;
    size_t digits = 0;
    while (isdigit(static_cast<unsigned char>(*p))) ++p, ++digits;
    if (*p == '.') {
        ++p;
        while (isdigit(static_cast<unsigned char>(*p))) ++p, ++digits;
    }
    if (!digits) return 0;
    if (*p == 'e' || *p == 'E') {
        const char* q = p + 1;
        if (*q == '+' || *q == '-') ++q;
        if (isdigit(static_cast<unsigned char>(*q))) {
            while (isdigit(static_cast<unsigned char>(*q))) ++q;
            p = q;
        }
    }
    return size_t(p - text);
}

double decimalValue(const char* text) {
    const size_t length = decimalNumberLength(text);
    if (!length) return 0;
    std::string number(text, length);
    return strtod(number.c_str(), nullptr);
}

int32_t integerValue(const char* text) {
    if (!text) return 0;
    const char* p = text;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v') ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    int64_t value = 0;
    for (; isdigit(static_cast<unsigned char>(*p)); ++p) {
        value = value * 10 + (*p - '0');
        if (value > int64_t(INT32_MAX) + 1) value = int64_t(INT32_MAX) + 1;
    }
    if (negative) value = -value;
    return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

std::string fixedDecimal(double value, int decimals) {
    if (!std::isfinite(value)) return std::string();
    decimals = std::clamp(decimals, 0, 40);
    // The exact digits far enough past the last kept one to see whether the rest is a tie.
    const int extra = 30;
    char printed[400];  // 309 integer digits, the point and at most 70 decimals
    snprintf(printed, sizeof printed, "%.*f", decimals + extra, std::fabs(value));
    const std::string digits(printed);
    const size_t point = digits.find('.');
    std::string kept = digits.substr(0, point + (decimals ? size_t(decimals) + 1 : 0));
    const char next = digits[point + 1 + size_t(decimals)];
    if (next >= '5') {
        // Round the kept digits up, away from zero.
        int i = int(kept.size()) - 1;
        for (; i >= 0; --i) {
            if (kept[size_t(i)] == '.') continue;
            if (kept[size_t(i)] == '9') kept[size_t(i)] = '0';
            else {
                ++kept[size_t(i)];
                break;
            }
        }
        if (i < 0) kept.insert(kept.begin(), '1');
    }
    bool zero = true;
    for (char c : kept) zero = zero && (c == '0' || c == '.');
    return (std::signbit(value) && !zero ? "-" : "") + kept;
}

std::string TBFFormatNumber(const char* picture, double number) {
    if (!picture || !std::isfinite(number)) return std::string();
    std::string out(picture);
    const size_t point = out.find('.');
    int intPlaces = 0, decPlaces = 0;
    for (size_t i = 0; i < out.size(); ++i)
        if (out[i] == '#' || out[i] == '9') (point == std::string::npos || i < point ? intPlaces : decPlaces)++;
    const bool negative = number < 0;
    std::string digits = fixedDecimal(std::fabs(number), decPlaces);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const size_t places = size_t(intPlaces + decPlaces);
    if (digits.size() > places) digits.erase(0, digits.size() - places);
    digits.insert(0, places - digits.size(), '0');
    auto sign = [&](char& c) {
        if (c == '+') c = negative ? '-' : '+';
        else if (c == '-') c = negative ? '-' : ' ';
    };
    // Integer places, left to right; a sign after the last digit place (a trailing sign of
    // a picture without decimals) is still a sign.
    size_t next = 0;
    bool leading = true;
    const size_t intEnd = point == std::string::npos ? out.size() : point;
    for (size_t i = 0; i < intEnd; ++i) {
        char& c = out[i];
        if ((c == '9' || c == '#') && next < size_t(intPlaces)) {
            const char d = digits[next++];
            if (c == '9' || d != '0') leading = false;
            c = (c == '#' && leading && d == '0') ? ' ' : d;
        } else {
            sign(c);
        }
    }
    // Decimal places, right to left.
    size_t back = places;
    bool trailing = true;
    for (size_t i = out.size(); i-- > intEnd && back > size_t(intPlaces);) {
        char& c = out[i];
        if (c == '9' || c == '#') {
            const char d = digits[--back];
            if (c == '9' || d != '0') trailing = false;
            c = (c == '#' && trailing && d == '0') ? ' ' : d;
        } else if (i != point) {
            sign(c);
        }
    }
    // A sign followed by a blank moves next to the first shown character.
    for (size_t i = 0; i + 1 < out.size(); ++i)
        if ((out[i] == '+' || out[i] == '-') && out[i + 1] == ' ') std::swap(out[i], out[i + 1]);
    return out;
}

LONG detectValueType(const char* text) {
    auto answer = [](int type) { return LONG(MAKELONG(TBF_OK, type)); };
    if (!text || !*text) return answer(TBFT_TEXT);
    const size_t length = decimalNumberLength(text);
    if (!length || text[length] != 0) return answer(TBFT_TEXT);
    errno = 0;
    const double value = decimalValue(text);
    if (!std::isfinite(value) || (errno == ERANGE && std::fabs(value) > 1)) return answer(TBFT_TEXT);
    double integral;
    const double fraction = std::modf(value, &integral);
    if (fraction == 0 && integral >= INT32_MIN && integral <= INT32_MAX) {
        if (integral >= -128 && integral <= 127) return answer(TBFT_CHAR);
        if (integral >= -32768 && integral <= 32767) return answer(TBFT_SHORT);
        return answer(TBFT_LONG);
    }
    return answer(double(float(value)) == value ? TBFT_FLOAT : TBFT_DOUBLE);
}

} // namespace tbx
