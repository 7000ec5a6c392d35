// The numeric range solver: range texts of catalogue values read into intervals, and the
// tests the assistants and numeric controls run on them.
#include "cnavi/config/numeric_range.h"

#include <charconv>
#include <cstring>
#include <string>

namespace cnavi {
namespace {

// The C locale's classes, whatever locale the process runs in.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isNumberChar(char c) { return isDigit(c) || c == '.' || c == ',' || c == 'e' || c == 'E' || c == '+' || c == '-'; }

const char* skipBlanks(const char* p) {
    while (isBlank(*p)) ++p;
    return p;
}

// The first of '<', '>', '=' from p on, or the text's end.
const char* findOperator(const char* p) {
    while (*p && *p != '<' && *p != '>' && *p != '=') ++p;
    return p;
}

// After an operator: a following '=' is skipped and makes that end included; the number
// after it is the end's value.
void readEnd(const char* afterOperator, int& included, double& value) {
    included = *afterOperator == '=';
    value = CatalogueNumber(afterOperator + included);
}

// A text that starts with a number: "n", "n < [name] [<[=] m]", "n > [name] [>[=] m]".
int parseNumberFirst(const char* p, Interval& out) {
    const double n = CatalogueNumber(p);
    const char* op = findOperator(p);
    Interval r;
    switch (*op) {
    case '\0':
        out = {1, n, 1, n};
        return 1;
    case '>': {
        r.high = n;
        r.highIncluded = op[1] == '=';
        const char* next = std::strchr(op + 1, '>');
        if (next) {
            readEnd(next + 1, r.lowIncluded, r.low);
        } else {
            r.lowIncluded = 0;
            r.low = kMissingLow;
        }
        break;
    }
    case '<': {
        r.low = n;
        r.lowIncluded = op[1] == '=';
        const char* next = std::strchr(op + 1, '<');
        if (next) {
            readEnd(next + 1, r.highIncluded, r.high);
        } else {
            r.highIncluded = 0;
            r.high = kMissingHigh;
        }
        break;
    }
    default:  // "5 = Sn" is not a range text
        return 0;
    }
    out = r;
    return 1;
}

// A text that starts with a name: "name < m", "name > m", "name = m" (with '=' after the
// comparison operators making that end included).
int parseNameFirst(const char* p, Interval& out) {
    const char* op = findOperator(p);
    Interval r;
    switch (*op) {
    case '<':
        readEnd(op + 1, r.highIncluded, r.high);
        r.lowIncluded = 0;
        r.low = kMissingLow;
        break;
    case '>':
        readEnd(op + 1, r.lowIncluded, r.low);
        r.highIncluded = 0;
        r.high = kMissingHigh;
        break;
    case '=':
        r.low = r.high = CatalogueNumber(op + 1);
        r.lowIncluded = r.highIncluded = 1;
        break;
    default:  // a name alone
        return 0;
    }
    out = r;
    return 1;
}

} // namespace

double CatalogueNumber(const char* text) {
    const char* p = skipBlanks(text);
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    const char* end = p;
    const char* comma = nullptr;
    while (isNumberChar(*end)) {
        if (*end == ',' && !comma) comma = end;
        ++end;
    }
    double value = 0;
    if (!comma) {
        std::from_chars(p, end, value, std::chars_format::general);
    } else {
        std::string copy(p, end);
        copy[size_t(comma - p)] = '.';
        std::from_chars(copy.data(), copy.data() + copy.size(), value, std::chars_format::general);
    }
    return negative ? -value : value;
}

int ParseRange(const char* text, Interval& out) {
    if (!text) return 0;
    const char* p = skipBlanks(text);
    if (isDigit(*p)) return parseNumberFirst(p, out);
    if (isLetter(*p)) return parseNameFirst(p, out);
    return 0;  // empty, blank, a sign, a point or an operator first
}

int RangesDisjoint(const Interval& a, const Interval& b) {
    if (a.high < b.low || b.high < a.low) return 1;
    if (a.high == b.low && (!a.highIncluded || !b.lowIncluded)) return 1;
    if (b.high == a.low && (!b.highIncluded || !a.lowIncluded)) return 1;
    return 0;
}

void SplitList(const char* text, std::vector<std::string>& words, const char* separators) {
    if (!text) return;
    const char* p = text + std::strspn(text, separators);
    while (*p) {
        const size_t length = std::strcspn(p, separators);
        words.emplace_back(p, length);
        p += length;
        p += std::strspn(p, separators);
    }
}

} // namespace cnavi
