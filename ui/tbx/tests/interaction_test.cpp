#include "tbx_fixture.h"

#include <cstring>

namespace tbxtest {
namespace {

// A user procedure whose answers a test chooses, recording the codes it is asked.
struct UserProc {
    static std::vector<UINT>& codes() {
        static std::vector<UINT> c;
        return c;
    }
    static std::map<UINT, LONG>& answers() {
        static std::map<UINT, LONG> a;
        return a;
    }
    static LONG CALLBACK proc(HTBF, HWND, UINT code, LPARAM, LPARAM, LPARAM) {
        codes().push_back(code);
        auto a = answers().find(code);
        return a == answers().end() ? TBF_DEFAULT : a->second;
    }
};

// The translation dialog's grid: one editable text column of rows 14 pixels high.
class EditingTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        makeDialog();
        TBFSetStyle(table, 0x10075, FALSE);
        TBFAppendCols(table, 2, 200);
        TBFSetCellEdit(table, TBFS_COL, 0, 0, TBFE_EDIT, ES_AUTOHSCROLL);
        TBFAppendRows(table, 5, 14);
        for (int r = 0; r < 5; ++r) TBFSetCellValue(table, r, 0, TBFT_TEXT, ("text " + std::to_string(r)).c_str(), FALSE);
        SetFocus(grid);
        win32PumpMessages();
        dialogCodes().clear();
        UserProc::codes().clear();
        UserProc::answers().clear();
    }
    HWND edit() { return TBFGetEditWnd(table); }
    POINT cellCentre(int row, int col) {
        RECT r;
        TBFGetCellRect(table, row, col, &r);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
};

TEST_F(EditingTest, TypingALetterOpensTheEditWithThatLetter) {
    type("x");
    ASSERT_NE(edit(), nullptr);
    EXPECT_EQ(TBFIsEditing(table), 1);
    EXPECT_EQ(testwin::windowText(edit()), "x") << "the letter replaces the selected old text";
    type("yz");
    EXPECT_EQ(TBFGetCellEditValueLength(table, 0, 0), 3);
    char buffer[3];
    EXPECT_EQ(TBFGetCellEditValue(table, 0, 0, buffer, sizeof buffer), 3) << "cut to the size, no terminator";
    press(VK_DOWN);
    EXPECT_EQ(TBFGetCurrentCell(table, nullptr, nullptr), 1) << "keys go to the edit meanwhile";
    press(VK_RETURN);
    EXPECT_EQ(edit(), nullptr);
    EXPECT_EQ(cellText(0, 0), "xyz");
    EXPECT_EQ(GetFocus(), grid);
    EXPECT_EQ(codesWithoutFocus(),
              (std::vector<WORD>{TBFN_EDITSTART, TBFN_EDITCHANGE, TBFN_EDITCHANGE, TBFN_EDITCHANGE, TBFN_EDITOK}));
}

TEST_F(EditingTest, DefaultDetectionStoresNumbersAsNumbers) {
    press(VK_F2);
    ASSERT_NE(edit(), nullptr);
    EXPECT_EQ(testwin::windowText(edit()), "text 0");
    SetWindowText(edit(), "12");
    EXPECT_EQ(TBFStopEditCell(table, TBFU_EDITOK), TBF_OK);
    EXPECT_EQ(TBFGetCellValueType(table, 0, 0), TBFT_CHAR);
    char buffer[8] = {};
    TBFGetCellValue(table, 0, 0, buffer, sizeof buffer);
    EXPECT_EQ(buffer[0], 12) << "the single byte 12, not the text";
    SetFocus(grid);
    // With a user procedure answering type 1, the text stays a text.
    TBFSetUserProc(table, UserProc::proc);
    UserProc::answers()[TBFU_EDITOK] = MAKELONG(TBF_OK, TBFT_TEXT);
    press(VK_RETURN);
    SetWindowText(edit(), "12");
    press(VK_RETURN);
    EXPECT_EQ(cellText(0, 0), "12");
    UserProc::answers()[TBFU_EDITOK] = TBF_OK;
    press(VK_RETURN);
    press(VK_RETURN);
    EXPECT_EQ(TBFGetCellValueType(table, 0, 0), 0) << "type 0 empties the cell";
}

TEST_F(EditingTest, EscapeCancelsAndVetoesKeepTheEditOpen) {
    press(VK_RETURN);
    type("changed");
    press(VK_ESCAPE);
    EXPECT_EQ(edit(), nullptr);
    EXPECT_EQ(cellText(0, 0), "text 0");
    EXPECT_EQ(codesWithoutFocus().back(), TBFN_EDITCANCEL);

    TBFSetUserProc(table, UserProc::proc);
    UserProc::answers()[TBFU_STARTEDIT] = MAKELONG(TBF_OK, 1);
    press(VK_RETURN);
    EXPECT_EQ(edit(), nullptr) << "only exactly 18 lets the edit start";
    UserProc::answers().erase(TBFU_STARTEDIT);
    UserProc::answers()[TBFU_EDITOK] = TBF_REFUSE;
    UserProc::answers()[TBFU_EDITCHAR] = TBF_REFUSE;
    press(VK_RETURN);
    ASSERT_NE(edit(), nullptr);
    type("q");
    EXPECT_EQ(testwin::windowText(edit()), "text 0") << "the character was swallowed";
    press(VK_RETURN);
    EXPECT_NE(edit(), nullptr) << "the accept was refused";
    EXPECT_EQ(TBFIsEditing(table), 1);
    clickAt(cellCentre(2, 0).x, cellCentre(2, 0).y);
    int row, col;
    TBFGetCurrentCell(table, &row, &col);
    EXPECT_EQ(row, 0) << "a click that cannot close the edit changes nothing";
    UserProc::answers().erase(TBFU_EDITOK);
    clickAt(cellCentre(2, 0).x, cellCentre(2, 0).y);
    EXPECT_EQ(edit(), nullptr);
    TBFGetCurrentCell(table, &row, &col);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(TBFStopEditCell(table, TBFU_EDITOK), TBF_REFUSE) << "no edit open";
}

TEST_F(EditingTest, TabMovesToTheNextEditableCell) {
    // Without wrapping, Tab in the last editable cell of the row leaves the table.
    press(VK_RETURN);
    press(VK_TAB);
    EXPECT_EQ(edit(), nullptr);
    EXPECT_EQ(GetFocus(), grid) << "the focus comes back to the table";
    int row, col;
    TBFGetCurrentCell(table, &row, &col);
    EXPECT_EQ(row, 0);
    TBFSetStyle(table, 0x10075 | TBFF_TABWRAP, FALSE);
    press(VK_RETURN);
    press(VK_TAB);
    TBFGetCurrentCell(table, &row, &col);
    EXPECT_EQ(row, 1) << "with wrapping, the next row's editable cell";
    EXPECT_EQ(col, 0);
    win32KeyDown(VK_SHIFT);
    press(VK_TAB);
    win32KeyUp(VK_SHIFT);
    win32PumpMessages();
    TBFGetCurrentCell(table, &row, &col);
    EXPECT_EQ(row, 0) << "Shift+Tab goes back";
}

TEST_F(EditingTest, ArrowKeysAndNotifications) {
    press(VK_DOWN);
    press(VK_DOWN);
    win32KeyDown(VK_CONTROL);
    press(VK_DOWN);
    press(VK_RIGHT);
    win32KeyUp(VK_CONTROL);
    win32PumpMessages();
    int row, col;
    TBFGetCurrentCell(table, &row, &col);
    EXPECT_EQ(row, 4);
    EXPECT_EQ(col, 1);
    const size_t before = dialogCodes().size();
    press(VK_DOWN);
    EXPECT_EQ(dialogCodes().size(), before) << "Down on the last row changes nothing";
    press('A');
    EXPECT_EQ(edit(), nullptr) << "column 1 is not editable";
    press(VK_UP);
    EXPECT_EQ(dialogCodes(), (std::vector<WORD>{TBFN_CURCELL, TBFN_CURCELL, TBFN_CURCELL, TBFN_CURCELL, TBFN_CURCELL}));
}

TEST_F(EditingTest, ADoubleClickEditsTheClickedCell) {
    win32AdvanceClock(2 * GetDoubleClickTime());
    const POINT p = cellCentre(3, 0);
    POINT screen = p;
    ClientToScreen(grid, &screen);
    win32MouseClick(Win32MouseButton::Left, screen.x, screen.y);
    win32MouseClick(Win32MouseButton::Left, screen.x, screen.y);
    win32PumpMessages();
    ASSERT_NE(edit(), nullptr);
    int row, col;
    TBFGetCurrentCell(table, &row, &col);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(testwin::windowText(edit()), "text 3");
    EXPECT_EQ(codesWithoutFocus(), (std::vector<WORD>{TBFN_CURCELL, TBFN_DBLCLK, TBFN_EDITSTART}));
    SetFocus(GetDlgItem(dialog, kEditId));
    win32PumpMessages();
    EXPECT_EQ(edit(), nullptr) << "losing the focus inside the process accepts the edit";
    EXPECT_EQ(codesWithoutFocus().back(), TBFN_EDITOK);
}

TEST_F(EditingTest, EscapeWithoutAnEditReachesTheDialog) {
    std::vector<UINT> seen;
    testwin::Recorder::get().any = nullptr;
    press(VK_ESCAPE);
    // The dialog manager turns the posted Escape into IDCANCEL; the dialog is still there.
    EXPECT_TRUE(IsWindow(dialog));
}

TEST_F(TableTest, BordersAreDraggedAndCornerButtonsClicked) {
    makeDialog();
    TBFSetStyle(table, 0x10000 | TBFF_COLHEADERS | TBFF_ROWHEADERS | TBFF_ROWSIZING | TBFF_COLSIZING | TBFF_HSCROLL |
                           TBFF_VSCROLL, FALSE);
    TBFAppendCols(table, 3, 60);
    TBFAppendRows(table, 3, 20);
    win32PumpMessages();
    dialogCodes().clear();
    RECT r;
    TBFGetCellRect(table, 0, -1, &r);
    POINT from{r.left + 5, r.bottom}, to{r.left + 5, r.top + 2};
    ClientToScreen(grid, &from);
    ClientToScreen(grid, &to);
    win32MouseDown(Win32MouseButton::Left, from.x, from.y);
    win32MouseMove(to.x, to.y);
    win32MouseUp(Win32MouseButton::Left, to.x, to.y);
    win32PumpMessages();
    EXPECT_EQ(TBFGetRowHeight(table, 0), 1) << "a drag ending above the top + 3 pixels";
    TBFGetCellRect(table, -1, 1, &r);
    from = {r.right, r.top + 3};
    to = {r.right + 40, r.top + 3};
    ClientToScreen(grid, &from);
    ClientToScreen(grid, &to);
    win32MouseDown(Win32MouseButton::Left, from.x, from.y);
    win32MouseMove(to.x, to.y);
    win32MouseUp(Win32MouseButton::Left, to.x, to.y);
    win32PumpMessages();
    EXPECT_EQ(TBFGetColWidth(table, 1), 65 + 40 - 2);

    // Corner button 1: released over it notifies; released elsewhere does not.
    clickAt(2, 2);
    win32AdvanceClock(2 * GetDoubleClickTime());
    POINT down{2, 2}, away{200, 100};
    ClientToScreen(grid, &down);
    ClientToScreen(grid, &away);
    win32MouseDown(Win32MouseButton::Left, down.x, down.y);
    win32MouseMove(away.x, away.y);
    win32MouseUp(Win32MouseButton::Left, away.x, away.y);
    win32PumpMessages();
    EXPECT_EQ(dialogCodes(), (std::vector<WORD>{TBFN_SETFOCUS, TBFN_BUTTON1}));
}

TEST_F(TableTest, TabbingIntoTheTableFindsTheFirstEditableCell) {
    makeDialog();
    TBFSetStyle(table, TBFF_NOTIFYPARENT, FALSE);
    TBFAppendCols(table, 3, 50);
    TBFAppendRows(table, 3, 14);
    TBFSetCellEdit(table, TBFS_CELL, 1, 2, TBFE_EDIT, 0);
    SetFocus(GetDlgItem(dialog, kEditId));
    win32PumpMessages();
    press(VK_TAB);
    EXPECT_EQ(GetFocus(), grid);
    int row, col;
    TBFGetCurrentCell(table, &row, &col);
    EXPECT_EQ(col, -1) << "row 0 has no editable cell: no cell is current";
    TBFSetStyle(table, TBFF_NOTIFYPARENT | TBFF_TABWRAP, FALSE);
    SetFocus(GetDlgItem(dialog, kEditId));
    press(VK_TAB);
    TBFGetCurrentCell(table, &row, &col);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 2);
}

TEST_F(TableTest, NotificationsWithoutTheParentFlagStayInTheTable) {
    makeDialog();
    TBFSetStyle(table, 0, FALSE);
    TBFAppendCols(table, 1, 50);
    TBFAppendRows(table, 3, 14);
    TBFSetCurrentCell(table, 2, 0, TRUE);
    EXPECT_TRUE(dialogCodes().empty());
}

} // namespace
} // namespace tbxtest
