// The totals of the navigator window's status bar: the number of items of the result list
// and their price, with the labour and the currency texts of the settings file.
#pragma once

#include <afxwin.h>

class CListResult;

namespace cnavi {

struct ResultTotals {
    double price = 0.0;           // in currency units
    long long labour = 0;         // the sum of quantity x labour value
    unsigned long long count = 0; // the sum of the quantities
};

// Sums every reference line of every result. A price unit of 0 counts as 1.
ResultTotals SumResults(const CListResult& results);

// The price with the labour added: labourOn x labourPrice x labour / 100.
double PriceWithLabour(const ResultTotals& totals, int labourOn, double labourPrice);

// The count pane's text (string 1019 as a format with the count).
CString FormatCountText(unsigned long long count);

// The price pane's text by PARAM/DEVISE, PARAM/EURO with EURO/CHANGE and EURO/DEVISE, or
// PARAM/REVERSAL_DEVISE. A rate of 0 converts to 0.
CString FormatPriceText(double total, LPCSTR settingsFile);

} // namespace cnavi
