// What the dialogs' grids share: the font they draw with, their creation in place of the
// dialog's grid frame, and the part-number grids' shape and column titles.
#pragma once

#include <afxwin.h>

#include <initializer_list>

#include "xtra/caption_table.h"

class CDataGridWnd;

namespace xtra {

// The dialog's own font, or, when it has none, the 8-point Swiss font of string 2515.
LOGFONT dialogGridFont(CWnd& dialog);

// Creates `grid` (child window `id`, `style`) in the rectangle of the dialog's control
// `frame`; when the window cannot be made, tells the user `error` under the caption title
// and answers false (the caller still owns the grid object).
bool placeGrid(CDialog& dialog, CDataGridWnd& grid, UINT frame, DWORD style, UINT id, const CCaptionTable& captions,
               const char* error);

// A part-number grid of `rows` rows (each 20 high) and `columns` columns without row
// numbers or column letters, column 0 the narrow row-mark column, in the dialog's font.
void shapePartGrid(CDialog& dialog, CDataGridWnd& grid, UINT rows, UINT columns);

// A column titled by its caption key (or string), single-line centred title, cells of one
// vertically centred line.
struct GridColumnTitle {
    UINT column;
    const char* key;
    UINT stringId;
};
// `cellRow` is the row the column's cell kind is given from.
void titleColumns(CDataGridWnd& grid, const CCaptionTable& captions, std::initializer_list<GridColumnTitle> columns,
                  UINT cellRow);

} // namespace xtra
