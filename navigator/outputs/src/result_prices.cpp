// Unit prices and line totals of the navigator's price lists.
#include "cnavi/result_prices.h"

#include <charconv>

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

void FormatPriceInto(double value, CString& out)
{
    // The same digits as "%.2f" (correctly rounded), made without the formatted-output
    // machinery: the result grid formats two prices a line at every refill.
    char digits[400];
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
