// The grid engine: geometry and layout tables, proportional widths, column letters,
// painting on captured pixels, navigation through the input driver, the in-place editor
// and the edit commands.
#include "grid_fixture.h"

using widgetrytest::GridTest;

TEST_F(GridTest, SizesHiddenStatesAndOrdinals)
{
    makeGrid(10, 6);
    auto& v = *view;
    v.SetColumnWidth(2, -80, TRUE);
    EXPECT_EQ(v.GetColumnWidth(2), 80) << "the absolute value";
    EXPECT_EQ(v.GetColumnWidth(3), 50) << "the default";
    v.ShowColumn(3, FALSE, FALSE);
    EXPECT_EQ(v.GetColumnHiddenState(3), 1u);
    EXPECT_EQ(v.GetColumnWidth(3), 0);
    v.ShowColumn(3, TRUE, FALSE);
    EXPECT_EQ(v.GetColumnHiddenState(3), 0u);
    // A zero width hides with state 2; hiding and showing such a column leaves it hidden.
    v.SetColumnWidth(4, 0, TRUE);
    EXPECT_EQ(v.GetColumnHiddenState(4), 2u);
    v.ShowColumn(4, FALSE, FALSE);
    v.ShowColumn(4, TRUE, FALSE);
    EXPECT_EQ(v.GetColumnHiddenState(4), 2u);
    v.SetColumnWidth(4, 30, TRUE);
    EXPECT_EQ(v.GetColumnHiddenState(4), 0u);
    EXPECT_EQ(v.GetColumnWidth(4), 30);
    v.SetRowHeight(5, 0, TRUE);
    EXPECT_EQ(v.GetRowHiddenState(5), 2u);
    EXPECT_EQ(v.GetRowHeight(5), 0);
    // Readers beyond the per-column arrays answer 0.
    EXPECT_EQ(v.GetColumnMinWidth(500), 0);
    EXPECT_EQ(v.GetColumnShare(500), 0.0f);
    v.SetColumnShare(1, 250.0f);
    EXPECT_EQ(v.GetColumnShare(1), 100.0f) << "capped";
    // Ordinals: titles, then from the top row / left column.
    v.m_nTopRow = 4;
    v.m_nLeftCol = 3;
    EXPECT_EQ(v.RowFromOrdinal(0), 0u);
    EXPECT_EQ(v.RowFromOrdinal(1), 4u);
    EXPECT_EQ(v.ColumnFromOrdinal(2), 4u);
    EXPECT_EQ(v.CellFromOrdinals(2, 1), GridPos(5, 3));
}

TEST_F(GridTest, CellRectanglesJoinedCellsAndTextRectangles)
{
    makeGrid(5, 5);
    auto& v = *view;
    struct Case { UINT row, col; CRect rect; };
    const Case cases[] = {{0, 0, CRect(0, 0, 50, 20)}, {1, 1, CRect(50, 20, 100, 40)}, {4, 4, CRect(200, 80, 250, 100)},
                          {2, 3, CRect(150, 40, 200, 60)}};
    for (const Case& k : cases) EXPECT_EQ(v.GetCellRect(GridPos(k.row, k.col), nullptr), k.rect) << k.row << "," << k.col;
    // Style bits 0-1 join a cell to the next column, in a chain.
    v.SetCellStyle(2, 1, 1);
    v.SetCellStyle(2, 2, 2);
    EXPECT_EQ(v.GetCellRect(GridPos(2, 1), nullptr), CRect(50, 40, 200, 60));
    v.SetCellStyle(2, 4, 3);
    EXPECT_EQ(v.GetCellRect(GridPos(2, 4), nullptr), CRect(200, 40, 250, 60)) << "the last column joins nothing";
    EXPECT_EQ(v.GetCellStyle(2, 2), 2);
    EXPECT_EQ(v.GetCellTextRect(GridPos(1, 1), nullptr), CRect(52, 22, 99, 39));
    EXPECT_TRUE(v.GetCellRect(GridPos(7, 1), nullptr).IsRectEmpty()) << "outside the counts";
    EXPECT_EQ(v.GetRowRect(3, nullptr), CRect(0, 60, 250, 80));
    EXPECT_EQ(v.CellFromPoint(CPoint(75, 45), nullptr, nullptr), GridPos(2, 1));
    EXPECT_EQ(v.CellFromPoint(CPoint(390, 290), nullptr, nullptr), DWORD(-1));
}

