// CString::Format: the printf rules of the Windows C library that the system's texts were
// written for. Integer sizes follow Windows (plain and 'l' are 32 bits, 'h' 16, 'I64' and
// 'll' 64), exponents are written with at least three digits ("1.5e+003"), exact ties
// round away from zero, and %n, which would let a format text write to memory, writes
// nothing.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "afx.h"

namespace {
struct FieldFormat {
    std::string flags;
    int width = -1;
    int precision = -1;
    enum Size { normal, shortInt, int64 } size = normal;
    char type = 0;
};

bool hasFlag(const FieldFormat& s, char f) { return s.flags.find(f) != std::string::npos; }

// Reads "%[flags][width][.precision][size]type" after the '%'; returns the char after it.
const char* parseField(const char* p, FieldFormat& field, va_list& args)
{
    while (*p != '\0' && strchr("-+0 #", *p) != NULL) field.flags += *p++;
    if (*p == '*') {
        field.width = va_arg(args, int);
        if (field.width < 0) {
            field.flags += '-';
            field.width = -field.width;
        }
        ++p;
    } else {
        while (*p >= '0' && *p <= '9') field.width = (field.width < 0 ? 0 : field.width) * 10 + (*p++ - '0');
    }
    if (*p == '.') {
        ++p;
        field.precision = 0;
        if (*p == '*') {
            field.precision = va_arg(args, int);
            ++p;
        } else {
            while (*p >= '0' && *p <= '9') field.precision = field.precision * 10 + (*p++ - '0');
        }
    }
    if (strncmp(p, "I64", 3) == 0) {
        field.size = FieldFormat::int64;
        p += 3;
    } else if (strncmp(p, "I32", 3) == 0) {
        p += 3;
    } else if (p[0] == 'l' && p[1] == 'l') {
        field.size = FieldFormat::int64;
        p += 2;
    } else if (*p == 'h') {
        field.size = FieldFormat::shortInt;
        ++p;
    } else if (*p == 'l' || *p == 'L' || *p == 'w' || *p == 'I') {
        ++p;
    }
    field.type = *p;
    return *p != '\0' ? p + 1 : p;
}

// Widens a two-digit exponent to three digits, as the Windows C library writes it.
void widenExponent(std::string& text)
{
    size_t e = text.find_first_of("eE");
    if (e == std::string::npos || e + 1 >= text.size()) return;
    size_t digits = e + 2;  // after the sign
    if (text.size() - digits == 2) text.insert(digits, "0");
}

// Pads a converted value to the field width, honouring '-' and '0'.
void pad(std::string& text, const FieldFormat& field, bool numeric)
{
    if (field.width < 0 || int(text.size()) >= field.width) return;
    size_t missing = size_t(field.width) - text.size();
    if (hasFlag(field, '-')) {
        text.append(missing, ' ');
    } else if (numeric && hasFlag(field, '0') && text.find_first_of("infa") == std::string::npos) {
        size_t at = (!text.empty() && strchr("+- ", text[0]) != NULL) ? 1 : 0;
        text.insert(at, missing, '0');
    } else {
        text.insert(0, missing, ' ');
    }
}

std::string formatInteger(const FieldFormat& field, va_list& args)
{
    std::string format = "%" + field.flags;
    if (field.width >= 0) format += std::to_string(field.width);
    if (field.precision >= 0) format += "." + std::to_string(field.precision);
    char type = field.type == 'i' ? 'd' : field.type;
    bool isSigned = type == 'd';
    long long value;
    if (field.size == FieldFormat::int64) {
        value = va_arg(args, long long);
    } else {
        int v = va_arg(args, int);
        if (field.size == FieldFormat::shortInt)
            value = isSigned ? (long long)(short)v : (long long)(unsigned short)v;
        else
            value = isSigned ? (long long)v : (long long)(unsigned)v;
    }
    format += "ll";
    format += type;
    char buffer[128];
    snprintf(buffer, sizeof buffer, format.c_str(), value);
    return buffer;
}

// Whether |value| lies exactly halfway between two numbers of `kept` digits after the
// point (a negative count keeps tens, hundreds, ...). A double is an odd multiple of 2^-k,
// whose decimal expansion ends with a 5 at exactly the k-th fractional digit; an integer
// is a tie when its remainder modulo 10^-kept is exactly half of it.
bool isDecimalTie(double magnitude, int kept)
{
    int exponent;
    const double fraction = std::frexp(magnitude, &exponent);
    uint64_t mantissa = uint64_t(std::ldexp(fraction, 53));
    if (mantissa == 0) return false;
    int lowestBit = exponent - 53;
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++lowestBit;
    }
    if (kept >= 0) return lowestBit < 0 && -lowestBit == kept + 1;
    // Five times a power of ten beyond 10^22 is no double's remainder: a multiple of
    // 5^23 needs more than 53 bits.
    if (lowestBit < 0 || -kept > 22) return false;
    const double unit = std::pow(10.0, -kept);
    return std::fmod(magnitude, unit) == unit / 2;
}

