// The grid window against a recording parent: the four registered messages and their
// records, read-only cells, typed edits committed on moves, Enter and focus loss,
// refusals, enumerations, the dialog button, Tab, double clicks and the edit bar.
#include <cstddef>

#include "grid_wnd_fixture.h"

using GridWndTest = widgetrytest::GridWndTestBase<CGridWnd>;
using Strings = std::vector<std::string>;

TEST(GridCellMsg, LayoutIsByteForByte)
{
    EXPECT_EQ(sizeof(GRIDCELLMSG), 528u);
    EXPECT_EQ(offsetof(GRIDCELLMSG, wRow), 0u);
    EXPECT_EQ(offsetof(GRIDCELLMSG, wCol), 2u);
    EXPECT_EQ(offsetof(GRIDCELLMSG, dwParam1), 4u);
    EXPECT_EQ(offsetof(GRIDCELLMSG, dwParam2), 8u);
    EXPECT_EQ(offsetof(GRIDCELLMSG, dwParam3), 12u);
    EXPECT_EQ(offsetof(GRIDCELLMSG, szText), 16u);
    EXPECT_NE(GridCellInfoMessage(), 0u);
    EXPECT_NE(GridSelChangeMessage(), GridCellChangeMessage());
    EXPECT_EQ(GridGetEnumCellMessage(), ::RegisterWindowMessage("GetEnumCell")) << "registered by name";
}

TEST_F(GridWndTest, CreationGivesAViewAnInCellEditorAndTheFirstCell)
{
    make(4, 3);
    EXPECT_EQ(grid.GetCurrentCell(), GridPos(1, 1));
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetColCount(), 3);
    EXPECT_TRUE(grid.m_pView->m_bInCellEditing);
    EXPECT_NE(dynamic_cast<CGridInCellEditor*>(grid.Editor()), nullptr);
    EXPECT_EQ(grid.GetEditBarHeight(), 0);
    EXPECT_EQ(parent.lastControl, 77u) << "wParam is the control id";
    // The border: shadow at the top and left, white at the right and bottom.
    Capture c(grid.m_hWnd, "grid_border");
    EXPECT_EQ(c.at(5, 0), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(c.at(399, 5), RGB(255, 255, 255));
}

TEST_F(GridWndTest, AParentThatIgnoresTheMessagesGetsAReadOnlyGrid)
{
    parent.answer = false;
    make(4, 3);
    focusGrid();
    size_t from = parent.log.size();
    type("abc");
    press(VK_RETURN);
    EXPECT_TRUE(parent.Only("CellChange", from).empty());
    EXPECT_EQ(grid.m_pView->m_nCellFlags, 0u);
    EXPECT_FALSE(grid.Editor()->m_pEdit->IsWindowVisible());
}

TEST_F(GridWndTest, TypedTextIsCommittedToItsCellBeforeTheMove)
{
    parent.cells[GridPos(1, 1)] = {GCF_TEXT, "ancien", {}, -1};
    parent.cells[GridPos(2, 1)] = {GCF_TEXT, "autre", {}, -1};
    make(4, 3);
    focusGrid();
    type("neuf");
    EXPECT_EQ(editorText(), CString("neuf"));
    size_t from = parent.log.size();
    press(VK_DOWN);
    Strings log = parent.Since(from);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(parent.Only("CellChange", from), Strings{"CellChange 1,1 \"neuf\" -1"});
    // The change comes before the new cell is loaded.
    auto change = std::find(log.begin(), log.end(), "CellChange 1,1 \"neuf\" -1");
    auto load = std::find(log.begin(), log.end(), "SelChange 2,1");
    EXPECT_LT(change, load);
    EXPECT_EQ(grid.GetCurrentCell(), GridPos(2, 1));
    EXPECT_EQ(editorText(), CString("autre"));
    EXPECT_EQ(grid.GetEndEditKey(), UINT(VK_DOWN));
}

