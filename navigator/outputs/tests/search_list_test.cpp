// The part-number search list: prefix and EAN searches through a catalogue of the test's
// own, 250 matches cut to 200 with the status text, the price and delay columns, the NEW
// and BOLD marks of a handed-over list, the part number of the current row, and the
// markers and highlight on captured pixels.
#include "result_grid_fixture.h"

#include "cnavi/grille_recherche.h"
#include "cnavi/navigator_resources.h"

#include "memory_canvas.h"
#include "window_capture.h"

#include <functional>

using cnavi::CGrilleRecherche;

namespace {

class SearchList : public ResultGridTest {
protected:
    void TearDown() override
    {
        if (list.GetSafeHwnd()) list.DestroyWindow();
        ResultGridTest::TearDown();
    }
    void createList(BOOL prices, BOOL delays)
    {
        // A data grid window is made once per object.
        if (list.GetSafeHwnd()) list.DestroyWindow();
        list.~CGrilleRecherche();
        new (&list) CGrilleRecherche;
        list.SetHost(&host);
        ASSERT_TRUE(list.Create(&settings, prices, delays, frame, CGrilleRecherche::kControlId));
        list.MoveWindow(0, 0, 600, 300);
        list.ShowWindow(SW_SHOW);
    }
    CString cell(UINT row, UINT col)
    {
        CString text;
        list.GetCellText(row, col, text);
        return text;
    }
    CGrilleRecherche list;
};

TEST_F(SearchList, PrefixSearchesStopAtTheFirstBrandThatAnswers)
{
    catalogue.references["AS"] = {"ZD-4I", "ZD-4O", "ZA-2AI"};
    catalogue.references["XX"] = {"ZD-9"};
    catalogue.trade["ZD-4I"] = {4890, "2 days"};
    catalogue.trade["ZD-4O"] = {0, "NEW soon"};
    settingsFile("POA=On request\r\n");
    createList(TRUE, TRUE);
    EXPECT_EQ(list.Search("ZD", FALSE, FALSE), 2);
    EXPECT_EQ(catalogue.patterns.back(), "ZD*");
    EXPECT_EQ(list.GetBrandIndex(), 0);
    EXPECT_STREQ(cell(1, 1), "ZD-4I");
    EXPECT_STREQ(cell(1, 2), "Text of ZD-4I");
    EXPECT_STREQ(cell(1, 3), "48.90");
    EXPECT_STREQ(cell(1, 4), "2 days");
    EXPECT_EQ(list.GetFlags(1), CGrilleRecherche::kPartNumberRow);
    EXPECT_EQ(host.calls.back(), "SetStatusText 2 part numbers found");
    // A text with a star anywhere is searched as it is; none found answers 0.
    EXPECT_EQ(list.Search("Z*4I", FALSE, FALSE), 0);
    EXPECT_EQ(catalogue.patterns.back(), "Z*4I");
    EXPECT_EQ(list.Search("ZD-9", FALSE, FALSE), 1);
    EXPECT_EQ(list.GetBrandIndex(), 1);
    // Without a price column the delay column is the third.
    createList(FALSE, TRUE);
    EXPECT_EQ(list.DelayColumn(), 3);
    EXPECT_EQ(list.PriceColumn(), 0);
    EXPECT_EQ(list.GetColCount(), 4);
    EXPECT_EQ(list.Search("ZD-4I", FALSE, FALSE), 1);
    EXPECT_STREQ(cell(1, 3), "2 days");
}

// The designation the catalogue gives a part number is drawn in its column, for a search
// and for a handed-over list (the part-number tree's) alike.
TEST_F(SearchList, DesignationsAreDrawnInTheirColumn)
{
    catalogue.references["AS"] = {"ZD-4I", "ZD-4O"};
    createList(FALSE, FALSE);
    CStringArray texts;
    CWordArray flags;
    for (const char* text : {"ZD-4I", "ZD-4O"}) texts.Add(text);
    for (WORD flag : {1, 1}) flags.Add(flag);
    const struct {
        const char* name;
        std::function<void()> fill;
    } ways[] = {{"search", [&] { EXPECT_EQ(list.Search("ZD", FALSE, FALSE), 2); }},
                {"handed-over list", [&] { list.Fill(&texts, &flags, 0, 1); }}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        way.fill();
        EXPECT_STREQ(cell(2, 2), "Text of ZD-4O");
        list.UpdateWindow();
        Capture shown(list.GetSafeHwnd(), "search_list_designations");
        CRect designation;
        list.GetCellRect(2, 2, &designation);
        designation.OffsetRect(1, 1);  // the view sits inside the grid's border
        ASSERT_GT(designation.Width(), 20) << "the column is shown";
        designation.DeflateRect(2, 2);
        EXPECT_GT(shown.count(designation, RGB(0, 0, 0)), 0) << "the designation's text is drawn";
    }
}

TEST_F(SearchList, TwoHundredFiftyMatchesShowTwoHundredRows)
{
    for (int i = 0; i < 250; ++i) {
        char code[16];
        std::snprintf(code, sizeof code, "P%03d", i);
        catalogue.references["AS"].push_back(code);
    }
    createList(FALSE, FALSE);
    EXPECT_EQ(list.Search("P", FALSE, FALSE), 200);
    EXPECT_EQ(list.GetRowCount(), 201);
    EXPECT_STREQ(list.GetCode(200), "P199");
    EXPECT_EQ(host.calls.back(), "SetStatusText 200 part numbers shown: refine the search to see the others");
}

TEST_F(SearchList, ABrandWhoseCatalogueCodeAddsALetterIsSearchedInItsCatalogues)
{
    // The brand AS of the settings has the catalogues ASX and ASI (GH is another's); the
    // brand XX has none.
    catalogue.references["ASX"] = {"Z2-M30"};
    catalogue.references["ASI"] = {"Z2-S4I", "Z2-S4I-BK", "Z2-S4O"};
    catalogue.connected = {"GH", "ASX", "ASI"};
    createList(FALSE, FALSE);
    EXPECT_EQ(list.Search("Z2-S4I", FALSE, FALSE), 2);
    EXPECT_EQ(std::string(cell(1, 1)), "Z2-S4I");
    EXPECT_EQ(std::string(cell(2, 1)), "Z2-S4I-BK");
    EXPECT_EQ(list.Search("Z2-M", FALSE, FALSE), 1) << "the first catalogue that answers";
    EXPECT_EQ(list.Search("Q9", FALSE, FALSE), 0);
}

TEST_F(SearchList, EanSearchesShowTheCodeBesideThePartNumber)
{
    catalogue.references["XX"] = {"AB-12", "ZD-4I"};
    catalogue.eans = {{"39991234567", "AB-12"}, {"39991234568", "ZD-4I"}, {"20718301", "ZD-4I"}};
    createList(FALSE, FALSE);
    // Brand XX's prefix 3999 before the text; the star the search puts last is dropped.
    EXPECT_EQ(list.Search("123456", TRUE, FALSE), 2);
    EXPECT_EQ(list.GetBrandIndex(), 1);
    EXPECT_STREQ(list.GetCode(1), "AB-12 - 39991234567 - ");
    EXPECT_STREQ(cell(1, 2), "Text of AB-12");
    list.SetCurrentCell(1, 1, FALSE);
    EXPECT_STREQ(list.GetCurrentCode(), "AB-12");
}

TEST_F(SearchList, AHandedOverListMarksNewAndEmphasisedPartNumbers)
{
    catalogue.references["AS"] = {"AB-12", "NEWONE", "BOLDONE", "GONE"};
    catalogue.trade["AB-12"] = {1000, "stock"};
    catalogue.trade["NEWONE"] = {0, "a new one"};
    catalogue.trade["BOLDONE"] = {250, "Top SELLER"};
    settingsFile("POA=On request\r\n", "[DELAY]\r\nNEW=New\r\nBOLD=seller\r\nBOLD_COLOR=255, 128,1\r\n");
    createList(TRUE, FALSE);
    EXPECT_EQ(list.GetBoldColour(), RGB(255, 128, 1));
    CStringArray texts;
    CWordArray flags;
    for (const char* text : {"Heading", "AB-12", "NEWONE", "BOLDONE"}) texts.Add(text);
    for (WORD flag : {2, 1, 1, 1}) flags.Add(flag);
    list.Fill(&texts, &flags, 0, 3);
    ASSERT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.GetFlags(1), CGrilleRecherche::kHeadingRow);
    EXPECT_EQ(list.GetFlags(2), CGrilleRecherche::kPartNumberRow);
    EXPECT_EQ(list.GetFlags(3), CGrilleRecherche::kPartNumberRow | CGrilleRecherche::kNewRow);
    EXPECT_EQ(list.GetFlags(4), CGrilleRecherche::kPartNumberRow | CGrilleRecherche::kEmphasisedRow);
    EXPECT_STREQ(cell(2, 2), "Text of AB-12");
    EXPECT_STREQ(cell(2, 3), "10.00");
    EXPECT_EQ(LOWORD(list.GetCurrentCell()), 3);
    // The current part number: a hyphen of its own keeps it whole.
    list.SetCurrentCell(2, 1, FALSE);
    EXPECT_STREQ(list.GetCurrentCode(), "AB-12");
    list.SetCurrentCell(1, 1, FALSE);
    EXPECT_STREQ(list.GetCurrentCode(), "");
    list.SetCurrentCell(3, 1, FALSE);
    EXPECT_STREQ(list.GetCurrentCode(), "") << "flags other than exactly 1";
    // Markers: heading, part number, new part number.
    EXPECT_EQ(list.MarkerOfRow(1), 0);
    EXPECT_EQ(list.MarkerOfRow(2), 1);
    EXPECT_EQ(list.MarkerOfRow(3), 2);
    // A price of 0 shows the price-on-application text.
    MemoryCanvas canvas(200, 20, RGB(255, 255, 255));
    CRect rect(0, 0, 200, 20);
    list.DrawCellText(&canvas.dc, 3, UINT(list.PriceColumn()), &rect, DWORD(0));
    EXPECT_TRUE(canvas.holds(RGB(0, 0, 0), rect));
    // The international check leaves out what no base confirms, text and flags together.
    settingsFile("INTERNATIONAL=1\r\n");
    CConfigur international;
    international.SetIniFile(ini.c_str());
    CGrilleRecherche checked;
    ASSERT_TRUE(checked.Create(&international, FALSE, FALSE, frame, CGrilleRecherche::kControlId));
    checked.Fill(&texts, &flags, 0, 0);
    ASSERT_EQ(checked.GetCount(), 1);
    EXPECT_STREQ(checked.GetCode(1), "Heading");
    EXPECT_EQ(checked.GetFlags(1), CGrilleRecherche::kHeadingRow);
    checked.DestroyWindow();
}

