// The up-down control's state, shared by its message handling and its buddy window.
#pragma once

#include <vector>

#include "controls_shared.h"

namespace comctl {

struct UpDownState : user32::ControlState {
    int min = 100, max = 0, pos = 0; // the documented default: the up arrow lowers the number
    int base = 10;
    HWND buddy = nullptr;
    std::vector<UDACCEL> accels{{0, 1}, {2, 5}, {5, 20}};
    int pressed = 0;       // 0 none, +1 the arrow towards max, -1 the arrow towards min
    DWORD pressTime = 0;   // layer time of the press, for the accelerators
    bool keyHeld = false;  // an arrow key held in the buddy
};

// The number the buddy shows for `pos` (thousands separated unless UDS_NOTHOUSANDS).
std::string upDownText(HWND upDown, const UpDownState& s, int pos);
// Reads the buddy's number into `pos`; false when its text is no number.
bool readBuddyNumber(HWND upDown, const UpDownState& s, int& pos);
// Sets the buddy's text to the position (UDS_SETBUDDYINT).
void showPositionInBuddy(HWND upDown, const UpDownState& s);
// Takes `buddy`, places the control beside it (UDS_ALIGNLEFT/RIGHT) and listens to its
// arrow keys (UDS_ARROWKEYS); gives the previous buddy.
HWND attachBuddy(HWND upDown, UpDownState& s, HWND buddy);
// One step of the arrow `direction` (+1 towards max): UDN_DELTAPOS, then the move and
// WM_VSCROLL/WM_HSCROLL SB_THUMBPOSITION when the parent let it happen.
void upDownStep(HWND upDown, UpDownState& s, int direction, int increment);
// SB_ENDSCROLL to the parent.
void upDownEnd(HWND upDown);

} // namespace comctl
