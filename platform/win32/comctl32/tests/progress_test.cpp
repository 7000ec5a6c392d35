#include "comctl_fixture.h"

#include <climits>

using namespace testwin;

class ProgressTest : public CommonControlTest {};

TEST_F(ProgressTest, PositionStaysInItsRangeAndStepsWrapAround) {
    HWND bar = common(PROGRESS_CLASS, 0, {10, 10, 210, 30});
    EXPECT_EQ(SendMessage(bar, PBM_GETRANGE, TRUE, 0), 0);
    EXPECT_EQ(SendMessage(bar, PBM_GETRANGE, FALSE, 0), 100);
    EXPECT_EQ(SendMessage(bar, PBM_SETPOS, 150, 0), 0); // answers the old position
    EXPECT_EQ(SendMessage(bar, PBM_GETPOS, 0, 0), 100);
    EXPECT_EQ(SendMessage(bar, PBM_DELTAPOS, WPARAM(-30), 0), 100);
    EXPECT_EQ(SendMessage(bar, PBM_GETPOS, 0, 0), 70);
    EXPECT_EQ(SendMessage(bar, PBM_SETSTEP, 20, 0), 10);
    EXPECT_EQ(SendMessage(bar, PBM_STEPIT, 0, 0), 70);
    EXPECT_EQ(SendMessage(bar, PBM_GETPOS, 0, 0), 90);
    SendMessage(bar, PBM_STEPIT, 0, 0); // 110 is past the end: starts again
    EXPECT_EQ(SendMessage(bar, PBM_GETPOS, 0, 0), 10); // the start plus what went past the end
    // The old range comes back as two words; a new range pulls the position in.
    EXPECT_EQ(SendMessage(bar, PBM_SETRANGE, 0, MAKELPARAM(20, 40)), MAKELONG(0, 100));
    EXPECT_EQ(SendMessage(bar, PBM_GETPOS, 0, 0), 20);
    SendMessage(bar, PBM_SETRANGE32, WPARAM(INT_MIN), INT_MAX);
    PBRANGE range{};
    SendMessage(bar, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
    EXPECT_EQ(range.iLow, INT_MIN);
    EXPECT_EQ(range.iHigh, INT_MAX);
    SendMessage(bar, PBM_SETPOS, WPARAM(INT_MAX), 0);
    EXPECT_EQ(SendMessage(bar, PBM_GETPOS, 0, 0), INT_MAX);
    SendMessage(bar, PBM_SETRANGE32, 5, 5); // an empty range: no division by zero
    EXPECT_EQ(SendMessage(bar, PBM_STEPIT, 0, 0), 5);
    EXPECT_EQ(SendMessage(bar, PBM_GETPOS, 0, 0), 5);
    capture("progress_empty_range");
}

TEST_F(ProgressTest, FillsBlocksSmoothBarsAndUprightBarsInTheBarColour) {
    const COLORREF bar = RGB(0xFE, 0x80, 0x01);
    struct Case {
        DWORD style;
        RECT place;
        POINT filled, empty; // in the parent
    } cases[] = {
        {0, {10, 10, 210, 30}, {60, 20}, {180, 20}},
        {PBS_SMOOTH, {10, 40, 210, 60}, {108, 50}, {112, 50}},
        {PBS_VERTICAL | PBS_SMOOTH, {230, 10, 250, 210}, {240, 200}, {240, 20}},
    };
    for (const Case& c : cases) {
        HWND progress = common(PROGRESS_CLASS, c.style, c.place);
        SendMessage(progress, PBM_SETBARCOLOR, 0, bar);
        SendMessage(progress, PBM_SETPOS, 50, 0);
    }
    CapturedImage image = capture("progress_fill");
    ASSERT_TRUE(image.ok());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(image.at(c.filled.x, c.filled.y), bar);
        EXPECT_EQ(image.at(c.empty.x, c.empty.y), GetSysColor(COLOR_BTNFACE));
    }
    // Blocks leave gaps of the face colour between them.
    EXPECT_GT(image.count({12, 20, 108, 21}, GetSysColor(COLOR_BTNFACE)), 10);
    EXPECT_GT(image.count({12, 20, 108, 21}, bar), 60);
}
