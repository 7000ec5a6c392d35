// The report's own editor: a CTer that also reaches the four editor calls the report makes
// directly, the page margins, text at the caret, the font of new text and table cells.
#pragma once

#include <afxwin.h>

#include "cnavi/ter.h"

namespace cnavi {

class CReportEditor : public CTer {
public:
    // Kind 1 sets the printed page's margins to `value` points (the report passes 1, 72).
    BOOL SetEditorMode(int kind, int value);
    // Inserts the text at the caret in the current style; CR LF ends a paragraph.
    BOOL InsertText(LPCSTR text);
    // The font of new text: face (null keeps it) and colour (-1 keeps it); height, weight
    // and background are kept as they are.
    BOOL SetTextFont(LPCSTR face, int colour);
    // One table cell at the caret: `firstCell` starts a row after the caret's line, else
    // the cell joins the row `previous` (the answer of the call before) names. Width and
    // bottom border in twips. Answers the row's line, or -1. The caret goes into the cell.
    int AddTableCell(BOOL firstCell, int previous, int width, int bottomBorder);
};

} // namespace cnavi