TEST_F(GridTest, HitZonesNearBordersAndLocks)
{
    makeGrid(5, 5);
    auto& v = *view;
    struct Case { CPoint p; UINT zone; };
    const Case cases[] = {{{75, 10}, GRID_ZONE_BODY},          // column title, titles do not select
                          {{97, 10}, GRID_ZONE_COLUMN_BORDER}, // near its right edge
                          {{25, 37}, GRID_ZONE_ROW_BORDER},    // row title near its bottom
                          {{25, 30}, GRID_ZONE_BODY},
                          {{75, 38}, GRID_ZONE_BODY},          // body cells take no border
                          {{97, 30}, GRID_ZONE_BODY},
                          {{390, 290}, 0u}};
    for (const Case& k : cases) {
        CGridHitInfo info;
        v.HitTest(k.p, info);
        EXPECT_EQ(info.m_nZone, k.zone) << k.p.x << "," << k.p.y;
    }
    CGridHitInfo info;
    v.m_nStyle = 1;
    v.HitTest(CPoint(75, 10), info);
    EXPECT_EQ(info.m_nZone, UINT(GRID_ZONE_COLUMN_TITLE));
    v.HitTest(CPoint(25, 30), info);
    EXPECT_EQ(info.m_nZone, UINT(GRID_ZONE_ROW_TITLE));
    v.HitTest(CPoint(10, 5), info);
    EXPECT_EQ(info.m_nZone, UINT(GRID_ZONE_CORNER));
    v.SetColumnLock(1, 1);
    v.HitTest(CPoint(97, 10), info);
    EXPECT_EQ(info.m_nZone, UINT(GRID_ZONE_COLUMN_TITLE)) << "a locked border cannot be dragged";
    v.m_bResize = FALSE;
    v.HitTest(CPoint(25, 37), info);
    EXPECT_EQ(info.m_nZone, UINT(GRID_ZONE_ROW_TITLE));
}

TEST_F(GridTest, ScrollBarsAppearWhenTheBodyDoesNotFit)
{
    makeGrid(14, 7);  // 14 x 20 = 280 of 300, 7 x 50 = 350 of 400: everything fits
    auto& v = *view;
    EXPECT_FALSE(v.m_bVertBar);
    EXPECT_FALSE(v.m_bHorzBar);
    EXPECT_EQ(v.m_nTopRow, 1);
    EXPECT_EQ(v.m_nLastVisibleRow, 13);
    EXPECT_FALSE(v.m_bLastRowCut);
    v.SetRowCount(16);  // 320 > 300
    EXPECT_TRUE(v.m_bVertBar);
    EXPECT_TRUE(v.GetStyle() & WS_VSCROLL);
    int lo, hi;
    v.GetScrollRange(SB_VERT, &lo, &hi);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 1 + 15 - v.m_nRowsOnLastPage);
    // A narrower space then needs the horizontal bar too: 8 columns of 50 in 400 less the bar.
    v.SetColumnCount(8);
    EXPECT_TRUE(v.m_bHorzBar);
    EXPECT_TRUE(v.m_bVertBar);
    v.SetRowCount(3);
    v.SetColumnCount(3);
    EXPECT_FALSE(v.m_bVertBar);
    EXPECT_FALSE(v.m_bHorzBar);
}

