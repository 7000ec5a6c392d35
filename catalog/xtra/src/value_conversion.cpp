// Cutting values to their length and converting money and time values of exchange files
// into the catalogue's forms: money as units, a point and two decimals, time as a count of
// hundredths of an hour. Numbers are read in the C locale's way: leading blanks, an
// optional sign, digits.
#include <cstdio>
#include <cstring>

#include "value_conversion.h"
#include "xtra/add_catalogue.h"
#include "xtra/format_field.h"

namespace {

constexpr long long int32Max = 0x7FFFFFFFLL;

// The leading number of `text`; `p` is left after its digits. Values are held within 32 bits.
struct Number {
    bool negative = false;
    long long magnitude = 0;
    long long value() const { return negative ? -magnitude : magnitude; }
};

Number readNumber(const char*& p)
{
    Number n;
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '-' || *p == '+') n.negative = *p++ == '-';
    while (*p >= '0' && *p <= '9') n.magnitude = std::min(n.magnitude * 10 + (*p++ - '0'), int32Max);
    return n;
}

// Hundredths from the (at most two) characters after the separator: one digit is tenths.
long long fractionAfter(const char* p, char separator)
{
    p = std::strchr(p, separator);
    if (p == nullptr) return 0;
    ++p;
    if (!(p[0] >= '0' && p[0] <= '9')) return 0;
    if (!(p[1] >= '0' && p[1] <= '9')) return (p[0] - '0') * 10;
    return (p[0] - '0') * 10 + (p[1] - '0');
}

CString money(bool negative, long long units, long long hundredths)
{
    CString text;
    text.Format("%s%lld.%02lld", negative && (units != 0 || hundredths != 0) ? "-" : "", units, hundredths);
    return text;
}

CString convertMoneyText(const char* text, WORD subFormat)
{
    const char* p = text;
    const Number n = readNumber(p);
    switch (subFormat) {
    case 0: return money(n.negative, n.magnitude / 100, n.magnitude % 100);
    case 1: return money(n.negative, n.magnitude, fractionAfter(text, '.'));
    case 2: return money(n.negative, n.magnitude, fractionAfter(text, ','));
    case 3: return money(n.negative, n.magnitude, 0);
    default: return "0";
    }
}

CString convertTimeText(const char* text, WORD subFormat)
{
    const char* p = text;
    const Number n = readNumber(p);
    long long hundredths = 0;
    switch (subFormat) {
    case 0: hundredths = n.magnitude; break;
    case 1: hundredths = n.magnitude * 100 + fractionAfter(text, '.'); break;
    case 2: hundredths = n.magnitude * 100 + fractionAfter(text, ','); break;
    case 3: hundredths = n.magnitude * 100; break;
    default: return "0";
    }
    hundredths = std::min(hundredths, int32Max);
    CString result;
    result.Format("%lld", n.negative ? -hundredths : hundredths);
    return result;
}

} // namespace

CString xtra::moneyInHundredths(const char* stored)
{
    const char* p = stored != nullptr ? stored : "";
    const Number n = readNumber(p);
    const long long hundredths = std::min(n.magnitude * 100 + fractionAfter(p, '.'), int32Max);
    CString text;
    text.Format("%lld", n.negative ? -hundredths : hundredths);
    return text;
}

int CAddCatalogue::TrimValue(char* text, int n)
{
    if (text == nullptr) return 0;
    int k = std::min<int>(n < 0 ? 0 : n, int(std::strlen(text)));
    while (k > 0 && (text[k - 1] == ' ' || text[k - 1] == 0)) --k;
    text[k] = 0;
    return k;
}

CString CAddCatalogue::TrimmedValue(const CString& text, int n)
{
    CString copy = text;
    char* buffer = copy.GetBuffer(copy.GetLength());
    const int length = TrimValue(buffer, n);
    copy.ReleaseBuffer(length);
    return copy;
}

BOOL CAddCatalogue::ConvertFieldValue(CFormatField& field, const char* text)
{
    const char* value = text != nullptr ? text : "";
    switch (field.m_nConversion) {
    case xtra::convertMoney: field.m_strValue = convertMoneyText(value, field.m_nSubFormat); break;
    case xtra::convertTime: field.m_strValue = convertTimeText(value, field.m_nSubFormat); break;
    default: field.m_strValue = value; break;
    }
    return TRUE;
}

WORD CAddCatalogue::GetDataTypeWidth(WORD type)
{
    if (type <= 3) return 5;
    if ((type >= 5 && type <= 8) || type == 25) return 6;
    if ((type >= 15 && type <= 18) || type == 21) return 11;
    if (type == 26) return 1;
    if (type >= 30 && type <= 45) return WORD(2 * (type - 29));
    return 10;
}
