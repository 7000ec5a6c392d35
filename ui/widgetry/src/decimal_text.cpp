// Decimal readers of the filtered edits.
#include "decimal_text.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <string>

namespace widgetry {
namespace {
const char* skipBlanks(const char* p)
{
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
    return p;
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }
} // namespace

long long DecimalWide(const char* text)
{
    if (text == nullptr) return 0;
    const char* p = skipBlanks(text);
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    long long value = 0;
    for (; isDigit(*p); ++p) {
        value = value * 10 + (*p - '0');
        if (value > 1LL << 32) value = 1LL << 32;
    }
    return negative ? -value : value;
}

long DecimalLong(const char* text)
{
    const long long value = DecimalWide(text);
    if (value > LONG_MAX || value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return long(value);
}

double DecimalDouble(const char* text)
{
    if (text == nullptr) return 0;
    const char* p = skipBlanks(text);
    std::string number;
    if (*p == '-' || *p == '+') number += *p++;
    size_t digits = 0;
    for (; isDigit(*p); ++p, ++digits) number += *p;
    if (*p == '.') {
        number += *p++;
        for (; isDigit(*p); ++p, ++digits) number += *p;
    }
    if (digits == 0) return 0;
    if (*p == 'e' || *p == 'E') {
        std::string exponent(1, 'e');
        const char* q = p + 1;
        if (*q == '-' || *q == '+') exponent += *q++;
        if (isDigit(*q)) {
            for (; isDigit(*q); ++q) exponent += *q;
            number += exponent;
        }
    }
    return std::strtod(number.c_str(), nullptr);
}
} // namespace widgetry
