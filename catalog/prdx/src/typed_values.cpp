// Typed data values. Numbers are read as the C library's strtoul/strtol read them
// (leading blanks, a sign, digits, the whole text used; an empty text is 0), so that
// catalogues written before keep their meaning.
#include "typed_values.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace prdx {
namespace {

enum class Kind { none, unsigned16, signed16, unsigned32, signed32, float32, float64, date, boolean, text,
                  unsignedDecimal, signedDecimal };

struct KindOf {
    Kind kind;
    int param;  // decimals, fraction digits or text words
};

KindOf kindOf(int code)
{
    if (code >= 0 && code <= 3) return {Kind::unsigned16, code};
    if (code >= 5 && code <= 8) return {Kind::signed16, code - 5};
    if (code >= 10 && code <= 13) return {Kind::unsigned32, code - 10};
    if (code >= 15 && code <= 18) return {Kind::signed32, code - 15};
    if (code == 20) return {Kind::float32, 0};
    if (code == 21) return {Kind::float64, 0};
    if (code == 25) return {Kind::date, 0};
    if (code == 26) return {Kind::boolean, 0};
    if (code >= 30 && code <= 45) return {Kind::text, code - 29};
    if (code >= 50 && code <= 52) return {Kind::unsignedDecimal, code - 49};
    if (code >= 53 && code <= 55) return {Kind::signedDecimal, code - 52};
    return {Kind::none, 0};
}

// Leading blanks, an optional sign and decimal digits, as strtoul/strtol take them: no
// digit at all leaves nothing read, which uses the whole text only when it is empty.
bool readInteger(const std::string& text, bool& negative, uint64_t& magnitude, bool& overflow)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const size_t digits = i;
    magnitude = 0;
    overflow = false;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        magnitude = magnitude * 10 + uint64_t(text[i] - '0');
        if (magnitude > 0xFFFFFFFFull * 4) overflow = true, magnitude = 0xFFFFFFFFull * 4;
    }
    if (i == digits) {
        negative = false;
        return text.empty();
    }
    return i == text.size();
}

// A 32-bit unsigned reading: beyond the range it is 4294967295, a minus sign negates.
bool readUnsigned(const std::string& text, uint32_t& value)
{
    bool negative, overflow;
    uint64_t magnitude;
    if (!readInteger(text, negative, magnitude, overflow)) return false;
    if (overflow || magnitude > 0xFFFFFFFFull) value = 0xFFFFFFFFu;
    else value = negative ? uint32_t(0 - uint32_t(magnitude)) : uint32_t(magnitude);
    return true;
}

// A 32-bit signed reading: beyond the range it sticks at the nearer end.
bool readSigned(const std::string& text, int32_t& value)
{
    bool negative, overflow;
    uint64_t magnitude;
    if (!readInteger(text, negative, magnitude, overflow)) return false;
    if (negative) value = overflow || magnitude > 0x80000000ull ? INT32_MIN : int32_t(-int64_t(magnitude));
    else value = overflow || magnitude > 0x7FFFFFFFull ? INT32_MAX : int32_t(magnitude);
    return true;
}

// The text with exactly `decimals` decimals and no separator: "12,5" with 2 is "1250".
std::string fixedPointDigits(const std::string& text, int decimals)
{
    const size_t separator = text.find_first_of(",.");
    if (separator == std::string::npos) return text + std::string(size_t(decimals), '0');
    std::string fraction = text.substr(separator + 1);
    if (int(fraction.size()) > decimals) fraction.resize(size_t(decimals));
    while (int(fraction.size()) < decimals) fraction += '0';
    return text.substr(0, separator) + fraction;
}

void setWords(CWordArray& words, std::initializer_list<uint32_t> values)
{
    words.RemoveAll();
    for (uint32_t v : values) words.Add(WORD(v));
}

bool parseFixedPoint(Kind kind, int decimals, const std::string& text, CWordArray& words)
{
    const std::string digits = fixedPointDigits(text, decimals);
    if (kind == Kind::unsigned16 || kind == Kind::unsigned32) {
        uint32_t value;
        if (!readUnsigned(digits, value)) return false;
        if (kind == Kind::unsigned16 ? value > 65535 : value == 0xFFFFFFFFu) return false;
        if (kind == Kind::unsigned16) setWords(words, {value});
        else setWords(words, {value & 0xFFFF, value >> 16});
        return true;
    }
    int32_t value;
    if (!readSigned(digits, value)) return false;
    if (kind == Kind::signed16 ? (value < -32768 || value > 32767) : (value == INT32_MAX || value == INT32_MIN))
        return false;
    const uint32_t bits = uint32_t(value);
    if (kind == Kind::signed16) setWords(words, {bits & 0xFFFF});
    else setWords(words, {bits & 0xFFFF, bits >> 16});
    return true;
}