TEST_F(GridWndTest, EnterCommitsAndTheEnterKeyMoveStepsDown)
{
    parent.cells[GridPos(1, 1)] = {GCF_TEXT, "", {}, -1};
    parent.cells[GridPos(2, 1)] = {GCF_TEXT, "", {}, -1};
    make(4, 3);
    grid.SetEnterKeyMove(VK_DOWN);
    focusGrid();
    type("x");
    press(VK_RETURN);
    EXPECT_EQ(parent.cells[GridPos(1, 1)].text, "x");
    EXPECT_EQ(grid.GetCurrentCell(), GridPos(2, 1));
    // The same text again sends nothing.
    size_t from = parent.log.size();
    press(VK_RETURN);  // into the editor
    press(VK_RETURN);  // Enter in the editor
    EXPECT_TRUE(parent.Only("CellChange", from).empty());
}

TEST_F(GridWndTest, RefusedChangesStayInTheEditorForCorrection)
{
    parent.cells[GridPos(1, 1)] = {GCF_INTEGER, "5", {}, -1};
    make(4, 3);
    parent.refuse = true;
    focusGrid();
    type("12a");  // the letter is refused by the integer filter
    EXPECT_EQ(editorText(), CString("12"));
    EXPECT_FALSE(grid.CommitEdit());
    EXPECT_EQ(editorText(), CString("12"));
    EXPECT_EQ(parent.cells[GridPos(1, 1)].text, "5");
    parent.refuse = false;
    EXPECT_TRUE(grid.CommitEdit());
    EXPECT_EQ(parent.cells[GridPos(1, 1)].text, "12");
}

TEST_F(GridWndTest, EnterStepsEnumerationsAndWraps)
{
    parent.cells[GridPos(1, 1)] = {GCF_TEXT | GCF_ENUM | GCF_LISTONLY | GCF_DIALOG, "deux", {"un", "deux", "trois"}, -1};
    make(4, 3);
    CGridControlEditor& e = editor();
    EXPECT_EQ(e.m_list.GetCurSel(), 1) << "index -1: found by the text";
    focusGrid();
    press(VK_RETURN);
    EXPECT_EQ(parent.cells[GridPos(1, 1)].text, "trois") << "the enumeration comes before the dialog button";
    EXPECT_EQ(parent.cells[GridPos(1, 1)].index, 2);
    press(VK_RETURN);
    EXPECT_EQ(parent.cells[GridPos(1, 1)].text, "un") << "wraps to the first entry";
    // A refused step shows the previous entry again.
    parent.refuse = true;
    press(VK_RETURN);
    EXPECT_EQ(parent.cells[GridPos(1, 1)].text, "un");
    EXPECT_EQ(e.m_list.GetCurSel(), 0);
    EXPECT_EQ(editorText(), CString("un"));
    // A list-only enumeration takes no typing.
    char c = 'a';
    EXPECT_FALSE(e.CheckChar(&c, TRUE));
}

TEST_F(GridWndTest, TheDialogButtonProposesAnEmptyTextAndNoEntry)
{
    parent.cells[GridPos(1, 1)] = {GCF_TEXT | GCF_DIALOG, "valeur", {}, -1};
    make(4, 3);
    focusGrid();
    size_t from = parent.log.size();
    press(VK_RETURN);
    EXPECT_EQ(parent.Only("CellChange", from), Strings{"CellChange 1,1 \"\" -1"});
    // Double clicking a cell acts like Enter.
    from = parent.log.size();
    CRect r;
    grid.GetCellRect(1, 1, &r);
    CPoint p = r.CenterPoint();
    grid.m_pView->ClientToScreen(&p);
    win32AdvanceClock(1000);
    win32MouseClick(Win32MouseButton::Left, p.x, p.y);
    win32MouseClick(Win32MouseButton::Left, p.x, p.y);
    win32PumpMessages();
    EXPECT_EQ(parent.Only("CellChange", from).size(), 1u);
}

