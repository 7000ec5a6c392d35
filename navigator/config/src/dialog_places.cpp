// Small window helpers of the configurator's dialogs (see dialog_places.h).
#include "dialog_places.h"

namespace cnavi {

CRect ClientRectOfChild(const CWnd& dialog, const CWnd& child)
{
    CRect r;
    child.GetWindowRect(&r);
    dialog.ScreenToClient(&r);
    return r;
}

CRect QuadrupleRect(int a, int b, int c, int d, CSize dialog)
{
    if (a < c && b < d && c <= dialog.cx && d <= dialog.cy) return CRect(a, b, c, d);
    return CRect(a, b, a + c, b + d);
}

int RowsFor(int count, int perRow)
{
    if (count <= 0 || perRow <= 0) return 0;
    return count / perRow + (count % perRow != 0 ? 1 : 0);
}

WaitCursor::WaitCursor() : m_previous(::SetCursor(::LoadCursor(nullptr, IDC_WAIT))) {}

WaitCursor::~WaitCursor() { ::SetCursor(m_previous); }

} // namespace cnavi
