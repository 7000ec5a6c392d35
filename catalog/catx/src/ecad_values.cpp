// Attribute values and attribute-line forms of the ECAD writer (see ecad_values.h).
#include "ecad_values.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace catx::ecad {

namespace {

// Digits beyond this magnitude are not taken: values stay far inside 64 bits.
constexpr long long kLargest = 100000000000000LL;

// Optional blanks and sign, then decimal digits up to the first other character.
struct Integer {
    bool negative = false;
    long long magnitude = 0;
};

Integer integerOf(const char* p)
{
    Integer value;
    while (*p == ' ' || *p == '\t') ++p;
    value.negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    for (; *p >= '0' && *p <= '9'; ++p)
        if (value.magnitude < kLargest) value.magnitude = value.magnitude * 10 + (*p - '0');
    return value;
}

// The text read as a decimal floating number in the C locale; 0 when it holds none.
double floatingOf(const char* p)
{
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '+') ++p;
    double value = 0;
    std::from_chars(p, p + std::strlen(p), value, std::chars_format::general);
    return value;
}

bool among(int value, std::initializer_list<int> set)
{
    for (int v : set)
        if (v == value) return true;
    return false;
}

bool inRange(int value, int first, int last) { return value >= first && value <= last; }

// "III.FFFE-XX": `lead` digits before the point (space-filled), `fraction` after it; the
// magnitude is raised to at least `minimum` first, one exponent step per factor of ten.
// A magnitude of more than `lead` digits keeps its first `lead` digits before the point
// and the next ones after it, and the exponent drops by the digits moved; an exponent
// below zero is written "E+".
CString normalised(bool negative, long long magnitude, int exponent, long long minimum, int lead, int fraction)
{
    while (magnitude < minimum) {
        magnitude *= 10;
        ++exponent;
    }
    char digits[24];
    const int k = std::snprintf(digits, sizeof digits, "%lld", magnitude);
    long long before = magnitude, after = 0;
    if (k > lead) {
        std::string tail(digits + lead, size_t(k - lead));
        tail.resize(size_t(fraction), '0');
        before = std::atoll(std::string(digits, size_t(lead)).c_str());
        after = std::atoll(tail.c_str());
        exponent -= k - lead;
    }
    CString text;
    text.Format("%s%*lld.%0*lldE%c%02d", negative ? "-" : "", lead, before, fraction, after, exponent < 0 ? '+' : '-',
                exponent < 0 ? -exponent : exponent);
    return text;
}

} // namespace

int decimalsOf(WORD format)
{
    if (among(format, {1, 6, 11, 17})) return 1;
    if (among(format, {2, 7, 12, 18})) return 2;
    if (among(format, {3, 8, 13, 19})) return 3;
    return 0;
}

int keyNumberOf(const CString& key)
{
    if (key.GetLength() != 5 || key.Left(2) != "MM") return -1;
    for (int i = 2; i < 5; ++i)
        if (key[i] < '0' || key[i] > '9') return -1;
    return std::atoi(static_cast<LPCSTR>(key) + 2);
}

CString formatValue(const CString& valueText, int decimals, WORD dataTypeNumber, int keyNumber)
{
    CString text = valueText;
    double floating = floatingOf(text);
    const Integer integer = integerOf(text);
    long long magnitude = integer.magnitude;
    int exponent = 0;
    if (decimals > 0) {
        const int point = text.Find('.');
        std::string digits = point < 0 ? std::string() : std::string(static_cast<LPCSTR>(text) + point + 1);
        digits.resize(size_t(decimals), '0');
        for (int i = 0; i < decimals; ++i) magnitude *= 10;
        magnitude += integerOf(digits.c_str()).magnitude;
        if (point >= 0) text = text.Left(point);
        exponent = decimals;
    }
    const long long scaled = integer.negative ? -magnitude : magnitude;

    if (among(dataTypeNumber, {110, 113, 116, 119, 128, 190, 192, 194})) {
        floating /= 1000.0;
        exponent += 3;
    } else if (among(dataTypeNumber, {111, 114, 117, 120})) {
        floating /= 100.0;
        exponent += 2;
    } else if (dataTypeNumber == 168) {
        // A date YYYYMMDD is written with hyphens; any other length gives no text.
        if (text.GetLength() == 8)
            text = text.Left(4) + "-" + text.Mid(4, 2) + "-" + text.Mid(6, 2);
        else
            text.Empty();
    }

    CString written;
    if (inRange(keyNumber, 13, 26) || keyNumber == 45)
        return scaled == 0 ? CString("000.000E+00") : normalised(scaled < 0, magnitude, exponent, 99, 3, 3);
    if (keyNumber == 37)
        return scaled == 0 ? CString("0000000.00E+00") : normalised(scaled < 0, magnitude, exponent, 999999, 7, 2);
    if (among(keyNumber, {40, 41, 42, 46, 47, 48, 50, 51})) {
        if (scaled == 0) return CString("0.00");
        written.Format("%.2f", floating);
        return written;
    }
    if (among(keyNumber, {29, 31, 52})) {
        written.Format("%lld", scaled);
        return written;
    }
    return text;
}

LineForm lineFormOf(int keyNumber)
{
    if (inRange(keyNumber, 13, 15)) return LineForm::RawNominal;
    if (keyNumber == 33) return LineForm::RawMinimum;
    if (inRange(keyNumber, 16, 26) || among(keyNumber, {29, 31, 32, 37, 40, 41, 42, 45, 46, 47, 48, 50, 51, 52}))
        return LineForm::Raw;
    return LineForm::Counted;
}

} // namespace catx::ecad
