// The dialogs' grids: font, creation in place of the grid frame, part-number grid shape.
#include "part_grid.h"

#include "widgetry/data_grid_wnd.h"
#include "xtra/exchange_dialogs.h"
#include "xtra_module.h"

namespace xtra {
namespace {
constexpr int partRowHeight = 20;
constexpr UINT titleFormat = 0x25, partCellFormat = 0x24;
} // namespace

LOGFONT dialogGridFont(CWnd& dialog)
{
    LOGFONT font{};
    if (CFont* own = dialog.GetFont()) {
        own->GetLogFont(&font);
    } else {
        font.lfHeight = -8;
        font.lfWeight = FW_NORMAL;
        font.lfQuality = DRAFT_QUALITY;
        font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        lstrcpyn(font.lfFaceName, loadString(2515), LF_FACESIZE);
    }
    return font;
}

bool placeGrid(CDialog& dialog, CDataGridWnd& grid, UINT frame, DWORD style, UINT id, const CCaptionTable& captions,
               const char* error)
{
    CRect rect;
    dialog.GetDlgItem(frame)->GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    if (grid.Create(style, rect, &dialog, id, TRUE, TRUE, FALSE)) return true;
    dialog.MessageBox(error, captionText(captions, "IDS_STRING48", 2047), MB_OK | MB_ICONSTOP);
    return false;
}

void shapePartGrid(CDialog& dialog, CDataGridWnd& grid, UINT rows, UINT columns)
{
    LOGFONT font = dialogGridFont(dialog);
    grid.SetRowCount(rows);
    grid.SetColCount(columns);
    grid.SetRowNumbers(FALSE);
    grid.SetColumnLetters(FALSE);
    grid.SetFont(&font, FALSE);
    for (UINT r = 0; r < rows; ++r) grid.SetRowHeight(r, partRowHeight);
    grid.SetColumnWidth(0, 15, 16);
}

void titleColumns(CDataGridWnd& grid, const CCaptionTable& captions, std::initializer_list<GridColumnTitle> columns,
                  UINT cellRow)
{
    for (const GridColumnTitle& c : columns) {
        grid.SetColumnTitleType(c.column, 0, titleFormat, "", FALSE);
        grid.SetColumnType(c.column, cellRow, partCellFormat, "", FALSE);
        grid.SetColumnTitle(c.column, captionText(captions, c.key, c.stringId), FALSE);
    }
}

} // namespace xtra
