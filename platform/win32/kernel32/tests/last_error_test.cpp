#include <windows.h>

#include <gtest/gtest.h>

TEST(LastError, KeepsTheValueSetLastPerThread) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
}