TEST_F(GridWndTest, TabAndShiftTabLeaveTheGridAndHideTheEditor)
{
    parent.cells[GridPos(1, 1)] = {GCF_TEXT, "", {}, -1};
    make(4, 3);
    focusGrid();
    press(VK_TAB);
    EXPECT_EQ(CWnd::GetFocus()->m_hWnd, after->m_hWnd);
    EXPECT_FALSE(editor().m_pEdit->IsWindowVisible());
    focusGrid();
    win32KeyDown(VK_SHIFT);
    press(VK_TAB);
    win32KeyUp(VK_SHIFT);
    EXPECT_EQ(CWnd::GetFocus()->m_hWnd, after->m_hWnd) << "the only other tab stop";
}

TEST_F(GridWndTest, FocusLossCommitsAndEscapeRestores)
{
    parent.cells[GridPos(1, 1)] = {GCF_REAL, "1.5", {}, -1};
    make(4, 3);
    focusGrid();
    type("2,5");  // the decimal character of the settings becomes "."
    EXPECT_EQ(editorText(), GridDecimalChar() == ',' ? CString("2.5") : CString("25"));
    after->SetFocus();
    win32PumpMessages();
    EXPECT_EQ(parent.cells[GridPos(1, 1)].text, std::string(editorText()));
    focusGrid();
    type("9");
    press(VK_ESCAPE);
    EXPECT_EQ(editorText(), CString(parent.cells[GridPos(1, 1)].text.c_str()));
}

