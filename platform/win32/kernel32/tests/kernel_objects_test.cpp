#include <windows.h>

#include <gtest/gtest.h>

TEST(KernelHandles, UnknownAndClosedHandlesAreRefused) {
    HANDLE semaphore = CreateSemaphore(nullptr, 0, 1, nullptr);
    ASSERT_NE(semaphore, nullptr);
    EXPECT_LE(reinterpret_cast<uintptr_t>(semaphore), uintptr_t(0x7FFFFFFF)) << "handles fit in 32 bits";
    ASSERT_TRUE(CloseHandle(semaphore));

    // The slot of the closed handle is reused at once; the stale handle must not reach it.
    HANDLE reused = CreateSemaphore(nullptr, 1, 1, nullptr);
    ASSERT_NE(reused, nullptr);

    const HANDLE bad[] = {nullptr, INVALID_HANDLE_VALUE, reinterpret_cast<HANDLE>(0x1234), semaphore};
    for (HANDLE h : bad) {
        SetLastError(0);
        EXPECT_FALSE(CloseHandle(h)) << h;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE)) << h;
        EXPECT_EQ(WaitForSingleObject(h, 0), WAIT_FAILED) << h;
    }
    EXPECT_EQ(WaitForSingleObject(reused, 0), DWORD(WAIT_OBJECT_0)) << "the new handle still works";
    EXPECT_TRUE(CloseHandle(reused));
}

TEST(KernelHandles, AMappingCannotBeWaitedOn) {
    HANDLE mapping = CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 16, nullptr);
    ASSERT_NE(mapping, nullptr);
    EXPECT_EQ(WaitForSingleObject(mapping, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(ReleaseSemaphore(mapping, 1, nullptr));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
    EXPECT_TRUE(CloseHandle(mapping));
}
