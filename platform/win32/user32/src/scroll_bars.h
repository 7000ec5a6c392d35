// The scroll bars of a window's frame (WS_HSCROLL, WS_VSCROLL), and what the scroll bar
// controls share with them: the range rules, the thumb's place and the drawing.
#pragma once

#include "window_manager.h"

namespace user32 {

void paintScrollBar(Window* w, HDC windowDC, int bar, RECT where);

// The last position the thumb can take (max - page + 1, not below min).
int lastPosition(const ScrollBarState& s);
// Whether the range is larger than a page, so that the thumb can move.
bool scrollable(const ScrollBarState& s);
// The thumb within a track of `track` pixels: its start from the track start and its length.
void thumbSpan(const ScrollBarState& s, int track, int& start, int& length);
// The length of each arrow button of a bar `length` pixels long.
int scrollArrowLength(bool vertical, int length);
// The part `along` pixels from the start of a bar `length` long with arrows of `arrow`:
// SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN, or SB_THUMBTRACK for the thumb.
int scrollBarPartAt(const ScrollBarState& s, int length, int arrow, int along);
// The brush of a scroll bar's track in the Windows 95 look: a checkerboard of the 3D
// highlight and face colours, one pixel each (DefWindowProc's WM_CTLCOLORSCROLLBAR).
HBRUSH scrollTrackBrush();
// Arrows, track (in `trackBrush`) and thumb, in the Windows 95 look.
void drawScrollBar(HDC dc, const ScrollBarState& s, bool vertical, RECT where, HBRUSH trackBrush);
// One arrow button (0 up, 1 down, 2 left, 3 right), raised, or flat and shifted when pushed
// (a combo box's drop button is the down arrow).
void drawArrowButton(HDC dc, RECT r, int direction, bool pushed);
// SetScrollInfo's rules: gives the position, kept within min .. lastPosition.
int applyScrollInfo(ScrollBarState& s, const SCROLLINFO& info);
BOOL readScrollInfo(const ScrollBarState& s, SCROLLINFO& info);

} // namespace user32
