#include "tbx_fixture.h"

#include "tbx_internal.h"

#include <cmath>
#include <cstring>

namespace tbxtest {
namespace {

class ValuesTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        t = freeTable();
        TBFAppendCols(t, 3, 50);
        TBFAppendRows(t, 3, 14);
    }
    tbx::Style resolved(int row, int col, int type = 0) {
        tbx::Style s;
        tbx::resolveStyle(tbx::findTable(t), row, col, &s, type);
        return s;
    }
    std::string cellTextOf(int row, int col) {
        char buffer[64] = {};
        TBFGetCellValue(t, row, col, buffer, sizeof buffer);
        return buffer;
    }
    HTBF t = nullptr;
};

TEST_F(ValuesTest, LaterLayersWinAndHeadersStayApart) {
    TBFSetDefTextColor(t, TBFS_ROW, 1, 0, RGB(255, 0, 0), FALSE);
    TBFSetDefTextColor(t, TBFS_COL, 0, 1, RGB(0, 0, 255), FALSE);
    EXPECT_EQ(resolved(1, 1).textColor, RGB(0, 0, 255)) << "the column beats the row";
    EXPECT_EQ(resolved(1, 0).textColor, RGB(255, 0, 0));
    TBFSetDefTextColor(t, TBFS_CELL, 1, 1, RGB(255, 255, 0), FALSE);
    EXPECT_EQ(resolved(1, 1).textColor, RGB(255, 255, 0)) << "the cell beats both";
    TBFSetHdrTextColor(t, TBFS_COLHEADER, 2, RGB(0, 128, 0), FALSE);
    EXPECT_EQ(resolved(-1, 2).textColor, RGB(0, 128, 0));
    EXPECT_EQ(resolved(0, 2).textColor, RGB(0, 0, 0)) << "a header style never reaches cells";
    TBFSetDefBackground(t, TBFS_TABLE, 0, 0, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)), FALSE);
    EXPECT_EQ(resolved(2, 2).background, GetStockObject(GRAY_BRUSH));
    EXPECT_EQ(resolved(-1, 0).background, tbx::shared().headerBrush) << "nor does the table style reach headers";
    EXPECT_EQ(resolved(2, -4).background, GetStockObject(GRAY_BRUSH)) << "the row as a whole";

    struct Case { int row, col, type; UINT format; const char* picture; };
    const Case defaults[] = {
        {0, 0, TBFT_TEXT, 0x850, ""}, {0, 0, TBFT_DOUBLE, 0x22, "-### ### ##9.99##"},
        {0, 0, TBFT_SHORT, 0x22, "-### ### ##9"}, {0, 0, TBFT_DATE, 0x22, "CCYY-MM-DD HH:MM:SS"},
        {0, 0, 0, 0x20, ""}, {1, -1, 0, 0x24, ""}, {-1, 1, 0, 0x25, ""}, {-2, 3, 0, 0x25, ""},
        {-3, 0, 0, 0x850, ""}, {-1, -1, 0, 0x20, ""}, {5, 0, 0, 0x20, ""},
    };
    for (const Case& c : defaults) {
        const tbx::Style s = resolved(c.row, c.col, c.type);
        EXPECT_EQ(s.textFormat, c.format) << c.row << "," << c.col << " type " << c.type;
        EXPECT_STREQ(s.picture, c.picture) << c.row << "," << c.col;
    }
}