TEST_F(GridWndTest, EditBarSitsAboveTheGridAndCommitsWithItsButtons)
{
    parent.cells[GridPos(1, 1)] = {GCF_TEXT, "", {}, -1};
    make(4, 3, TRUE);
    ASSERT_NE(grid.m_pEditBar, nullptr);
    int h = grid.GetEditBarHeight();
    EXPECT_GT(h, 0);
    CRect view;
    grid.m_pView->GetWindowRect(&view);
    grid.ScreenToClient(&view);
    EXPECT_EQ(view.top, 1 + h);
    SIZE total;
    grid.GetTotalSize(&total);
    EXPECT_EQ(total.cy, h + 4 * 20);
    grid.m_pEditBar->m_pEdit->SetWindowText("barre");
    grid.SendMessage(WM_COMMAND, 2);
    EXPECT_EQ(parent.cells[GridPos(1, 1)].text, "barre");
    // Resizing keeps the bar's height at the top.
    grid.SetWindowPos(NULL, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    win32PumpMessages();
    grid.m_pView->GetWindowRect(&view);
    grid.ScreenToClient(&view);
    EXPECT_EQ(view.top, 1 + h);
}

TEST_F(GridWndTest, GridCheckCharTable)
{
    struct Case { DWORD flags; const char* text; int start, end; char c; BOOL ok; char after; };
    char dec = GridDecimalChar();
    const Case cases[] = {
        {GCF_TEXT, "", 0, 0, 'x', TRUE, 'x'},         {GCF_INTEGER, "12", 2, 2, '5', TRUE, '5'},
        {GCF_INTEGER, "12", 2, 2, 'a', FALSE, 'a'},   {GCF_INTEGER, "12", 0, 0, '-', TRUE, '-'},
        {GCF_INTEGER, "12", 1, 1, '-', FALSE, '-'},   {GCF_INTEGER, "-12", 0, 1, '-', TRUE, '-'},
        {GCF_INTEGER, "-12", 0, 0, '-', FALSE, '-'},  {GCF_INTEGER, "1", 1, 1, '.', FALSE, '.'},
        {GCF_REAL, "1", 1, 1, '.', TRUE, '.'},        {GCF_REAL, "1.5", 3, 3, '.', FALSE, '.'},
        {GCF_REAL, "1.5", 1, 2, '.', TRUE, '.'},      {GCF_REAL, "1.5", 3, 3, dec, dec == '.' ? FALSE : FALSE, dec},
        {GCF_REAL, "15", 1, 1, dec, TRUE, '.'},       {GCF_REAL, "1", 1, 1, 8, TRUE, 8},
        {0, "", 0, 0, '1', FALSE, '1'},               {3, "", 0, 0, '1', FALSE, '1'},
        {GCF_TEXT | GCF_ENUM | GCF_LISTONLY, "", 0, 0, 'a', FALSE, 'a'},
        {GCF_TEXT | GCF_ENUM, "", 0, 0, 'a', TRUE, 'a'}};
    for (const Case& k : cases) {
        char c = k.c;
        EXPECT_EQ(GridCheckChar(&c, k.text, MAKELONG(k.start, k.end), k.flags, TRUE), k.ok)
            << k.flags << " \"" << k.text << "\" " << k.c;
        EXPECT_EQ(c, k.after);
    }
    char backspace = 8;
    EXPECT_FALSE(GridCheckChar(&backspace, "1", 0, GCF_INTEGER, FALSE));
}

TEST_F(GridWndTest, SizeDropDownWithoutEntriesIsTheFieldAndTwoPixels)
{
    parent.cells[GridPos(1, 1)] = {GCF_TEXT | GCF_ENUM, "", {}, -1};
    make(4, 3);
    CGridControlEditor& e = editor();
    e.SizeDropDown();
    CRect field, dropped;
    e.m_list.GetWindowRect(&field);
    e.m_list.GetDroppedControlRect(&dropped);
    EXPECT_LE(dropped.Height(), field.Height() + 2 + e.m_list.GetItemHeight(0));
}

TEST_F(GridWndTest, ShapeOperationsAndColumnWidthFlags)
{
    make(5, 5);
    grid.SetColumnWidth(1, 40, 1);
    EXPECT_EQ(grid.GetColumnWidth(1), 40);
    EXPECT_EQ(grid.m_pView->GetColumnMinWidth(1), 0);
    grid.SetColumnWidth(2, 30, 2);
    EXPECT_EQ(grid.GetColumnShare(2), 30.0f);
    grid.SetColumnWidth(3, 25, 16 | 1);
    EXPECT_EQ(grid.m_pView->GetColumnLock(3), 25);
    grid.SetColumnShare(4, 500.0f);
    EXPECT_EQ(grid.GetColumnShare(4), 100.0f);
    grid.SetRowHeight(2, 0x10018);  // taken as 16 bits
    EXPECT_EQ(grid.GetRowHeight(2), 0x18);
    EXPECT_EQ(grid.SetGridStyle(2, FALSE), 0);
    EXPECT_EQ(grid.GetGridStyle(), 2);
    grid.ShowGridLines(FALSE);
    EXPECT_EQ(grid.m_pView->m_crOutside, ::GetSysColor(COLOR_WINDOW));
    CWordArray rows;
    rows.Add(2);
    rows.Add(3);
    EXPECT_TRUE(grid.SetSelectedRows(rows, TRUE));
}

TEST_F(GridWndTest, CellColoursAreThoseThePaintUses)
{
    CGridWnd alone;
    EXPECT_EQ(alone.GetCellColor(1, 1), RGB(255, 255, 255)) << "no view yet";
    make(4, 3);
    grid.m_pView->m_crTitle = RGB(0xC8, 0xD0, 0xD4);
    grid.m_pView->m_crCell = RGB(0xFE, 0xFD, 0x01);
    struct Case {
        UINT row, col;
        COLORREF colour;
    } cases[] = {{0, 0, RGB(0xC8, 0xD0, 0xD4)}, {0, 2, RGB(0xC8, 0xD0, 0xD4)}, {3, 0, RGB(0xC8, 0xD0, 0xD4)},
                 {1, 1, RGB(0xFE, 0xFD, 0x01)}, {3, 2, RGB(0xFE, 0xFD, 0x01)}};
    for (const Case& c : cases) EXPECT_EQ(grid.GetCellColor(c.row, c.col), c.colour) << c.row << "," << c.col;
}