// A decimal floating-point text (no hexadecimal forms, infinities or NaNs), all of it.
bool readFloat(const std::string& text, double& value)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    const size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t mantissa = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++mantissa;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++mantissa;
    }
    if (mantissa == 0) {
        value = 0;
        return text.empty();
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const size_t exponentDigits = j;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        if (j > exponentDigits) i = j;
    }
    if (i != text.size()) return false;
    value = std::strtod(text.c_str() + start, nullptr);
    return !std::isinf(value);
}

bool parseFloat(Kind kind, const std::string& text, CWordArray& words)
{
    double value;
    if (!readFloat(text, value)) return false;
    if (kind == Kind::float32) {
        if (std::fabs(value) > 3.4028234663852886e+38) return false;
        const float single = float(value);
        uint32_t bits;
        std::memcpy(&bits, &single, sizeof bits);
        setWords(words, {bits & 0xFFFF, bits >> 16});
        return true;
    }
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    setWords(words, {uint32_t(bits & 0xFFFF), uint32_t(bits >> 16 & 0xFFFF), uint32_t(bits >> 32 & 0xFFFF),
                     uint32_t(bits >> 48)});
    return true;
}

bool twoDigits(std::string part, int& value)
{
    if (part.size() > 2) return false;
    while (part.size() < 2) part.insert(part.begin(), '0');
    if (!std::isdigit(static_cast<unsigned char>(part[0])) || !std::isdigit(static_cast<unsigned char>(part[1])))
        return false;
    value = (part[0] - '0') * 10 + (part[1] - '0');
    return true;
}

bool parseDate(const std::string& text, CWordArray& words)
{
    const size_t first = text.find_first_of("/-_ ");
    if (first == std::string::npos) return false;
    const size_t second = text.find(text[first], first + 1);
    if (second == std::string::npos) return false;
    int day, month;
    if (!twoDigits(text.substr(0, first), day) || !twoDigits(text.substr(first + 1, second - first - 1), month))
        return false;
    std::string year = text.substr(second + 1);
    if (year.size() == 2) year = "19" + year;
    if (year.size() != 4) return false;
    for (char c : year)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    const int yearValue = std::atoi(year.c_str());
    if (day < 1 || day > 31 || month < 1 || month > 12) return false;
    if (day == 31 && (month == 2 || month == 4 || month == 6 || month == 9 || month == 11)) return false;
    if (month == 2 && day >= 30) return false;
    if (month == 2 && day == 29 && yearValue % 4 != 0) return false;
    setWords(words, {uint32_t(day + month * 256), uint32_t(yearValue)});
    return true;
}

bool parseText(int wordCount, const std::string& text, CWordArray& words)
{
    if (int(text.size()) > 2 * wordCount) return false;
    words.RemoveAll();
    for (int i = 0; i < wordCount; ++i) {
        const size_t low = size_t(2 * i), high = low + 1;
        const uint8_t lowByte = low < text.size() ? uint8_t(text[low]) : 0;
        const uint8_t highByte = high < text.size() ? uint8_t(text[high]) : 0;
        words.Add(WORD(lowByte | highByte << 8));
    }
    return true;
}

bool parseDecimal(Kind kind, int fractionDigits, const std::string& text, CWordArray& words)
{
    const size_t separator = text.find_first_of(",.");
    const std::string integerPart = text.substr(0, separator);
    std::string fraction = separator == std::string::npos ? std::string() : text.substr(separator + 1);
    if (int(fraction.size()) > fractionDigits) fraction.resize(size_t(fractionDigits));
    while (int(fraction.size()) < fractionDigits) fraction += '0';
    uint32_t integerBits;
    if (kind == Kind::signedDecimal) {
        int32_t value;
        if (!readSigned(integerPart, value)) return false;
        integerBits = uint32_t(value);
    } else if (!readUnsigned(integerPart, integerBits) || integerBits == 0xFFFFFFFFu) {
        return false;
    }
    // The fraction lives in one word: a signed fraction such as "-5" does not fit it.
    uint32_t fractionValue;
    if (!readUnsigned(fraction, fractionValue) || fractionValue > 0xFFFF) return false;
    setWords(words, {integerBits & 0xFFFF, integerBits >> 16, fractionValue});
    return true;
}

CString withPoint(const char* digits, int decimals)
{
    std::string text = digits;
    if (decimals > 0) text.insert(text.size() - size_t(decimals), 1, '.');
    return CString(text.c_str());
}

