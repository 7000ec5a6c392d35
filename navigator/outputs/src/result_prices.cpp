// Unit prices and line totals of the navigator's price lists.
#include "cnavi/result_prices.h"

#include <charconv>
#include <cmath>

namespace cnavi {

double UnitPrice(DWORD hundredths, long priceUnit)
{
    const long unit = priceUnit < 1 ? 1 : priceUnit;
    return double(hundredths) / 100.0 / double(unit);
}

double LineTotal(long quantity, DWORD hundredths, long priceUnit)
{
    return double(quantity) * UnitPrice(hundredths, priceUnit);
}

namespace {

// "%.2f" of a value below a billion whose hundredths are not within 1e-4 of a half:
// the product by 100 is then off the exact one by less than that, so rounding it to the
// nearest integer gives the same hundredths as rounding the exact value. False for the
// values it leaves to the general conversion.
bool formatHundredths(double value, char* out, char*& end)
{
    if (!(std::fabs(value) < 1e9)) return false;  // also NaN
    const double scaled = std::fabs(value) * 100.0;
    const double fraction = scaled - std::floor(scaled);
    if (std::fabs(fraction - 0.5) < 1e-4) return false;
    unsigned long long hundredths = static_cast<unsigned long long>(std::floor(scaled + 0.5));
    char reversed[24];
    int length = 0;
    do {
        reversed[length++] = char('0' + hundredths % 10);
        hundredths /= 10;
        if (length == 2) reversed[length++] = '.';
    } while (hundredths > 0 || length < 4);
    char* p = out;
    if (std::signbit(value)) *p++ = '-';
    while (length > 0) *p++ = reversed[--length];
    end = p;
    return true;
}

} // namespace

void FormatPriceInto(double value, CString& out)
{
    // The same digits as "%.2f" (correctly rounded), made without the formatted-output
    // machinery: the result grid formats two prices a line at every refill.
    char digits[400];
    char* end = nullptr;
    if (formatHundredths(value, digits, end)) {
        *end = '\0';
        out = digits;
        return;
    }
    const auto written = std::to_chars(digits, digits + sizeof digits - 1, value, std::chars_format::fixed, 2);
    if (written.ec != std::errc()) {
        out.Empty();
        return;
    }
    *written.ptr = '\0';
    out = digits;
}

CString FormatPrice(double value)
{
    CString text;
    FormatPriceInto(value, text);
    return text;
}

} // namespace cnavi