TEST_F(ValuesTest, SettingAndResettingAttributes) {
    EXPECT_EQ(TBFSetDefTextColor(t, TBFS_CELL, 0, 0, 255, TRUE), 1);
    tbx::Table* table = tbx::findTable(t);
    EXPECT_NE(table->cell(0, 0).cellStyle, nullptr);
    EXPECT_EQ(TBFResetDefTextColor(t, TBFS_CELL, 0, 0, TRUE), 1);
    EXPECT_EQ(table->cell(0, 0).cellStyle, nullptr) << "a record without attributes is removed";
    EXPECT_EQ(TBFResetDefTextColor(t, TBFS_CELL, 0, 0, TRUE), 1) << "an empty slot";

    TBFSetDefBorders(t, TBFS_CELL, 1, 1, TBFB_LEFT | TBFB_RIGHT, 0x08, FALSE);
    TBFSetDefBorders(t, TBFS_CELL, 1, 1, TBFB_TOP | TBFB_BOTTOM, 0x02, FALSE);
    const tbx::Style b = resolved(1, 1);
    EXPECT_EQ(std::vector<int>(b.borders, b.borders + 4), (std::vector<int>{2, 2, 8, 8}));

    const std::string picture31(31, '9'), picture32(32, '9');
    EXPECT_EQ(TBFSetDefFormat(t, TBFS_COL, 0, 2, DT_RIGHT, picture31.c_str(), FALSE), 1);
    EXPECT_EQ(TBFSetDefFormat(t, TBFS_COL, 0, 2, DT_CENTER, picture32.c_str(), FALSE), 0);
    EXPECT_EQ(resolved(0, 2, TBFT_LONG).textFormat, UINT(DT_RIGHT)) << "a refused call stores nothing";
    EXPECT_EQ(TBFResetDefFormat(t, TBFS_COL, 0, 2, FALSE), 1);
    EXPECT_STREQ(resolved(0, 2, TBFT_LONG).picture, "-### ### ##9");

    struct Refused { int scope, row, col; };
    for (const Refused& r : {Refused{7, 0, 0}, Refused{12, 0, 0}, Refused{TBFS_CELL, 3, 0}, Refused{TBFS_ROW, -1, 0},
                             Refused{TBFS_COL, 0, 3}, Refused{TBFS_COLHEADER, 0, 0}})
        EXPECT_EQ(TBFSetDefFont(t, r.scope, r.row, r.col, nullptr, FALSE), 0) << r.scope;
    EXPECT_EQ(TBFSetHdrFont(t, TBFS_CELL, 0, nullptr, FALSE), 0);
    EXPECT_EQ(TBFSetHdrFont(t, TBFS_ROWHEADER, 3, nullptr, FALSE), 0);
}

TEST_F(ValuesTest, ResetEditLeavesOwnRecordsNotEditable) {
    TBFSetCellEdit(t, TBFS_COL, 0, 0, TBFE_EDIT, ES_AUTOHSCROLL);
    TBFSetDefTextColor(t, TBFS_CELL, 1, 0, 255, FALSE);
    EXPECT_EQ(resolved(1, 0).editType, TBFE_EDIT);
    EXPECT_EQ(resolved(1, 0).editStyle, ES_AUTOHSCROLL);
    EXPECT_EQ(TBFResetEdit(t), 1);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(resolved(r, 0).editType, 0) << r;
    TBFSetCellEdit(t, TBFS_COL, 0, 0, TBFE_EDIT, 0);
    EXPECT_EQ(resolved(0, 0).editType, TBFE_EDIT);
    EXPECT_EQ(resolved(1, 0).editType, 0) << "the cell's own record says not editable and wins";
}

