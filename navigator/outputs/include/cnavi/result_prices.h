// The navigator's prices: an unsigned number of hundredths of the currency unit with a price
// unit (how many pieces the price is for, at least 1). Every screen and file that shows a
// unit price or a line total computes it here, in double precision, so that the grid, the
// clipboard and the text export agree to the cent.
#pragma once

#include <afx.h>

namespace cnavi {

// Price per piece in currency units; a price unit below 1 counts as 1.
double UnitPrice(DWORD hundredths, long priceUnit);
// quantity x the unit price.
double LineTotal(long quantity, DWORD hundredths, long priceUnit);
// "%.2f" of a price.
CString FormatPrice(double value);
// The same digits into `out`, whose room is kept: a refill formats two prices a line.
void FormatPriceInto(double value, CString& out);

} // namespace cnavi