// Significant-digit form: fixed notation while the exponent allows it, else one digit,
// the fraction and a three-digit exponent; trailing fraction zeros go, the point stays.
CString formatFloat(double value, int digits)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    const char* e = std::strchr(buffer, 'e');
    const int exponent = e != nullptr ? std::atoi(e + 1) + 1 : 1;
    std::string text;
    if (value != 0 && exponent >= 0 && exponent <= digits) {
        std::snprintf(buffer, sizeof buffer, "%.*f", digits - exponent, value);
        text = buffer;
        if (text.find('.') == std::string::npos) text += '.';
        while (text.back() == '0') text.pop_back();
    } else if (value == 0) {
        text = "0.";
    } else {
        std::string mantissa(buffer, size_t(e - buffer));
        if (mantissa.find('.') == std::string::npos) mantissa += '.';
        while (mantissa.back() == '0') mantissa.pop_back();
        const int power = exponent - 1;
        std::snprintf(buffer, sizeof buffer, "e%c%03d", power < 0 ? '-' : '+', power < 0 ? -power : power);
        text = mantissa + buffer;
    }
    return CString(text.c_str());
}

} // namespace

int valueKindWords(int code)
{
    const KindOf k = kindOf(code);
    switch (k.kind) {
    case Kind::none: return 0;
    case Kind::unsigned16: case Kind::signed16: case Kind::boolean: return 1;
    case Kind::unsigned32: case Kind::signed32: case Kind::float32: case Kind::date: return 2;
    case Kind::float64: return 4;
    case Kind::text: return k.param;
    case Kind::unsignedDecimal: case Kind::signedDecimal: return 3;
    }
    return 0;
}

bool parseValue(int code, const char* text, CWordArray& words)
{
    const std::string value = text != nullptr ? text : "";
    const KindOf k = kindOf(code);
    switch (k.kind) {
    case Kind::none: return false;
    case Kind::unsigned16: case Kind::signed16: case Kind::unsigned32: case Kind::signed32:
        return parseFixedPoint(k.kind, k.param, value, words);
    case Kind::float32: case Kind::float64: return parseFloat(k.kind, value, words);
    case Kind::date: return parseDate(value, words);
    case Kind::boolean:
        if (value == "vrai" || value == "v" || value == "1") return setWords(words, {1}), true;
        if (value == "faux" || value == "f" || value == "0") return setWords(words, {0}), true;
        return false;
    case Kind::text: return parseText(k.param, value, words);
    case Kind::unsignedDecimal: case Kind::signedDecimal: return parseDecimal(k.kind, k.param, value, words);
    }
    return false;
}

CString formatValue(int code, const CWordArray& given)
{
    const KindOf k = kindOf(code);
    WORD w[16] = {};  // the longest kind, a 32-byte text, fills a whole group
    for (int i = 0; i < int(given.GetSize()) && i < 16; ++i) w[i] = given[i];
    const uint32_t low32 = uint32_t(w[0]) | uint32_t(w[1]) << 16;
    // Decimals and fraction digits are 0 to 3, so the widths stay small.
    const int width = (k.param & 3) + 1;
    char buffer[64];
    switch (k.kind) {
    case Kind::none: return CString();
    case Kind::unsigned16:
        std::snprintf(buffer, sizeof buffer, "%0*u", width, unsigned(w[0]));
        return withPoint(buffer, k.param);
    case Kind::signed16:
        std::snprintf(buffer, sizeof buffer, "%0*d", width, int(int16_t(w[0])));
        return withPoint(buffer, k.param);
    case Kind::unsigned32:
        std::snprintf(buffer, sizeof buffer, "%0*u", width, unsigned(low32));
        return withPoint(buffer, k.param);
    case Kind::signed32:
        std::snprintf(buffer, sizeof buffer, "%0*d", width, int(int32_t(low32)));
        return withPoint(buffer, k.param);
    case Kind::float32: {
        float single;
        std::memcpy(&single, &low32, sizeof single);
        return formatFloat(single, 7);
    }
    case Kind::float64: {
        const uint64_t bits = uint64_t(low32) | uint64_t(w[2]) << 32 | uint64_t(w[3]) << 48;
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return formatFloat(value, 15);
    }
    case Kind::date:
        std::snprintf(buffer, sizeof buffer, "%02u/%02u/%04u", unsigned(w[0] & 0xFF), unsigned(w[0] >> 8),
                      unsigned(w[1]));
        return CString(buffer);
    case Kind::boolean: return CString(w[0] != 0 ? "vrai" : "faux");
    case Kind::text: {
        std::string text;
        for (int i = 0; i < 2 * k.param; ++i) {
            const char c = char(i % 2 == 0 ? w[i / 2] & 0xFF : w[i / 2] >> 8);
            if (c == 0) break;
            text += c;
        }
        return CString(text.c_str());
    }
    case Kind::unsignedDecimal:
        std::snprintf(buffer, sizeof buffer, "%u,%0*u", unsigned(low32), width - 1, unsigned(w[2]));
        return CString(buffer);
    case Kind::signedDecimal:
        std::snprintf(buffer, sizeof buffer, "%d,%0*u", int(int32_t(low32)), width - 1, unsigned(w[2]));
        return CString(buffer);
    }
    return CString();
}

} // namespace prdx