// The Windows C library rounds a value exactly halfway between two results away from
// zero (0.0625 with "%.3f" is 0.063), where ours rounds it to even. Such a value is moved
// one unit in the last place outwards, which decides the tie and no other digit.
double tiesAwayFromZero(double value, const FieldFormat& field)
{
    if (!std::isfinite(value) || value == 0) return value;
    const double magnitude = std::fabs(value);
    const char type = char(std::tolower(static_cast<unsigned char>(field.type)));
    int kept = field.precision < 0 ? 6 : std::min(field.precision, 300);  // as formatFloat prints
    if (type != 'f') {
        char exact[32];
        snprintf(exact, sizeof exact, "%.17e", magnitude);  // enough digits for the true exponent
        const int decimalExponent = std::atoi(std::strchr(exact, 'e') + 1);
        if (type == 'g') kept = (kept == 0 ? 1 : kept) - 1;
        kept -= decimalExponent;
    }
    if (!isDecimalTie(magnitude, kept)) return value;
    return std::nextafter(value, value > 0 ? HUGE_VAL : -HUGE_VAL);
}

std::string formatFloat(const FieldFormat& field, va_list& args)
{
    double value = tiesAwayFromZero(va_arg(args, double), field);
    std::string format = "%" + field.flags;
    format.erase(std::remove(format.begin(), format.end(), '-'), format.end());
    format.erase(std::remove(format.begin(), format.end(), '0'), format.end());
    if (field.precision >= 0) format += "." + std::to_string(field.precision > 300 ? 300 : field.precision);
    format += field.type;
    char buffer[512];
    snprintf(buffer, sizeof buffer, format.c_str(), value);
    std::string text(buffer);
    widenExponent(text);
    pad(text, field, true);
    return text;
}

std::string formatText(const FieldFormat& field, const char* s, int length)
{
    if (field.precision >= 0 && field.precision < length) length = field.precision;
    std::string text(s, size_t(length));
    pad(text, field, false);
    return text;
}
} // namespace

void CString::FormatV(LPCTSTR lpszFormat, va_list argList)
{
    va_list args;
    va_copy(args, argList);
    CString result;
    const char* p = lpszFormat != NULL ? lpszFormat : "";
    while (*p != '\0') {
        const char* percent = strchr(p, '%');
        if (percent == NULL) {
            result += p;
            break;
        }
        result.append(p, int(percent - p));
        FieldFormat field;
        p = parseField(percent + 1, field, args);
        std::string formatted;
        switch (field.type) {
        case 'd': case 'i': case 'u': case 'x': case 'X': case 'o':
            formatted = formatInteger(field, args);
            break;
        case 'e': case 'E': case 'f': case 'g': case 'G':
            formatted = formatFloat(field, args);
            break;
        case 'c': case 'C': {
            char c = char(va_arg(args, int));
            formatted = formatText(field, &c, 1);
            break;
        }
        case 's': case 'S': {
            const char* s = va_arg(args, const char*);
            if (s == NULL) s = "(null)";
            formatted = formatText(field, s, int(strnlen(s, size_t(INT_MAX))));
            break;
        }
        case 'p': {
            char buffer[32];
            snprintf(buffer, sizeof buffer, "%016llX", (unsigned long long)(uintptr_t)va_arg(args, void*));
            formatted = formatText(field, buffer, int(strlen(buffer)));
            break;
        }
        case 'n':
            (void)va_arg(args, void*);
            break;
        case '\0':
            break;
        default:  // "%%" and unknown conversions give the character itself
            formatted.assign(1, field.type);
            break;
        }
        result.append(formatted.data(), int(formatted.size()));
    }
    va_end(args);
    *this = std::move(result);
}

void AFX_CDECL CString::Format(LPCTSTR lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    FormatV(lpszFormat, args);
    va_end(args);
}
