// OutputDebugString reaches standard error only when the debug switch is on.
#include "stderr_capture.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

TEST(DebugOutput, GoesToStandardErrorOnlyWhenSwitchedOn) {
    struct Case { const char* setting; bool shown; };
    const Case cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"1", true}, {"yes", true}};
    for (const Case& c : cases) {
        if (c.setting) setenv("BUSPLAN_DEBUG_OUTPUT", c.setting, 1);
        else unsetenv("BUSPLAN_DEBUG_OUTPUT");
        StderrCapture capture;
        OutputDebugString("Lecture int\n");
        OutputDebugString("caf\xE9 \x80\n");  // Windows-1252 shown as UTF-8
        OutputDebugString(nullptr);
        EXPECT_EQ(capture.text(), c.shown ? "Lecture int\ncaf\xC3\xA9 \xE2\x82\xAC\n" : "") << (c.setting ? c.setting : "unset");
    }
    unsetenv("BUSPLAN_DEBUG_OUTPUT");
}