// The vertical range leaves out the hidden body rows only: not the title row, not rows past
// the count; whether few rows are hidden or more than the body holds.
TEST_F(GridTest, ScrollRangeLeavesOutTheHiddenBodyRows)
{
    struct Case {
        const char* what;
        std::vector<UINT> hidden;
        int hiddenInBody;
    };
    std::vector<UINT> many;
    for (UINT r = 2; r < 31; ++r) many.push_back(r);
    for (UINT r = 70; r < 141; ++r) many.push_back(r);
    const Case cases[] = {
        {"none", {}, 0},
        {"one", {5}, 1},
        {"the title row and one past the count", {0, 7, 75}, 1},
        {"more hidden than the body has rows", many, 29},
    };
    makeGrid(60, 3);
    auto& v = *view;
    for (const Case& c : cases) {
        for (UINT r : c.hidden) v.ShowRow(r, FALSE, FALSE);
        ASSERT_TRUE(v.m_bVertBar) << c.what;
        int lo, hi;
        v.GetScrollRange(SB_VERT, &lo, &hi);
        EXPECT_EQ(lo, 1) << c.what;
        EXPECT_EQ(hi, 1 + 59 - int(v.m_nRowsOnLastPage) - c.hiddenInBody) << c.what;
        for (UINT r : c.hidden) v.ShowRow(r, TRUE, FALSE);
    }
}

TEST_F(GridTest, DefaultSizesComeFromTheFont)
{
    makeGrid(3, 3, CRect(0, 0, 400, 300), 0, 0);
    auto& v = *view;
    CClientDC dc(&v);
    dc.SelectObject(&v.m_font);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    EXPECT_EQ(v.m_nDefRowHeight, tm.tmHeight + std::max<int>(tm.tmExternalLeading, 1) + 6);
    CSize sample = dc.GetTextExtent(v.m_strSample);
    EXPECT_EQ(v.m_nDefColWidth, sample.cx + 6);
    EXPECT_EQ(v.m_strSample, CString("Cha\xeene par d\xe9" "faut"));
}

TEST_F(GridTest, ProportionalWidthsShareTheSpaceAndKeepTheirMinima)
{
    makeGrid(3, 4, CRect(0, 0, 401, 200));
    auto& v = *view;
    v.SetColumnWidth(0, 100, FALSE);  // fixed: no share, no minimum
    v.SetColumnShare(1, 50);
    v.SetColumnShare(2, 25);
    v.SetColumnShare(3, 25);
    v.AdjustColumnWidths(-1);
    int space = v.m_rcGrid.Width() - 1 - 100;
    EXPECT_EQ(v.GetColumnWidth(1), int(space * 0.5));
    EXPECT_EQ(v.GetColumnWidth(2), int(space * 0.25));
    EXPECT_EQ(v.GetColumnWidth(3), space - v.GetColumnWidth(1) - v.GetColumnWidth(2)) << "the last takes the rest";
    // A minimum wins over its share.
    v.SetColumnMinWidth(3, 200);
    v.AdjustColumnWidths(-1);
    EXPECT_GE(v.GetColumnWidth(3), 200);
    EXPECT_LE(v.GetColumnWidth(1) + v.GetColumnWidth(2) + v.GetColumnWidth(3), space + 3);
    // Style bit 2 keeps the widths as set.
    v.m_nStyle = 4;
    v.SetColumnWidth(1, 17, FALSE);
    v.AdjustColumnWidths(-1);
    EXPECT_EQ(v.GetColumnWidth(1), 17);
}

TEST_F(GridTest, ColumnLettersAreBijectiveBase26)
{
    makeGrid(2, 2);
    struct Case { UINT n; const char* letters; };
    const Case cases[] = {{0, "A"}, {25, "Z"}, {26, "AA"}, {27, "AB"}, {676, "ZA"}, {702, "AAA"}, {65534, "CRXO"}};
    for (const Case& k : cases) EXPECT_EQ(view->ColumnLetters(k.n), CString(k.letters)) << k.n;
}

