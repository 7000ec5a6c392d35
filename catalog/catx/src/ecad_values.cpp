// Attribute values and attribute-line forms of the ECAD writer (see ecad_values.h).
#include "ecad_values.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>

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

// `value` in at least `width` characters, filled on the left with `fill`.
void appendPadded(std::string& out, long long value, int width, char fill)
{
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    if (end - digits < width) out.append(size_t(width - (end - digits)), fill);
    out.append(digits, size_t(end - digits));
}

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
    const int k = int(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
    long long before = magnitude, after = 0;
    if (k > lead) {
        before = 0;
        for (int i = 0; i < lead; ++i) before = before * 10 + (digits[i] - '0');
        for (int i = lead; i < lead + fraction; ++i) after = after * 10 + (i < k ? digits[i] - '0' : 0);
        exponent -= k - lead;
    }
    std::string text;
    if (negative) text += '-';
    appendPadded(text, before, lead, ' ');
    text += '.';
    appendPadded(text, after, fraction, '0');
    text += exponent < 0 ? "E+" : "E-";
    appendPadded(text, exponent < 0 ? -exponent : exponent, 2, '0');
    return CString(text.c_str());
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
    if (key.GetLength() != 5 || key[0] != 'M' || key[1] != 'M') return -1;
    for (int i = 2; i < 5; ++i)
        if (key[i] < '0' || key[i] > '9') return -1;
    return std::atoi(static_cast<LPCSTR>(key) + 2);
}

CString formatValue(std::string_view valueText, int decimals, WORD dataTypeNumber, int keyNumber)
{
    // Value texts are short: a copy ends where the parsers expect a NUL.
    const std::string ownText(valueText);
    const char* const chars = ownText.c_str();
    const Integer integer = integerOf(chars);
    long long magnitude = integer.magnitude;
    int exponent = 0;
    // The text as written when no number format applies: cut at the point when decimals
    // are taken from it.
    size_t textLength = ownText.size();
    if (decimals > 0) {
        const char* point = std::strchr(chars, '.');
        char digits[4] = {'0', '0', '0', '\0'};
        for (int i = 0; point && i < decimals && point[1 + i]; ++i) digits[i] = point[1 + i];
        digits[decimals] = '\0';
        for (int i = 0; i < decimals; ++i) magnitude *= 10;
        magnitude += integerOf(digits).magnitude;
        if (point) textLength = size_t(point - chars);
        exponent = decimals;
    }
    const long long scaled = integer.negative ? -magnitude : magnitude;

    bool date = false;
    // The floating value is divided as the exponent grows; it is read only for the keys
    // that write it.
    double divisor = 1.0;
    if (among(dataTypeNumber, {110, 113, 116, 119, 128, 190, 192, 194})) {
        divisor = 1000.0;
        exponent += 3;
    } else if (among(dataTypeNumber, {111, 114, 117, 120})) {
        divisor = 100.0;
        exponent += 2;
    } else if (dataTypeNumber == 168) {
        date = true;
    }

    if (inRange(keyNumber, 13, 26) || keyNumber == 45)
        return scaled == 0 ? CString("000.000E+00") : normalised(scaled < 0, magnitude, exponent, 99, 3, 3);
    if (keyNumber == 37)
        return scaled == 0 ? CString("0000000.00E+00") : normalised(scaled < 0, magnitude, exponent, 999999, 7, 2);
    if (among(keyNumber, {40, 41, 42, 46, 47, 48, 50, 51})) {
        if (scaled == 0) return CString("0.00");
        CString written;
        written.Format("%.2f", floatingOf(chars) / divisor);
        return written;
    }
    if (among(keyNumber, {29, 31, 52})) {
        std::string number;
        appendNumber(number, scaled);
        return CString(number.c_str());
    }
    if (date) {
        // A date YYYYMMDD is written with hyphens; any other length gives no text.
        if (textLength != 8) return CString();
        const std::string d(chars, 8);
        return CString((d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2)).c_str());
    }
    return CString(chars, int(textLength));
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
