#include <commctrl.h>

#include <gtest/gtest.h>

TEST(InitCommonControls, RefusesARecordOfAnotherSize) {
    INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX) + 4, ICC_WIN95_CLASSES};
    EXPECT_FALSE(InitCommonControlsEx(&init));
    EXPECT_FALSE(InitCommonControlsEx(nullptr));
    init.dwSize = sizeof(INITCOMMONCONTROLSEX);
    EXPECT_TRUE(InitCommonControlsEx(&init));
    EXPECT_TRUE(InitCommonControlsEx(&init)); // a second call finds the classes registered
    InitCommonControls();
}