TEST_F(GridTest, PaintingLinesTitlesOutsideAndTheCurrentCell)
{
    makeGrid(4, 4);
    auto& v = *view;
    v.m_crOutside = RGB(0, 200, 0);
    v.m_bColumnLetters = TRUE;
    v.m_bRowNumbers = TRUE;
    v.Invalidate();
    win32PumpMessages();
    Capture c(v.m_hWnd, "grid_lines");
    COLORREF grey = RGB(0x80, 0x80, 0x80);
    EXPECT_EQ(c.at(50, 70), RGB(0, 0, 0)) << "the line after the title column is black";
    EXPECT_EQ(c.at(75, 20), RGB(0, 0, 0)) << "the line after the title row is black";
    EXPECT_EQ(c.at(150, 70), grey) << "between body columns";
    EXPECT_EQ(c.at(125, 60), grey) << "between body rows";
    EXPECT_EQ(c.at(300, 50), RGB(0, 200, 0)) << "right of the last column";
    EXPECT_EQ(c.at(100, 200), RGB(0, 200, 0)) << "below the last row";
    // Raised titles: a white line at the top of a title cell, the face colour inside.
    EXPECT_EQ(c.at(75, 0), RGB(255, 255, 255));
    EXPECT_EQ(c.at(60, 15), ::GetSysColor(COLOR_BTNFACE));
    // Text is drawn: some ink in a body cell and in a numbered row title.
    CRect body(52, 42, 98, 58);
    EXPECT_LT(c.count(body, ::GetSysColor(COLOR_WINDOW)), body.Width() * body.Height());
    // Row 1 is selected (inverted); the current cell (1, 1) inverts a frame on top of it: its
    // edge comes back to the window colour, its inside stays inverted.
    COLORREF window = ::GetSysColor(COLOR_WINDOW);
    COLORREF inverted = RGB(255 - GetRValue(window), 255 - GetGValue(window), 255 - GetBValue(window));
    EXPECT_EQ(c.at(60, 25), inverted);
    EXPECT_EQ(c.at(51, 25), window);
    EXPECT_EQ(c.at(60, 21), window);
    EXPECT_EQ(c.at(160, 25), inverted);
    // Grid lines off: the body shows none, the title lines stay.
    v.m_bGridLines = FALSE;
    v.Invalidate();
    win32PumpMessages();
    Capture off(v.m_hWnd, "grid_no_lines");
    EXPECT_EQ(off.at(150, 70), window);
    EXPECT_EQ(off.at(50, 70), RGB(0, 0, 0));
}

TEST_F(GridTest, ClicksOnTitlesAndCellsMoveTheCurrentCell)
{
    makeGrid(6, 5);
    auto& v = *view;
    clickCell(3, 2);
    EXPECT_EQ(v.m_nCurrentCell, GridPos(3, 2));
    EXPECT_EQ(v.Selected(), std::vector<WORD>{3});
    clickCell(0, 4);  // a column title: that column on the top row
    EXPECT_EQ(v.m_nCurrentCell, GridPos(1, 4));
    clickCell(5, 0);  // a row title: that row on the left column
    EXPECT_EQ(v.m_nCurrentCell, GridPos(5, 1));
    // Clicking the current cell again moves nothing.
    size_t moves = v.moves.size();
    clickCell(5, 1);
    EXPECT_EQ(v.moves.size(), moves);
}

TEST_F(GridTest, CtrlAndShiftSelectRunsOfRows)
{
    makeGrid(10, 3);
    auto& v = *view;
    v.m_nStyle = 2;
    clickCell(3, 1);
    clickCell(4, 1, MK_SHIFT);
    clickCell(5, 1, MK_SHIFT);
    EXPECT_EQ(v.Selected(), (std::vector<WORD>{3, 4, 5}));
    clickCell(7, 1, MK_SHIFT);
    EXPECT_EQ(v.Selected(), (std::vector<WORD>{3, 4, 5, 6, 7}));
    clickCell(1, 1, MK_SHIFT);
    EXPECT_EQ(v.Selected(), (std::vector<WORD>{3, 2, 1}));
    clickCell(2, 1, MK_CONTROL);
    EXPECT_EQ(v.Selected(), (std::vector<WORD>{3, 1})) << "Ctrl on a selected row removes it";
    clickCell(8, 1, MK_CONTROL);
    EXPECT_EQ(v.Selected(), (std::vector<WORD>{3, 1, 8}));
    // Shift while the current row is not selected empties the selection.
    clickCell(8, 1, MK_CONTROL);
    clickCell(6, 1, MK_SHIFT);
    EXPECT_TRUE(v.Selected().empty());
    // The corner selects every body row.
    clickCell(0, 0);
    EXPECT_EQ(v.Selected().size(), 9u);
    CWordArray rows;
    rows.Add(0);
    EXPECT_FALSE(v.SetSelectedRows(rows, FALSE)) << "a title row";
    rows[0] = 4;
    EXPECT_TRUE(v.SetSelectedRows(rows, FALSE));
    EXPECT_EQ(v.Selected(), std::vector<WORD>{4});
}

