// Small window helpers of the configurator's dialogs.
#pragma once

#include <afxwin.h>

namespace cnavi {

// A child's window rectangle in its dialog's client coordinates.
CRect ClientRectOfChild(const CWnd& dialog, const CWnd& child);

// A rectangle written as four numbers: left, top, right, bottom when that is a non-empty
// rectangle inside a dialog of `dialog` size, else x, y, width, height (the assistants'
// layouts mix both forms).
CRect QuadrupleRect(int a, int b, int c, int d, CSize dialog);

// The height of a line of text in the font (its character height and external leading).
int FontLineHeight(HFONT font);

// The height the control's text takes in the control's own font, wrapped at `width` pixels.
int WrappedTextHeight(CWnd& control, int width);

// Grows the window (never shrinks it) until its client area holds every visible child with
// `margin` pixels to spare on the right and at the bottom; the top-left corner stays.
void FitClientToChildren(CWnd& window, int margin);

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
