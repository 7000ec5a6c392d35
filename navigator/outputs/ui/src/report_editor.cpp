// The report editor's own calls into the editor library (see report_editor.h).
#include "cnavi/report_editor.h"

#include <noteedit/noteedit.h>

namespace cnavi {

BOOL CReportEditor::SetEditorMode(int kind, int value)
{
    return NoteeditSetEditorMode(GetSafeHwnd(), kind, value);
}

BOOL CReportEditor::InsertText(LPCSTR text)
{
    return NoteeditInsertText(GetSafeHwnd(), text, 0);
}

BOOL CReportEditor::SetTextFont(LPCSTR face, int colour)
{
    return NoteeditSetFont(GetSafeHwnd(), face, -1, -1, colour, -1, 0);
}

int CReportEditor::AddTableCell(BOOL firstCell, int previous, int width, int bottomBorder)
{
    // The ten values after the border describe padding and alignment the report leaves at
    // their usual values: seven zeros, then 1, 1 and 0.
    return NoteeditAddTableCell(GetSafeHwnd(), firstCell ? 1 : 0, previous, width, bottomBorder, 0, 0, 0, 0, 0, 0, 0,
                                1, 1, 0);
}

} // namespace cnavi
