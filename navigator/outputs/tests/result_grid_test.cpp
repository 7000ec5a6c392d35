// The result grid: its columns by the settings, the rows of the results with their prices,
// kinds and heights, typed quantities and part numbers, deletes with the group question,
// its keys through the input driver, and its printout with prices.
#include "result_grid_fixture.h"

#include <win32/commdlg_common.h>
#include <win32/user_input.h>

#include <cstdio>
#include <filesystem>

#include "busplan/pdf_printer.h"
#include "cnavi/nav_utils.h"
#include "cnavi/result_prices.h"
#include "run_tool.h"

using cnavi::CGrilleResultat;

namespace {

class ResultGrid : public ResultGridTest {};

TEST_F(ResultGrid, ColumnsFollowTheSettings)
{
    struct Case {
        const char* settings;
        BOOL userReferences, delays;
        std::vector<const char*> titles;  // columns 1 and up
        int quantity, reference, userReference, unitPrice, delayText, picture;
    };
    const Case cases[] = {
        {"", FALSE, FALSE, {"Qty", "Part number", "Designation"}, 1, 2, 0, 0, 0, 0},
        {"[PARAM]\r\nQUOTATION=1\r\n", TRUE, FALSE,
         {"Qty", "Part number", "Designation", "Your reference", "Price", "Total"}, 1, 2, 4, 5, 0, 0},
        {"[PARAM]\r\nQUOTATION=1\r\n", FALSE, TRUE,
         {"Qty", "Part number", "Designation", "Price", "Total", "Delay"}, 1, 2, 0, 4, 6, 0},
        {"[DELAY]\r\nVALUE=A,B\r\n", TRUE, TRUE, {"", "Qty", "Part number", "Designation", "Your reference"}, 2, 3, 5,
         0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        CConfigur fresh;
        write(ini, std::string("[BRANDS]\r\nCODES=AS\r\n") + c.settings);
        fresh.SetIniFile(ini.c_str());
        CGrilleResultat made;
        ASSERT_TRUE(made.Create(&fresh, frame, CGrilleResultat::kControlId, c.userReferences, c.delays));
        ASSERT_EQ(int(made.GetColCount()), int(c.titles.size()) + 1);
        for (size_t i = 0; i < c.titles.size(); ++i) {
            CString title;
            made.GetCellText(0, UINT(i + 1), title);
            EXPECT_STREQ(title, c.titles[i]) << i;
        }
        EXPECT_EQ(made.QuantityColumn(), c.quantity);
        EXPECT_EQ(made.ReferenceColumn(), c.reference);
        EXPECT_EQ(made.UserReferenceColumn(), c.userReference);
        EXPECT_EQ(made.UnitPriceColumn(), c.unitPrice);
        EXPECT_EQ(made.DelayTextColumn(), c.delayText);
        EXPECT_EQ(made.PictureColumn(), c.picture);
        made.DestroyWindow();
    }
}

TEST_F(ResultGrid, RowsShowTheLinesOfEachResult)
{
    settingsFile("QUOTATION=1\r\n");
    addResult({{"ZD-4I", 3, 1234, 10, "D1", "", "Digital slave"}});
    addResult({{"A1", 1, 100, 1, "D2", "", "One"}, {"B2", 2, 200, 1, "", "", "Two"}, {"C3", 3, 300, 1, "", "", "Three"}});
    create();
    grid.Remplir();
    ASSERT_EQ(grid.GetRowCount(), 4);  // title, two results, entry row
    EXPECT_STREQ(cell(1, 1), "3");
    EXPECT_STREQ(cell(1, 2), "ZD-4I");
    EXPECT_STREQ(cell(1, 3), "Digital slave");
    EXPECT_STREQ(cell(1, 4), "1.23");
    EXPECT_STREQ(cell(1, 5), "3.70");
    EXPECT_EQ(kind(1, 1), 2u);
    EXPECT_EQ(kind(1, 2), 1u);
    EXPECT_EQ(kind(1, 3), 0u);
    EXPECT_EQ(alignment(1, 1), 2u);
    EXPECT_EQ(alignment(1, 4), 2u);
    // Three lines, not expanded: two and a "..." line, read-only.
    EXPECT_STREQ(cell(2, 1), "1\n+ 2\n...");
    EXPECT_STREQ(cell(2, 2), "A1\nB2\n...");
    EXPECT_STREQ(cell(2, 4), "1.00\n2.00\n...");
    EXPECT_STREQ(cell(2, 5), "1.00\n4.00\n...");
    EXPECT_EQ(kind(2, 1), 0u);
    EXPECT_EQ(kind(2, 2), 0u);
    const int one = grid.GetRowHeight(1), three = grid.GetRowHeight(2);
    EXPECT_EQ(three - 5, 3 * (one - 5));
    // The entry row.
    EXPECT_EQ(grid.GetRowHeight(3), 20);
    EXPECT_EQ(kind(3, 1), 2u);
    EXPECT_EQ(kind(3, 2), 1u);
    EXPECT_STREQ(cell(3, 2), "");
    EXPECT_TRUE(grid.IsUpToDate(FALSE));
    EXPECT_FALSE(grid.IsUpToDate(TRUE));
    grid.SetExpanded(TRUE);
    grid.Remplir();
    EXPECT_STREQ(cell(2, 2), "A1\nB2\nC3");
    EXPECT_EQ(host.calls.back(), "ResetResultCommands");
}

// Each row's texts are written where the row before left its room: a short row after a
// long one shows only its own lines.
TEST_F(ResultGrid, ARowAfterALongerOneKeepsNothingOfIt)
{
    settingsFile("QUOTATION=1\r\n");
    addResult({{"LONGREF-1", 12, 123456, 1, "D9", "", "A long designation"},
               {"LONGREF-2", 34, 654321, 1, "", "", "Another long one"}});
    addResult({{"S", 1, 5, 1, "", "", "x"}});
    create();
    grid.Remplir();
    ASSERT_EQ(grid.GetRowCount(), 4);
    EXPECT_STREQ(cell(1, 2), "LONGREF-1\nLONGREF-2");
    const struct { UINT column; const char* text; } expected[] = {{1, "1"}, {2, "S"}, {3, "x"}, {4, "0.05"}, {5, "0.05"}};
    for (const auto& e : expected) EXPECT_STREQ(cell(2, e.column), e.text) << "column " << e.column;
}

TEST_F(ResultGrid, PricesByTable)
{
    struct Case {
        const char* poa;
        DWORD price;
        WORD unit;
        long quantity;
        const char* code;
        const char* unitText;
        const char* totalText;
    };
    const Case cases[] = {
        {"", 1234, 10, 3, "A", "1.23", "3.70"},
        {"", 0, 1, 2, "A", "0.00", "0.00"},
        {"On request", 0, 1, 2, "A", "On request", "On request"},
        {"On request", 1, 1000, 2, "A", "On request", "On request"},  // prints 0.00
        {"", 500, 0, 2, "A", "5.00", "10.00"},                          // a unit of 0 counts as 1
        {"", 100000001, 1, 1, "A", "1000000.01", "1000000.01"},         // beyond single precision
        {"", 4294967295u, 1, 1, "A", "42949672.95", "42949672.95"},
        {"On request", 0, 1, 1, "                 ", "", ""},          // the 17-blank placeholder
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.poa) + " " + std::to_string(c.price));
        settingsFile(std::string("QUOTATION=1\r\nPOA=") + c.poa + "\r\n");
        settings.GetListResult()->RemoveAll();
        CResult* result = addResult({{"X", c.quantity, c.price, c.unit, "", "", "D"}});
        if (std::strcmp(c.code, "X") != 0)
            std::memcpy(result->GetRequete()->GetPartModel(0)->code, c.code, std::strlen(c.code) + 1);
        renewGrid();
        create();
        grid.Remplir();
        EXPECT_STREQ(cell(1, 4), c.unitText);
        EXPECT_STREQ(cell(1, 5), c.totalText);
    }
}

