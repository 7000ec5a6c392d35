// The two-column grid of the item and part-number forms: row labels on the left, values on
// the right, created in place of the form's grid frame.
#pragma once

#include <afxwin.h>

#include "xtra/caption_table.h"

class CDataGridWnd;

namespace xtra {

// Cell drawing of the forms: one line, vertically centred.
constexpr UINT formCellFormat = 0x24;
constexpr UINT formValueColumn = 1;
// A value cell left as the grid makes it.
constexpr UINT gridDefaultKind = 0xFFFF;

// A grid of `rows` rows (row 0 the header "Values") and two columns (labels 200 pixels,
// values 100, every row 20 high) in the rectangle of the grid frame 800, in the dialog's
// font; null after telling the user `error` when the window cannot be created.
CDataGridWnd* createFormGrid(CDialog& dialog, const CCaptionTable& captions, const char* error, UINT rows);

// A label in column 0 of `row` and the value cell's kind (1 text, 2 integer, 4 real; its
// mask gives the decimals; `gridDefaultKind` leaves the cell as it is).
void setFormRow(CDataGridWnd& grid, UINT row, const char* label, UINT kind = 1, const char* mask = "");

// The index of `text` among the texts of a value cell's list; -1 when it has none.
inline int findText(const CStringArray& texts, const CString& text)
{
    for (int i = 0; i < texts.GetSize(); ++i)
        if (texts[i] == text) return i;
    return -1;
}

} // namespace xtra
