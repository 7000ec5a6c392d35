// Small window helpers of the configurator's dialogs.
#pragma once

#include <afxwin.h>

namespace cnavi {

// A child's window rectangle in its dialog's client coordinates.
CRect ClientRectOfChild(const CWnd& dialog, const CWnd& child);

// Rows of `perRow` items for `count` items (the last row may be short).
int RowsFor(int count, int perRow);

// A wait cursor for the life of the object.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    HCURSOR m_previous;
};

} // namespace cnavi