// Prices read as "%.2f" writes them: rounded from the exact binary value (0.125 is a tie
// that goes to the even digit, 0.005 lies below its half), signs, and values past any integer.
TEST(ResultPrices, FormattedAsTwoDecimalsOfTheExactValue)
{
    const double values[] = {0.0,   -0.0,     0.125,  0.375,     0.005,  1.005,   2.675,
                             -1.5,  -0.001,   123.45, 1234.0 / 1000.0 * 3, 1e15 + 0.3, 1e300,
                             42949672.95, 9.995, 0.995};
    for (double value : values) {
        char expected[400];
        std::snprintf(expected, sizeof expected, "%.2f", value);
        EXPECT_STREQ(LPCSTR(cnavi::FormatPrice(value)), expected) << value;
    }
    // The prices the grid makes: unit prices and line totals over hundredths, price units
    // and quantities, among them thirds and sevenths whose hundredths fall near a half, and
    // values beside each side of the billion.
    int wrong = 0;
    for (DWORD hundredths = 0; hundredths < 300000 && wrong < 5; hundredths += 97)
        for (long unit : {1L, 3L, 7L, 100L, 1000L})
            for (long quantity : {1L, 3L, 10L, 999L}) {
                const double line = cnavi::LineTotal(quantity, hundredths, unit);
                for (double value : {cnavi::UnitPrice(hundredths, unit), line, -line, line + 999999000.0}) {
                    char expected[400];
                    std::snprintf(expected, sizeof expected, "%.2f", value);
                    if (cnavi::FormatPrice(value) != expected) {
                        ADD_FAILURE() << value << ": " << LPCSTR(cnavi::FormatPrice(value)) << " for " << expected;
                        ++wrong;
                    }
                }
            }
}

