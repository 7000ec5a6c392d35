// The two-column grid of the item and part-number forms.
#include "form_grid.h"

#include "part_grid.h"

#include "widgetry/data_grid_wnd.h"
#include "xtra/exchange_dialogs.h"
#include "xtra_module.h"

namespace xtra {
namespace {
constexpr int gridFrame = 800;
constexpr int labelWidth = 200, valueWidth = 100, formRowHeight = 20;
} // namespace

CDataGridWnd* createFormGrid(CDialog& dialog, const CCaptionTable& captions, const char* error, UINT rows)
{
    auto* grid = new CDataGridWnd;
    if (!placeGrid(dialog, *grid, gridFrame, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, gridFrame, captions,
                   error)) {
        delete grid;
        return nullptr;
    }
    LOGFONT font = dialogGridFont(dialog);
    grid->SetFont(&font, FALSE);
    grid->SetRowCount(rows);
    grid->SetColCount(2);
    grid->SetRowNumbers(FALSE);
    grid->SetColumnLetters(FALSE);
    grid->EnableColumnResize(FALSE);
    grid->SetColumnWidth(0, labelWidth, 1);
    grid->SetColumnWidth(formValueColumn, valueWidth, 1);
    for (UINT r = 0; r < rows; ++r) grid->SetRowHeight(r, formRowHeight);
    grid->SetColumnTitleType(formValueColumn, 1, formCellFormat | DT_CENTER, "", FALSE);
    grid->SetColumnTitle(formValueColumn, captionText(captions, "IDS_STRING27", 2026), FALSE);
    return grid;
}

void setFormRow(CDataGridWnd& grid, UINT row, const char* label, UINT kind, const char* mask)
{
    grid.SetRowTitleType(row, 1, formCellFormat, "", FALSE);
    grid.SetRowTitle(row, label, FALSE);
    if (kind != gridDefaultKind) grid.SetCellType(row, formValueColumn, kind, formCellFormat, mask, FALSE);
}

} // namespace xtra
