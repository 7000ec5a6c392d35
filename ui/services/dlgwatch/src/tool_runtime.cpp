// The drawing protocol of a tool: its callbacks called with the device context and the
// current values of their cells, rubber-band feedback drawn in exclusive-or mode with the
// feedback pen so that a second drawing erases the first.
#include "calling_form.h"
#include "tool_runtime.h"

#include <algorithm>

namespace {

constexpr COLORREF kFeedbackColour = 0x00808000;

// Selects the feedback pen, the hollow brush and the NOTXOR mix on a device context for
// the life of the scope, and puts the previous ones back.
class FeedbackPen {
public:
    FeedbackPen(HDC dc, bool needed) : dc_(needed ? dc : nullptr)
    {
        if (!dc_) return;
        pen_ = CreatePen(PS_SOLID, 1, kFeedbackColour);
        oldPen_ = SelectObject(dc_, pen_);
        oldBrush_ = SelectObject(dc_, GetStockObject(NULL_BRUSH));
        oldMix_ = SetROP2(dc_, R2_NOTXORPEN);
    }
    ~FeedbackPen()
    {
        if (!dc_) return;
        SetROP2(dc_, oldMix_);
        SelectObject(dc_, oldBrush_);
        SelectObject(dc_, oldPen_);
        DeleteObject(pen_);
    }
    FeedbackPen(const FeedbackPen&) = delete;
    FeedbackPen& operator=(const FeedbackPen&) = delete;

private:
    HDC dc_;
    HPEN pen_ = nullptr;
    HGDIOBJ oldPen_ = nullptr, oldBrush_ = nullptr;
    int oldMix_ = 0;
};

} // namespace

void MonitorToolDescriptor::callSlot(HDC dc, int slot, LONG endFlag) const
{
    FARPROC f = callbacks[slot];
    if (!f) return;
    MonitorCell args[dlgwatch::kMaxCallArguments] = {};
    size_t n = 0;
    LONG flag = endFlag;
    if (slot == EndOrRefresh) args[n++] = reinterpret_cast<MonitorCell>(&flag);
    for (const MonitorCell* cell : arguments[slot]) {
        if (n == dlgwatch::kMaxCallArguments) break;
        args[n++] = *cell;
    }
    if (deviceContextLast[slot]) {
        // Its arguments come in another order: the values, then the device context, each
        // one cell, as an action of one more argument takes them.
        MonitorCell withDc[dlgwatch::kMaxCallArguments + 1] = {};
        std::copy(args, args + n, withDc);
        withDc[n] = reinterpret_cast<MonitorCell>(dc);
        dlgwatch::callAction(f, withDc, n + 1);
        return;
    }
    dlgwatch::callTool(f, dc, args, n);
}

namespace dlgwatch {

void startTool(MonitorToolDescriptor& t, HINSTANCE resources, HWND window, HDC dc, LONG x, LONG y)
{
    const bool pen = t.rubberBand() && (t.tracking || t.drawsOwnCursor());
    t.messagePresent = 0;
    t.clipChanged = 0;
    t.window = window;
    t.current = t.previous = POINT{x, y};
    FeedbackPen scope(dc, pen);
    t.gridSnap = t.rubberBand() ? 1 : 0;
    t.callSlot(dc, MonitorToolDescriptor::Start, 0);
    if (t.rubberBand()) {
        t.feedbackVisible = t.tracking ? 1 : 0;
        if (t.tracking) t.callSlot(dc, MonitorToolDescriptor::DownOrFeedback, 0);
    }
    if (!t.drawsOwnCursor()) {
        LPCSTR name = t.cursorSource && t.cursorHasName ? t.cursorName.c_str() : MAKEINTRESOURCE(WORD(t.cursorId));
        t.cursor = LoadCursor(t.cursorSource ? resources : nullptr, name);
    }
    t.callSlot(dc, MonitorToolDescriptor::UserCursor, 0);
    t.userCursorShown = 1;
}

void endTool(MonitorToolDescriptor& t, HDC dc)
{
    FeedbackPen scope(dc, t.rubberBand() && (t.feedbackVisible || t.drawsOwnCursor()));
    if (t.userCursorShown) t.callSlot(dc, MonitorToolDescriptor::UserCursor, 0);
    t.userCursorShown = 0;
    if (t.rubberBand() && t.feedbackVisible) t.callSlot(dc, MonitorToolDescriptor::DownOrFeedback, 0);
    t.callSlot(dc, MonitorToolDescriptor::EndOrRefresh, 1);
}

void refreshTool(const MonitorToolDescriptor& t, HDC dc)
{
    FeedbackPen scope(dc, true);
    if (t.userCursorShown) t.callSlot(dc, MonitorToolDescriptor::UserCursor, 0);
    if (t.rubberBand() && (t.tracking || t.feedbackVisible)) t.callSlot(dc, MonitorToolDescriptor::DownOrFeedback, 0);
    t.callSlot(dc, MonitorToolDescriptor::EndOrRefresh, 0);
}

void mouseDown(MonitorToolDescriptor& t, HDC dc, LONG keyFlags)
{
    t.keyFlags = keyFlags;
    t.pressed = t.current;
    if (!t.rubberBand()) {
        t.callSlot(dc, MonitorToolDescriptor::DownOrFeedback, 0);
        return;
    }
    if (t.tracking) return;
    t.feedbackVisible = 1;
    FeedbackPen scope(dc, true);
    t.callSlot(dc, MonitorToolDescriptor::DownOrFeedback, 0);
}

void mouseMove(MonitorToolDescriptor& t, HDC dc, LONG x, LONG y, LONG keyFlags)
{
    FeedbackPen scope(dc, t.rubberBand() && (t.feedbackVisible || t.drawsOwnCursor()));
    if (t.userCursorShown) t.callSlot(dc, MonitorToolDescriptor::UserCursor, 0);
    if (t.rubberBand() && t.feedbackVisible) t.callSlot(dc, MonitorToolDescriptor::DownOrFeedback, 0);
    t.previous = t.current;
    t.current = POINT{x, y};
    t.keyFlags = keyFlags;
    if (t.rubberBand()) {
        if (t.feedbackVisible) t.callSlot(dc, MonitorToolDescriptor::DownOrFeedback, 0);
    } else {
        t.callSlot(dc, MonitorToolDescriptor::Move, 0);
    }
    if (t.userCursorShown) t.callSlot(dc, MonitorToolDescriptor::UserCursor, 0);
}

void mouseUp(MonitorToolDescriptor& t, HDC dc)
{
    if (!t.rubberBand()) {
        t.callSlot(dc, MonitorToolDescriptor::Up, 0);
        return;
    }
    if (t.tracking) return;
    FeedbackPen scope(dc, true);
    t.callSlot(dc, MonitorToolDescriptor::DownOrFeedback, 0);
    t.feedbackVisible = 0;
}

void drawUserCursor(MonitorToolDescriptor& t, HDC dc, bool show)
{
    if ((t.userCursorShown != 0) == show) return;
    FeedbackPen scope(dc, t.rubberBand() && t.drawsOwnCursor());
    t.callSlot(dc, MonitorToolDescriptor::UserCursor, 0);
    t.userCursorShown = show ? 1 : 0;
}

} // namespace dlgwatch
