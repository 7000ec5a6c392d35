// The status bar's totals.
#include "cnavi/status_totals.h"

#include "cnavi/list_result.h"
#include "cnavi/nav_utils.h"
#include "cnavi/program_start.h"
#include "navres_mainwnd_ids.h"

#include <climits>

namespace cnavi {

ResultTotals SumResults(const CListResult& results)
{
    ResultTotals totals;
    for (int i = 0; i < results.GetCount(); ++i) {
        const CResult* result = results.GetAt(i);
        if (result == nullptr) continue;
        CDWordArray quantities;
        CStringArray references, texts;
        result->GetReferences(quantities, references, texts, FALSE);
        for (int j = 0; j < references.GetSize(); ++j) {
            const unsigned long quantity = j < quantities.GetSize() ? quantities[j] : 0;
            LONG price = 0;
            WORD labour = 0, unit = 1;
            result->GetRefValues(j, price, labour, unit);
            // A unit of 0 would divide by zero: the price stands for one piece.
            const double perUnit = double(price) / 100.0 / double(unit != 0 ? unit : 1);
            totals.price += double(quantity) * perUnit;
            totals.labour += static_cast<long long>(quantity) * static_cast<SHORT>(labour);
            totals.count += quantity;
        }
    }
    return totals;
}

double PriceWithLabour(const ResultTotals& totals, int labourOn, double labourPrice)
{
    return totals.price + double(labourOn) * labourPrice * double(totals.labour) / 100.0;
}

CString FormatCountText(unsigned long long count)
{
    CString text;
    text.Format(LoadNavigatorString(IDS_NAV_ITEM_COUNT), int(count > INT_MAX ? INT_MAX : count));
    return text;
}

CString FormatPriceText(double total, LPCSTR settingsFile)
{
    CString currency;
    IniGetString(settingsFile, currency, "PARAM", "DEVISE", "FF");
    CString text;
    if (IniGetInt(settingsFile, "PARAM", "EURO", 0) != 0) {
        const double rate = IniGetDouble(settingsFile, "EURO", "CHANGE", 0.0);
        // Without a rate nothing converts: 0 rather than a division by zero.
        const double converted = total > 0 && rate != 0 ? total / rate : 0.0;
        CString euroName;
        IniGetString(settingsFile, euroName, "EURO", "DEVISE", "EURO");
        text.Format("%.2f %s / %.2f %s", total, LPCSTR(currency), converted, LPCSTR(euroName));
    } else if (IniGetInt(settingsFile, "PARAM", "REVERSAL_DEVISE", 0) != 0) {
        text.Format("%s %.2f ", LPCSTR(currency), total);
    } else {
        text.Format("%.2f %s ", total, LPCSTR(currency));
    }
    return text;
}

} // namespace cnavi