TEST_F(GridTest, KeysMoveSkipHiddenAndJoinedCellsAndScroll)
{
    makeGrid(40, 12);
    auto& v = *view;
    v.SetFocus();
    v.SetColumnWidth(3, 0, TRUE);
    v.SetCellStyle(1, 4, 1);
    press(VK_RIGHT);
    EXPECT_EQ(v.m_nCurrentCell, GridPos(1, 2));
    press(VK_RIGHT);
    EXPECT_EQ(v.m_nCurrentCell, GridPos(1, 4)) << "over the hidden column";
    press(VK_RIGHT);
    EXPECT_EQ(v.m_nCurrentCell, GridPos(1, 6)) << "over the joined neighbour";
    press(VK_LEFT);
    EXPECT_EQ(v.m_nCurrentCell, GridPos(1, 4));
    press(VK_UP);
    EXPECT_EQ(v.m_nCurrentCell, GridPos(1, 4)) << "titles are not current";
    press(VK_END);
    EXPECT_EQ(GridCol(v.m_nCurrentCell), 11);
    EXPECT_TRUE(v.IsColumnVisible(11));
    EXPECT_GT(v.m_nLeftCol, 1);
    press(VK_HOME);
    EXPECT_EQ(GridCol(v.m_nCurrentCell), 1);
    EXPECT_EQ(v.m_nLeftCol, 1);
    for (int i = 0; i < 20; ++i) press(VK_DOWN);
    EXPECT_EQ(GridRow(v.m_nCurrentCell), 21);
    EXPECT_TRUE(v.IsRowVisible(21));
    EXPECT_GT(v.m_nTopRow, 1);
    press(VK_NEXT);
    EXPECT_GT(GridRow(v.m_nCurrentCell), 21);
    press(VK_PRIOR);
    press(VK_PRIOR);
    press(VK_PRIOR);
    EXPECT_EQ(v.m_nTopRow, 1);
    win32KeyDown(VK_CONTROL);
    press(VK_END);
    win32KeyUp(VK_CONTROL);
    EXPECT_EQ(v.m_nCurrentCell, GridPos(39, 11));
    EXPECT_TRUE(v.IsRowVisible(39));
}

TEST_F(GridTest, BorderDragsResizeWithinTheGridAndZonesSetCursors)
{
    makeGrid(5, 5);
    auto& v = *view;
    CPoint border(98, 10);
    v.ClientToScreen(&border);
    win32MouseMove(border.x, border.y);
    win32PumpMessages();
    EXPECT_EQ(v.m_nCursorZone, UINT(GRID_ZONE_COLUMN_BORDER));
    EXPECT_EQ(::GetClassLong(v.m_hWnd, GCL_HCURSOR), 0u) << "the class cursor is taken away over a zone";
    win32MouseDown(Win32MouseButton::Left, border.x, border.y);
    win32PumpMessages();
    RECT clip;
    ::GetClipCursor(&clip);
    CRect grid = v.m_rcGrid;
    v.ClientToScreen(&grid);
    EXPECT_EQ(CRect(clip), grid) << "the cursor is confined to the grid";
    win32MouseMove(border.x + 30, border.y);
    win32PumpMessages();
    win32MouseUp(Win32MouseButton::Left, border.x + 30, border.y);
    win32PumpMessages();
    EXPECT_EQ(v.GetColumnWidth(1), 78) << "the border follows the pointer from the cell's edge";
    // Dragged left past the column's own left edge: 16 pixels wide.
    CPoint again(127, 10);
    v.ClientToScreen(&again);
    win32MouseMove(again.x, again.y);
    win32PumpMessages();
    win32MouseDown(Win32MouseButton::Left, again.x, again.y);
    win32MouseMove(again.x - 200, again.y);
    win32MouseUp(Win32MouseButton::Left, again.x - 200, again.y);
    win32PumpMessages();
    EXPECT_EQ(v.GetColumnWidth(1), 16);
    CPoint body(200, 60);
    v.ClientToScreen(&body);
    win32MouseMove(body.x, body.y);
    win32PumpMessages();
    EXPECT_EQ(v.m_nCursorZone, UINT(GRID_ZONE_BODY));
}

