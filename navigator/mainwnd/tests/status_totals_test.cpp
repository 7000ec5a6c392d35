// The status bar's totals: the sums over the result list and the price pane's texts.
#include "cnavi/status_totals.h"

#include "cnavi/list_result.h"
#include "toolbar_fixture.h"

using namespace cnavi;

namespace {

// A result of `quantity` pieces of each part number, each line with price, labour and unit.
CResult* Priced(long quantity, LPCSTR partNumbers, std::initializer_list<std::array<long, 3>> lines)
{
    auto* result = new CResultReference(quantity, partNumbers, "ASI");
    for (const auto& [price, labour, unit] : lines)
        result->GetRefLists().Append(LONG(price), WORD(labour), WORD(unit), "  ", "");
    return result;
}

class StatusTotals : public mainwndtest::ToolbarFixture {};

TEST_F(StatusTotals, EveryReferenceLineAddsItsQuantityAndPrice)
{
    CListResult list;
    list.Add(Priced(3, "AB12", {{1250, 0, 10}}));
    ResultTotals totals = SumResults(list);
    EXPECT_DOUBLE_EQ(totals.price, 3.75);
    EXPECT_EQ(totals.count, 3u);

    list.Add(Priced(2, "CD34+EF56", {{1000, 5, 1}, {-200, -3, 2}}));
    totals = SumResults(list);
    EXPECT_DOUBLE_EQ(totals.price, 3.75 + 2 * 10.0 + 2 * -1.0);
    EXPECT_EQ(totals.labour, 2 * 5 + 2 * -3) << "labour values are signed";
    EXPECT_EQ(totals.count, 7u);
    EXPECT_DOUBLE_EQ(PriceWithLabour(totals, 2, 50.0), totals.price + 2 * 50.0 * 4 / 100);
    EXPECT_DOUBLE_EQ(PriceWithLabour(totals, 0, 50.0), totals.price);
}

TEST_F(StatusTotals, APriceUnitOfZeroCountsAsOne)
{
    CListResult list;
    list.Add(Priced(2, "AB12", {{1250, 0, 0}}));
    EXPECT_DOUBLE_EQ(SumResults(list).price, 25.0);
}

TEST_F(StatusTotals, ALineWithoutReferenceDataCountsItsQuantityAtNoPrice)
{
    CListResult list;
    list.Add(Priced(4, "AB12", {}));
    const ResultTotals totals = SumResults(list);
    EXPECT_EQ(totals.count, 4u);
    EXPECT_DOUBLE_EQ(totals.price, 0.0);
}

TEST_F(StatusTotals, ThePricePaneFollowsTheCurrencySettings)
{
    struct Case {
        const char* settingsText;
        double total;
        const char* expected;
    };
    const Case cases[] = {
        {"", 12.5, "12.50 FF "},
        {"[PARAM]\nDEVISE=EUR\n", 12.5, "12.50 EUR "},
        {"[PARAM]\nDEVISE=EUR\nREVERSAL_DEVISE=1\n", 12.5, "EUR 12.50 "},
        {"[PARAM]\nQUOTATION=1\nEURO=1\n[EURO]\nCHANGE=6.5596\n", 0.0, "0.00 FF / 0.00 EURO"},
        {"[PARAM]\nEURO=1\n[EURO]\nCHANGE=6.5596\nDEVISE=E\n", 65.596, "65.60 FF / 10.00 E"},
        // A negative total converts to nothing.
        {"[PARAM]\nEURO=1\n[EURO]\nCHANGE=2\n", -4.0, "-4.00 FF / 0.00 EURO"},
        // Without a rate nothing converts, rather than a division by zero.
        {"[PARAM]\nEURO=1\n", 10.0, "10.00 FF / 0.00 EURO"},
    };
    for (const Case& c : cases) {
        writeSettings(c.settingsText);
        EXPECT_EQ(FormatPriceText(c.total, ini.c_str()), c.expected) << c.settingsText;
    }
}

TEST_F(StatusTotals, TheCountPaneUsesItsFormat)
{
    EXPECT_EQ(FormatCountText(7), "7 item(s)");
    EXPECT_EQ(FormatCountText(0x100000000ULL), "2147483647 item(s)") << "a count past the format's range";
}

} // namespace
