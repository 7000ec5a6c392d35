#include <windows.h>
#include <win32/messages_text.h>

#include <gtest/gtest.h>

TEST(LastError, KeepsTheValueSetLastPerThread) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
}

TEST(SetHandleCount, AnswersItsArgumentAndChangesNothing) {
    for (UINT n : {0u, 64u, 255u, 100000u}) EXPECT_EQ(SetHandleCount(n), n);
}