TEST_F(GridTest, ThumbTrackingScrollsOnlyWhenOn)
{
    makeGrid(60, 3);
    auto& v = *view;
    v.OnVScroll(SB_THUMBTRACK, 10, NULL);
    EXPECT_EQ(v.m_nTopRow, 1);
    v.m_bThumbTrack = TRUE;
    v.OnVScroll(SB_THUMBTRACK, 10, NULL);
    EXPECT_EQ(v.m_nTopRow, 10);
    v.OnVScroll(SB_THUMBPOSITION, 5, NULL);
    EXPECT_EQ(v.m_nTopRow, 5);
    EXPECT_EQ(v.GetScrollPos(SB_VERT), 5);
    v.OnVScroll(SB_THUMBPOSITION, 60000, NULL);
    EXPECT_EQ(v.m_nTopRow, v.m_nLastTopRow);
}

TEST_F(GridTest, InCellEditorCommitsOnceAndFollowsTheCurrentCell)
{
    makeGrid(30, 4);
    auto& v = *view;
    v.m_bInCellEditing = TRUE;
    v.UpdateCellEditor(TRUE);
    auto* editor = static_cast<CGridTextEditor*>(v.m_pCellEditor);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->m_edit.IsWindowVisible());
    CString text;
    editor->GetWindowText(text);
    EXPECT_EQ(text, CString("1,1"));
    editor->m_edit.SetFocus();
    editor->m_edit.SetSel(0, -1);
    win32TypeText("neuf");
    win32PumpMessages();
    press(VK_DOWN);  // the edit keeps arrows; the view moves
    v.SetCurrentCell(2, 1, 0, 0, 0);
    EXPECT_EQ(v.changes, std::vector<std::string>{"1,1=neuf"});
    editor->GetWindowText(text);
    EXPECT_EQ(text, CString("2,1"));
    // Scrolled out of view the editor hides; back in view it shows with the text reloaded.
    v.OnVScroll(SB_THUMBPOSITION, 20, NULL);
    EXPECT_FALSE(editor->m_edit.IsWindowVisible());
    v.texts[GridPos(2, 1)] = "recharg\xE9";
    v.OnVScroll(SB_THUMBPOSITION, 1, NULL);
    EXPECT_TRUE(editor->m_edit.IsWindowVisible());
    editor->GetWindowText(text);
    EXPECT_EQ(text, CString("recharg\xE9"));
    EXPECT_EQ(v.changes.size(), 1u);
}

TEST_F(GridTest, EditCommandsUseTheClipboard)
{
    makeGrid(4, 4);
    auto& v = *view;
    v.SetCurrentCell(2, 2, 0, 0, 0);
    v.OnEditCopy();
    ASSERT_TRUE(::OpenClipboard(NULL));
    HGLOBAL block = ::GetClipboardData(CF_TEXT);
    ASSERT_NE(block, nullptr);
    EXPECT_STREQ(static_cast<const char*>(::GlobalLock(block)), "2,2");
    ::GlobalUnlock(block);
    ::CloseClipboard();
    v.OnEditCut();
    EXPECT_EQ(v.changes, std::vector<std::string>{"2,2="});
    // Cut kept the text on the clipboard; paste gives the first field to the current cell.
    v.SetCurrentCell(3, 1, 0, 0, 0);
    v.OnEditPaste();
    EXPECT_EQ(v.changes.back(), "3,1=2,2");
    ASSERT_TRUE(::OpenClipboard(NULL));
    ::EmptyClipboard();
    HGLOBAL tabbed = ::GlobalAlloc(GMEM_MOVEABLE, 16);
    std::memcpy(::GlobalLock(tabbed), "un\tdeux\r\ntrois", 15);
    ::GlobalUnlock(tabbed);
    ::SetClipboardData(CF_TEXT, tabbed);
    ::CloseClipboard();
    v.OnEditPaste();
    EXPECT_EQ(v.changes.back(), "3,1=un");
    v.OnEditUndo();
    EXPECT_EQ(v.changes.size(), 3u);
}