TEST_F(ValuesTest, StoringResettingAndItemData) {
    EXPECT_EQ(TBFSetCellValue(t, 0, 0, 3, "x", FALSE), 0) << "type 3 on an empty cell";
    EXPECT_EQ(TBFSetCellValue(t, 0, 0, TBFT_TEXT, "abc", FALSE), 1);
    EXPECT_EQ(TBFSetCellValue(t, 0, 0, 3, "x", FALSE), 1) << "the text stays";
    EXPECT_EQ(cellTextOf(0, 0), "abc");

    const double d = 2.5;
    EXPECT_EQ(TBFSetCellValueEx(t, 1, 1, TBFT_DOUBLE, &d, 7, FALSE), 1);
    EXPECT_EQ(TBFSetCellValue(t, 1, 1, TBFT_TEXT, "kept item data", FALSE), 1);
    EXPECT_EQ(TBFGetCellItemData(t, 1, 1), 7);
    EXPECT_EQ(TBFResetCellValue(t, 1, 1, FALSE), 0) << "the item data keeps the item";
    EXPECT_EQ(TBFGetCellValueType(t, 1, 1), 0);
    EXPECT_EQ(TBFGetCellItemData(t, 1, 1), 7);
    EXPECT_EQ(TBFResetCellValue(t, 1, 1, FALSE), 0);
    EXPECT_EQ(TBFSetCellItemData(t, -1, 2, 99), 1);
    EXPECT_EQ(TBFGetColHeaderItemData(t, 2), 99);
    EXPECT_EQ(TBFSetCellItemData(t, -1, -1, 5), 0);
    EXPECT_EQ(TBFGetCellValue(t, 3, 0, nullptr, 0), 0) << "out of range";

    const std::string long300(300, 'q');
    TBFSetCellValue(t, 2, 2, TBFT_TEXT, long300.c_str(), FALSE);
    char buffer[256];
    memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(TBFGetCellValue(t, 2, 2, buffer, 256), 1);
    EXPECT_EQ(strlen(buffer), 255u);
    EXPECT_EQ(TBFGetCellValueLength(t, 2, 2), 300);
    TBFSetCellValue(t, 2, 1, TBFT_DOUBLE, &d, FALSE);
    memset(buffer, 'x', 4);
    EXPECT_EQ(TBFGetCellValue(t, 2, 1, buffer, 4), 1);
    EXPECT_EQ(std::string(buffer, 4), std::string(4, '\0')) << "too small for a double";

    const short s = 12;
    EXPECT_EQ(TBFSetButtonValue(t, 3, TBFT_SHORT, &s, FALSE), 1);
    EXPECT_EQ(TBFSetButtonValue(t, 5, TBFT_SHORT, &s, FALSE), 0);
    memset(buffer, 'x', 8);
    EXPECT_EQ(TBFGetButtonValue(t, 5, buffer, 8), 0);
    EXPECT_EQ(buffer[0], 0) << "zero-filled even when refused";
    TBFGetButtonValue(t, 3, buffer, 8);
    EXPECT_EQ(*reinterpret_cast<short*>(buffer), 12);
    EXPECT_EQ(TBFSetStatusValue(t, TBFT_TEXT, "status", FALSE), 1);
    EXPECT_EQ(TBFGetCellValueLength(t, -3, 0), 6);
    EXPECT_EQ(TBFSetRowHeaderValue(t, 2, TBFT_TEXT, "row", FALSE), 1);
    EXPECT_EQ(TBFGetRowHeaderValueType(t, 2), TBFT_TEXT);
    EXPECT_EQ(TBFGetRowHeaderValueType(t, 3), 0);
}

