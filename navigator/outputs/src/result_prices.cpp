// Unit prices and line totals of the navigator's price lists.
#include "cnavi/result_prices.h"

#include <cstdio>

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

CString FormatPrice(double value)
{
    CString text;
    text.Format("%.2f", value);
    return text;
}

} // namespace cnavi