TEST_F(ResultGrid, EanModeShowsADashForAMissingCode)
{
    addResult({{"A1", 1, 0, 1, "", "", "One"}, {"B2", 1, 0, 1, "", "4000000000002", "Two"}});
    addResult({{"C3", 1, 0, 1, "", "4000000000019", "Three"}});
    create();
    grid.SetShowEan(TRUE);
    grid.Remplir();
    EXPECT_STREQ(cell(0, 2), "Code EAN");
    EXPECT_STREQ(cell(1, 2), "-\n4000000000002");
    EXPECT_STREQ(cell(2, 2), "4000000000019");
}

TEST_F(ResultGrid, ATypedQuantityChangesTheResult)
{
    CResult* result = addResult({{"A1", 2, 0, 1, "", "", "One"}});
    create();
    grid.Remplir();
    for (const char* refused : {"0", "-3", "abc"}) {
        grid.OnCellChange(1, 1, refused);
        EXPECT_EQ(quantityOf(result), 2) << refused;
        EXPECT_STREQ(cell(1, 1), "2") << refused;
    }
    grid.OnCellChange(1, 1, "5");
    EXPECT_EQ(result->GetQuantity(), 5);
    EXPECT_EQ(quantityOf(result), 5);
    EXPECT_STREQ(cell(1, 1), "5");
    // In the entry row the quantity only waits for the part number.
    grid.OnCellChange(2, 1, "4");
    EXPECT_STREQ(cell(2, 1), "4");
    EXPECT_EQ(settings.GetListResult()->GetCount(), 1);
    EXPECT_EQ(LOWORD(grid.GetCurrentCell()), 2);
    EXPECT_EQ(HIWORD(grid.GetCurrentCell()), 2);
}

TEST_F(ResultGrid, ATypedPartNumberIsLookedUp)
{
    catalogue.references["XX"] = {"ZD-4I", "ZD-4O"};
    settingsFile("QUOTATION=1\r\n");
    create();
    grid.Remplir();
    // Not found, and a star: a message each, the text stays in the entry row.
    grid.OnCellChange(1, 2, "zq-1");
    grid.OnCellChange(1, 2, "zd*");
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0], "No catalogue knows this part number.");
    EXPECT_EQ(boxes()[1], "A part number cannot contain the character *.");
    EXPECT_STREQ(cell(1, 2), "ZD*");
    EXPECT_EQ(settings.GetListResult()->GetCount(), 0);
    // Found in the second brand, with an empty quantity: quantity 1 and a new entry row.
    host.calls.clear();
    grid.OnCellChange(1, 2, "zd-4o");
    ASSERT_EQ(settings.GetListResult()->GetCount(), 1);
    CResult* made = settings.GetListResult()->GetAt(0);
    EXPECT_EQ(quantityOf(made), 1);
    EXPECT_STREQ(made->GetRequete()->GetPartModel(0)->code, "ZD-4O");
    EXPECT_STREQ(made->GetModelCode(), "XX");
    EXPECT_STREQ(cell(1, 1), "1");
    EXPECT_STREQ(cell(1, 2), "ZD-4O");
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"UpdateStatusTotals"}));
    // A typed quantity first; the option bit has the window record the result.
    settings.SetFlags(WORD(settings.GetFlags() | 0x10));
    host.calls.clear();
    grid.OnCellChange(2, 1, "3");
    grid.OnCellChange(2, 2, "ZD-4I");
    ASSERT_EQ(settings.GetListResult()->GetCount(), 2);
    EXPECT_EQ(quantityOf(settings.GetListResult()->GetAt(1)), 3);
    EXPECT_EQ(grid.GetRowCount(), 3);  // no new entry row when a quantity was typed
    EXPECT_EQ(host.calls, (std::vector<std::string>{"RecordResult 1", "UpdateStatusTotals"}));
    // Typed over a result row: the result is replaced in its place.
    grid.OnCellChange(1, 2, "ZD-4I");
    ASSERT_EQ(settings.GetListResult()->GetCount(), 2);
    EXPECT_STREQ(settings.GetListResult()->GetAt(0)->GetRequete()->GetPartModel(0)->code, "ZD-4I");
}

