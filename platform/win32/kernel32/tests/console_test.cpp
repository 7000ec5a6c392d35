#include <windows.h>

#include <gtest/gtest.h>

#include "stderr_capture.h"

namespace {

// Every test starts and ends without a console, as a program with windows does.
class Console : public ::testing::Test {
protected:
    void TearDown() override { FreeConsole(); }
};

TEST_F(Console, IsAllocatedOnceUntilFreed) {
    EXPECT_EQ(GetStdHandle(STD_OUTPUT_HANDLE), nullptr) << "no console before AllocConsole";
    ASSERT_TRUE(AllocConsole());
    EXPECT_FALSE(AllocConsole());
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));

    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    EXPECT_NE(output, nullptr);
    EXPECT_NE(GetStdHandle(STD_INPUT_HANDLE), nullptr);
    EXPECT_NE(GetStdHandle(STD_ERROR_HANDLE), nullptr);
    EXPECT_EQ(GetStdHandle(DWORD(-99)), INVALID_HANDLE_VALUE);

    ASSERT_TRUE(FreeConsole());
    EXPECT_FALSE(FreeConsole());
    EXPECT_EQ(GetStdHandle(STD_OUTPUT_HANDLE), nullptr);
    CONSOLE_SCREEN_BUFFER_INFO info;
    EXPECT_FALSE(GetConsoleScreenBufferInfo(output, &info)) << "the freed console's handle is closed";

    EXPECT_TRUE(AllocConsole()) << "a console can be allocated again after FreeConsole";
}

TEST_F(Console, WritesTheTextUnchangedToStandardErrorAsUtf8) {
    ASSERT_TRUE(AllocConsole());
    StderrCapture captured;
    const char text[] = "100% \xE9t\xE9 \x80\n"; // Windows-1252: "été", euro sign
    DWORD written = 0;
    ASSERT_TRUE(WriteConsole(GetStdHandle(STD_OUTPUT_HANDLE), text, DWORD(sizeof text - 1), &written, nullptr));
    EXPECT_EQ(written, DWORD(sizeof text - 1));
    ASSERT_TRUE(WriteConsole(GetStdHandle(STD_ERROR_HANDLE), "x", 1, &written, nullptr));
    EXPECT_EQ(captured.text(), "100% \xC3\xA9t\xC3\xA9 \xE2\x82\xAC\nx");

    EXPECT_FALSE(WriteConsole(GetStdHandle(STD_INPUT_HANDLE), "x", 1, &written, nullptr));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(WriteConsole(nullptr, "x", 1, &written, nullptr));
}

TEST_F(Console, ScreenBufferTakesANewHeightAndFollowsTheCursor) {
    ASSERT_TRUE(AllocConsole());
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO info;
    ASSERT_TRUE(GetConsoleScreenBufferInfo(output, &info));
    EXPECT_EQ(info.dwSize.X, 80);
    EXPECT_EQ(info.dwSize.Y, 300);

    // A trace console keeps 500 lines at the same width.
    info.dwSize.Y = 500;
    ASSERT_TRUE(SetConsoleScreenBufferSize(output, info.dwSize));
    ASSERT_TRUE(GetConsoleScreenBufferInfo(output, &info));
    EXPECT_EQ(info.dwSize.X, 80);
    EXPECT_EQ(info.dwSize.Y, 500);

    EXPECT_FALSE(SetConsoleScreenBufferSize(output, COORD{79, 500})) << "narrower than the window";
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    EXPECT_FALSE(SetConsoleScreenBufferSize(output, COORD{80, 10})) << "lower than the window";

    StderrCapture captured;
    std::string text = "ab\ncd\n" + std::string(85, 'x');
    ASSERT_TRUE(WriteConsole(output, text.data(), DWORD(text.size()), nullptr, nullptr));
    ASSERT_TRUE(GetConsoleScreenBufferInfo(output, &info));
    EXPECT_EQ(info.dwCursorPosition.X, 5) << "85 characters wrap at 80";
    EXPECT_EQ(info.dwCursorPosition.Y, 3);
}

} // namespace
