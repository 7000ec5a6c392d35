// MonitorToolDescriptor: one interactive tool of a grammar, its callbacks (actions bound
// by name), the grammar cells its callbacks receive, and the run-time state the host
// drives through the MO_ tool functions: points, flags, cursor, clip rectangle, message.
#pragma once

#include "dlgwatch/dlgwatch.h"

#include <string>
#include <vector>

class MonitorToolDescriptor {
public:
    static constexpr int kSlots = 6;
    static constexpr size_t kMessageSize = 128;
    enum Slot { Start = 0, EndOrRefresh = 1, UserCursor = 2, DownOrFeedback = 3, Move = 4, Up = 5 };

    bool slotFilled(int slot) const { return callbacks[slot] != nullptr; }
    bool rubberBand() const { return kind == 2; }
    bool drawsOwnCursor() const { return slotFilled(UserCursor); }
    // Calls one slot's callback with the device context, (slot 1) the end flag's address,
    // then the current values of its cells; an empty slot is skipped.
    void callSlot(HDC dc, int slot, LONG endFlag) const;

    std::string cursorName;
    bool cursorHasName = false;
    LONG cursorSource = 0;
    LONG cursorId = 0;
    HCURSOR cursor = nullptr;
    HWND window = nullptr;
    FARPROC callbacks[kSlots] = {};
    // A slot whose function takes the device context last (an action-shaped function).
    bool deviceContextLast[kSlots] = {};
    std::vector<const MonitorCell*> arguments[kSlots];
    POINT pressed{0, 0}, previous{0, 0}, current{0, 0};
    LONG keyFlags = 0;
    LONG tracking = 0;
    LONG feedbackVisible = 0;
    LONG userCursorShown = 0;
    LONG gridSnap = 0;
    LONG clipChanged = 0;
    RECT clip{0, 0, 0, 0};
    LONG kind = 0;
    char message[kMessageSize] = {};
    LONG messagePresent = 0;
};
