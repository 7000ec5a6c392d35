// Grid cells hold catalogue and user texts: any cell texts and column widths must go
// through the print preparation and the drawing of a page without a crash.
// Input: byte 0 the row count, byte 1 the column count, then one byte of width per column,
// then the cell texts row by row, separated by NUL bytes.
#include "cnavi/grid_print.h"

#include <widgetry/data_grid_wnd.h>

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const UINT rows = data[0] % 40 + 1, columns = data[1] % 8 + 1;
    size_t at = 2;
    static CFrameWnd* frame = [] {
        auto* f = new CFrameWnd;
        f->Create(nullptr, "fuzz", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200));
        return f;
    }();
    CDataGridWnd grid;
    if (!grid.Create(WS_CHILD, CRect(0, 0, 300, 200), frame, 900, FALSE, FALSE, FALSE)) return 0;
    grid.SetRowCount(rows);
    grid.SetColCount(columns);
    for (UINT c = 0; c < columns; ++c) grid.SetColumnWidth(c, at < size ? data[at++] : 0, 1);
    for (UINT r = 0; r < rows && at < size; ++r)
        for (UINT c = 1; c < columns && at < size; ++c) {
            size_t end = at;
            while (end < size && data[end] != 0) ++end;
            grid.SetCellText(r, c, CString(reinterpret_cast<const char*>(data + at), int(end - at)), FALSE);
            at = end + 1;
        }

    cnavi::CImpressionGrille view;
    view.SetSource(&grid);
    CObArray elements;
    auto* title = new cnavi::CElementImpression(cnavi::CElementImpression::kTitleRow);
    title->m_nBand = 1;
    elements.Add(title);
    view.SetElements(elements);
    CClientDC screen(nullptr);
    CDC memory;
    memory.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, 200, 280);
    CBitmap* old = memory.SelectObject(&bitmap);
    const CRect page(0, 0, 200, 280);
    view.Prepare(&memory, page);
    view.PrintPage(&memory, 1, page);
    view.PrintPage(&memory, view.PageCount(), page);
    view.EndPrint();
    memory.SelectObject(old);
    grid.DestroyWindow();
    return 0;
}