TEST_F(ValuesTest, CastsFollowTheConversionTable) {
    auto store = [&](int type, const void* data) { TBFSetCellValue(t, 0, 0, type, data, FALSE); };
    auto castText = [&] {
        char out[40] = {};
        EXPECT_EQ(TBFGetCellValueCast(t, 0, 0, TBFT_TEXT, out, 32), 1);
        return std::string(out);
    };
    const char c = 65;
    store(TBFT_CHAR, &c);
    EXPECT_EQ(castText(), "A");
    store(TBFT_TEXT, "12.7");
    int32_t l = 0;
    TBFGetCellValueCast(t, 0, 0, TBFT_LONG, &l, 4);
    EXPECT_EQ(l, 12);
    double dv = 0;
    TBFGetCellValueCast(t, 0, 0, TBFT_DOUBLE, &dv, 8);
    EXPECT_EQ(dv, 12.7);
    const double d = -2.9;
    store(TBFT_DOUBLE, &d);
    short s = 0;
    TBFGetCellValueCast(t, 0, 0, TBFT_SHORT, &s, 2);
    EXPECT_EQ(s, -2);
    EXPECT_EQ(castText(), "-2.900000");
    const double big = 1e300;
    store(TBFT_DOUBLE, &big);
    TBFGetCellValueCast(t, 0, 0, TBFT_LONG, &l, 4);
    EXPECT_EQ(l, INT32_MIN) << "what does not fit is the integer indefinite value";
    EXPECT_EQ(castText().size(), 32u) << "cut to the buffer, unterminated";
    const int32_t neg = -70000;
    store(TBFT_LONG, &neg);
    EXPECT_EQ(castText(), "-70000");
    TBFGetCellValueCast(t, 0, 0, TBFT_SHORT, &s, 2);
    EXPECT_EQ(s, int16_t(-70000 & 0xFFFF));
    float f = 0;
    TBFGetCellValueCast(t, 0, 0, TBFT_FLOAT, &f, 4);
    EXPECT_EQ(f, -70000.0f);
    EXPECT_EQ(TBFGetCellValueCast(t, 0, 0, 3, &l, 4), 0) << "a wanted type outside the table";
    const unsigned char date[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    store(TBFT_DATE, date);
    unsigned char raw[8] = {};
    EXPECT_EQ(TBFGetCellValueCast(t, 0, 0, TBFT_LONG, raw, 8), 1);
    EXPECT_EQ(memcmp(raw, date, 8), 0) << "a date answers its raw bytes";
    for (const char* text : {"inf", "nan", "0x10", "  -1e5x"}) {
        store(TBFT_TEXT, text);
        TBFGetCellValueCast(t, 0, 0, TBFT_DOUBLE, &dv, 8);
        EXPECT_EQ(dv, std::string(text) == "  -1e5x" ? -1e5 : 0.0) << text;
    }
}

TEST(TbxNumbers, FormatNumberFillsThePicture) {
    struct Case { const char* picture; double number; const char* text; };
    const Case cases[] = {
        {"-### ### ##9.99##", 1234.5, "       1 234.50  "},
        {"-### ### ##9.99##", -1234.5, "      -1 234.50  "},
        {"-### ### ##9", 0, "           0"},
        {"-### ### ##9", 1234567890, " 234 567 890"},   // the leading digit is lost
        {"### ##9", -12, "     12"},                      // no sign place: no sign
        {"+9999", 42, "+0042"},
        {"+###9", -42, "  -42"},
        {"999-", 5, "005 "},
        {"999-", -5, "005-"},
        {"9.99", 0.125, "0.13"},                         // a tie rounds away from zero
        {"9.99", -0.125, "0.13"},
        {"9.99", 2.675, "2.67"},                         // 2.675 is a little below the tie
        {"99.9#", 1.5, "01.5 "},
        {"-9", 1e300, " 0"},
        {"9.9", NAN, ""},
        {"9.9", INFINITY, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tbx::TBFFormatNumber(c.picture, c.number), c.text) << c.picture << " " << c.number;
}

TEST(TbxNumbers, DefaultTypeOfAnAcceptedEdit) {
    struct Case { const char* text; int type; };
    const Case cases[] = {
        {"1.0", TBFT_CHAR}, {"42", TBFT_CHAR}, {"-128", TBFT_CHAR}, {"-129", TBFT_SHORT}, {"300", TBFT_SHORT},
        {"70000", TBFT_LONG}, {"2147483648", TBFT_FLOAT}, {"2147483649", TBFT_DOUBLE}, {"0.5", TBFT_FLOAT}, {"3.25", TBFT_FLOAT},
        {"0.1", TBFT_DOUBLE}, {"12 ", TBFT_TEXT}, {"  7", TBFT_CHAR}, {"abc", TBFT_TEXT}, {"", TBFT_TEXT},
        {"inf", TBFT_TEXT}, {"nan", TBFT_TEXT}, {"0x1A", TBFT_TEXT}, {"1e999", TBFT_TEXT}, {"1e5", TBFT_LONG},
        {".", TBFT_TEXT}, {"-", TBFT_TEXT},
    };
    for (const Case& c : cases) {
        const LONG answer = tbx::detectValueType(c.text);
        EXPECT_EQ(LOWORD(answer), TBF_OK) << c.text;
        EXPECT_EQ(HIWORD(answer), c.type) << c.text;
    }
}

} // namespace
} // namespace tbxtest