TEST_F(SearchList, MarkersAndTheHighlightOnCapturedPixels)
{
    catalogue.references["AS"] = {"ZD-4I", "ZD-4O"};
    catalogue.trade["ZD-4O"] = {0, "NEW"};
    settingsFile("", "[DELAY]\r\nNEW=new\r\nBOLD=nothing\r\n");
    createList(FALSE, FALSE);
    CStringArray texts;
    CWordArray flags;
    for (const char* text : {"ZD-4I", "ZD-4O"}) texts.Add(text);
    for (WORD flag : {1, 1}) flags.Add(flag);
    list.Fill(&texts, &flags, 0, 1);
    list.SetCurrentCell(2, 2, FALSE);
    EXPECT_EQ(LOWORD(list.GetCurrentCell()), 2);
    EXPECT_EQ(HIWORD(list.GetCurrentCell()), 1) << "the highlight moves to column 1";
    Capture shown(list.GetSafeHwnd(), "search_list");
    const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
    CRect current, other;
    list.GetCellRect(2, 1, &current);
    list.GetCellRect(1, 1, &other);
    current.OffsetRect(1, 1);  // the view sits inside the grid's border
    other.OffsetRect(1, 1);
    EXPECT_GT(shown.count(current, highlight), current.Width() * current.Height() / 2);
    EXPECT_EQ(shown.count(other, highlight), 0);
    // The "new" marker (177) at the highlighted cell's corner moved by 2, the plain one
    // (116) at the other row's corner.
    for (const auto& [bitmap, cell, offset, background] :
         {std::tuple{177u, current, 2, highlight}, std::tuple{116u, other, 0, RGB(255, 255, 255)}}) {
        CImgList single;
        single.Create(15, 15, TRUE, 1, 1);
        ASSERT_GE(cnavi::AddNavigatorBitmap(single, bitmap, RGB(255, 255, 255)), 0);
        MemoryCanvas expected(15, 15, background);
        single.Draw(0, expected.dc.GetSafeHdc(), 0, 0, 1);
        // The rows of the picture inside the cell; the first row and column of a cell in
        // column 1 carry the grid's border lines.
        const int rows = std::min(15, int(cell.Height()) - offset);
        int same = 0;
        for (int y = 1; y < rows; ++y)
            for (int x = 1; x < 15; ++x) same += shown.at(cell.left + offset + x, cell.top + offset + y) == expected.at(x, y);
        EXPECT_EQ(same, 14 * (rows - 1)) << bitmap;
    }
}

} // namespace