TEST_F(ResultGrid, DeletingPartOfAGroupAsksAboutTheOthers)
{
    struct Case {
        int answer;
        int left;
        std::vector<short> groupsLeft;
        bool dataLeft;
    };
    const Case cases[] = {
        {IDCANCEL, 4, {3, 3, 3, 0}, true},
        {IDYES, 1, {0}, true},
        {IDNO, 3, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        settings.GetListResult()->RemoveAll();
        settings.FreeGroupData();
        for (short group : {3, 3, 3, 0}) addResult({{"A", 1, 0, 1, "", "", "x"}}, group);
        settings.AddGroupData(3, new CResultData);
        renewGrid();
        create();
        grid.Remplir();
        CWordArray rows;
        rows.Add(1);
        grid.SetSelectedRows(rows, TRUE);
        boxes().clear();
        answers() = {c.answer};
        grid.DeleteRows();
        ASSERT_EQ(boxes().size(), 1u);
        ASSERT_EQ(settings.GetListResult()->GetCount(), c.left);
        for (int i = 0; i < c.left; ++i) EXPECT_EQ(settings.GetListResult()->GetAt(i)->GetGroup(), c.groupsLeft[size_t(i)]);
        EXPECT_EQ(settings.GetGroupData(3) != nullptr, c.dataLeft);
    }
}

TEST_F(ResultGrid, KeysActOnlyWithTheirModifiers)
{
    for (int i = 0; i < 3; ++i) addResult({{"A", 1, 0, 1, "", "", "x"}});
    create();
    grid.Remplir();
    grid.SetCurrentCell(1, 3, FALSE);
    win32PumpMessages();
    // Letters alone: nothing is cut, copied or pasted.
    for (UINT key : {UINT('X'), UINT('C'), UINT('V'), UINT('N')}) win32KeyPress(key);
    win32PumpMessages();
    EXPECT_EQ(settings.GetListResult()->GetCount(), 3);
    // Ctrl+A selects every result, Ctrl+X cuts them.
    win32KeyDown(VK_CONTROL);
    win32KeyPress('A');
    win32PumpMessages();
    EXPECT_EQ(grid.SelectedRows().GetSize(), 3);
    win32KeyPress('X');
    win32KeyUp(VK_CONTROL);
    win32PumpMessages();
    EXPECT_EQ(settings.GetListResult()->GetCount(), 0);
    // Ctrl+V brings them back.
    win32KeyDown(VK_CONTROL);
    win32KeyPress('V');
    win32KeyUp(VK_CONTROL);
    win32PumpMessages();
    EXPECT_EQ(settings.GetListResult()->GetCount(), 3);
    // Enter re-opens the current result through the host; Delete deletes the current one.
    host.calls.clear();
    grid.SetCurrentCell(2, 3, FALSE);
    win32PumpMessages();
    CWordArray none;
    grid.SetSelectedRows(none, TRUE);
    win32KeyPress(VK_RETURN);
    win32PumpMessages();
    EXPECT_EQ(host.calls.front(), "ModifyResult");
    win32KeyPress(VK_DELETE);
    win32PumpMessages();
    EXPECT_EQ(settings.GetListResult()->GetCount(), 2);
}

} // namespace

namespace {

void answerPrint(HWND dialog, UINT, void*) { ::SendMessage(dialog, WM_COMMAND, IDOK, 0); }

TEST_F(ResultGrid, APrintoutWithPricesEndsWithTheTotal)
{
    const Win32CommonDialogHook previous = win32SetCommonDialogHook(answerPrint);
    const std::string pdf = at("results.pdf");
    busplan::usePdfPrinter(app, pdf);
    settingsFile("QUOTATION=1\r\nDEVISE=EUR\r\n");
    addResult({{"ZD-4I", 3, 1234, 10, "", "", "Digital slave"}});
    addResult({{"ZP-30", 2, 18900, 1, "", "", "Power supply"}});
    create();
    grid.Remplir();
    host.totalText = "381.70";
    const UINT rows = grid.GetRowCount();
    EXPECT_EQ(grid.Print(), 1);
    win32SetCommonDialogHook(previous);
    // The grid is as it was.
    EXPECT_EQ(grid.GetRowCount(), rows);
    EXPECT_STREQ(cell(0, 5), "Total");
    EXPECT_STREQ(cell(rows - 1, 2), "");
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(runTool({"qpdf", "--check", pdf}, at("check.txt")), 0) << read(at("check.txt"));
    ASSERT_EQ(runTool({"pdftotext", "-layout", pdf, at("results.txt")}), 0);
    const std::string text = read(at("results.txt"));
    for (const char* expected : {"Total (EUR)", "Total of the list", "381.70", "Page 1 of 1", "Digital slave", "3.70",
                                 "378.00"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

} // namespace
