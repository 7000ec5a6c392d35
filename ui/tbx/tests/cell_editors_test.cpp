#include "tbx_fixture.h"

#include <algorithm>
#include <cstring>

namespace tbxtest {
namespace {

// A user procedure that fills drop-downs, draws owner-drawn cells and counts its calls.
struct Client {
    static Client& get() {
        static Client c;
        return c;
    }
    int fills = 0;
    std::vector<TBFDRAWITEM> drawn;
    static LONG CALLBACK proc(HTBF, HWND, UINT code, LPARAM p1, LPARAM p2, LPARAM) {
        if (code == TBFU_FILLCOMBO) {
            ++get().fills;
            HWND list = reinterpret_cast<HWND>(p1);
            for (const char* item : {"red", "green", "blue"}) {
                const LRESULT at = SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
                SendMessage(list, CB_SETITEMDATA, WPARAM(at), 100 + at);
            }
        }
        if (code == TBFU_DRAWCELL) get().drawn.push_back(*reinterpret_cast<const TBFDRAWITEM*>(p2));
        return TBF_DEFAULT;
    }
};

std::vector<int>& hookParts() {
    static std::vector<int> parts;
    return parts;
}

void CALLBACK paintHook(int part, HWND, HDC, RECT*, int, int, int, float sx, float sy) {
    if (sx == 1.0f && sy == 1.0f) hookParts().push_back(part);
}

class CellEditorTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        Client::get() = Client{};
        hookParts().clear();
        makeDialog();
        TBFSetStyle(table, TBFF_NOTIFYPARENT, FALSE);
        TBFAppendCols(table, 3, 80);
        TBFAppendRows(table, 3, 16);
        TBFSetUserProc(table, Client::proc);
        SetFocus(grid);
        win32PumpMessages();
        dialogCodes().clear();
    }
};

TEST_F(CellEditorTest, DropDownsAreFilledByTheClient) {
    TBFSetCellEdit(table, TBFS_CELL, 0, 0, TBFE_COMBO, 0);
    TBFSetCurrentCell(table, 0, 0, TRUE);  // the edited cell is the current cell
    EXPECT_EQ(TBFStartEditCell(table, 0, 0), TBF_OK);
    EXPECT_EQ(Client::get().fills, 1);
    HWND list = TBFGetEditWnd(table);
    char name[16] = {};
    GetClassName(list, name, sizeof name);
    EXPECT_STREQ(name, "ComboBox");
    EXPECT_EQ(TBFStopEditCell(table, TBFU_EDITOK), TBF_OK);
    EXPECT_EQ(TBFGetCellValueType(table, 0, 0), 0) << "nothing selected: nothing stored";
    TBFStartEditCell(table, 0, 0);
    EXPECT_EQ(Client::get().fills, 2) << "once per start";
    SendMessage(TBFGetEditWnd(table), CB_SETCURSEL, 1, 0);
    EXPECT_EQ(TBFGetCellEditValueLength(table, 0, 0), 5);
    EXPECT_EQ(TBFStopEditCell(table, TBFU_EDITOK), TBF_OK);
    EXPECT_EQ(cellText(0, 0), "green");
    EXPECT_EQ(TBFGetCellItemData(table, 0, 0), 101) << "the selected item's data";
    TBFSetCellEdit(table, TBFS_CELL, 1, 1, 3, 0);
    EXPECT_EQ(TBFStartEditCell(table, 1, 1), TBF_REFUSE) << "edit type 3 is refused";
    EXPECT_EQ(TBFStartEditCell(table, -1, 1), TBF_REFUSE) << "headers have no edit type";
}

TEST_F(CellEditorTest, PictureEditsTakeTheCellsPicture) {
    TBFSetCellEdit(table, TBFS_COL, 0, 1, TBFE_PICEDIT, 0);
    TBFSetDefFormat(table, TBFS_COL, 0, 1, DT_RIGHT, "9999", FALSE);
    const int16_t value = 42;
    TBFSetCellValue(table, 1, 1, TBFT_SHORT, &value, FALSE);
    TBFSetCurrentCell(table, 1, 1, TRUE);
    press(VK_F2);
    HWND edit = TBFGetEditWnd(table);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(testwin::windowText(edit), "4200") << "the raw text formatted through the mask";
    char mask[8];
    EXPECT_TRUE(PICGetMask(edit, mask, sizeof mask));
    SetWindowText(edit, "");
    type("7x3");
    EXPECT_EQ(testwin::windowText(edit), "73");
    press(VK_RETURN);
    EXPECT_EQ(TBFGetCellValueType(table, 1, 1), TBFT_CHAR);
    EXPECT_EQ(codesWithoutFocus(), (std::vector<WORD>{TBFN_CURCELL, TBFN_EDITSTART, TBFN_EDITOK}))
        << "characters taken by the mask send no edit change";
}

TEST_F(CellEditorTest, OwnerDrawnValuesAndThePaintHook) {
    TBFSetStyle(table, TBFF_NOTIFYPARENT | TBFF_COLHEADERS | TBFF_ROWHEADERS | TBFF_STATUSBAR | TBFF_HSCROLL |
                           TBFF_VSCROLL, FALSE);
    TBFSetRowHdrWidth(table, 30);
    TBFSetCellValueEx(table, 2, 1, TBFT_OWNERDRAW, nullptr, 77, FALSE);
    TBFHookPaint(table, paintHook);
    InvalidateRect(grid, nullptr, FALSE);
    UpdateWindow(grid);
    ASSERT_EQ(Client::get().drawn.size(), 1u);
    const TBFDRAWITEM item = Client::get().drawn[0];
    EXPECT_EQ(item.row, 2);
    EXPECT_EQ(item.col, 1);
    EXPECT_EQ(item.itemData, 77);
    EXPECT_EQ(item.right - item.left, 85 - 6) << "the cell inset by 3 pixels each side";
    std::vector<int> parts = hookParts();
    std::sort(parts.begin(), parts.end());
    EXPECT_EQ(parts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9, 9, 9}));
    TBFUnHookPaint(table);
}

} // namespace
} // namespace tbxtest
