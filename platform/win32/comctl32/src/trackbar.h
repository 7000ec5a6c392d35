// The trackbar's state and geometry, shared by its message handling and its drawing.
#pragma once

#include <vector>

#include "controls_shared.h"

namespace comctl {

struct TrackbarState : user32::ControlState {
    int min = 0, max = 100, pos = 0;
    int lineSize = 1;
    int pageSize = -1; // -1: a fifth of the range
    int frequency = 1;
    std::vector<DWORD> ticks; // positions between min and max, sorted
    int selStart = 0, selEnd = 0;
    int thumbLength = 0; // across the channel; 0 until set or first measured
    // Mouse: the thumb dragged, or a page step repeated towards the point held.
    bool dragging = false;
    bool paging = false;
    int pagingTowards = 0;
    int dragOffset = 0;
};

// Where things are: `from`..`to` the thumb centre's span along the bar in client
// coordinates; the channel; the thumb for the current position.
struct TrackbarLayout {
    bool vertical = false;
    int from = 0, to = 0;
    RECT channel{};
    RECT thumb{};
    int thumbAlong = 11;
};

TrackbarLayout trackbarLayout(HWND bar, const TrackbarState& s);
// The client coordinate (along the bar) of position `pos`.
int trackbarCoordinate(const TrackbarLayout& layout, const TrackbarState& s, int pos);
// The position nearest to the client coordinate `along`.
int trackbarPositionAt(const TrackbarLayout& layout, const TrackbarState& s, int along);
void paintTrackbar(HWND bar, HDC dc, const TrackbarState& s);

} // namespace comctl
