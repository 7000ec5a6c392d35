#include <windows.h>

#include <cstring>
#include <gtest/gtest.h>

namespace {

TEST(LocalMemory, BlocksLockMoveAndComeBackByAddress) {
    HLOCAL h = LocalAlloc(LHND, 32);
    ASSERT_NE(h, nullptr);
    EXPECT_LE(reinterpret_cast<uintptr_t>(h), 0xFFFFFFFFu) << "a table handle";
    auto* p = static_cast<unsigned char*>(LocalLock(h));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 32; ++i) ASSERT_EQ(p[i], 0) << i;
    memset(p, 0xAB, 32);
    EXPECT_EQ(LocalHandle(p), h);
    EXPECT_EQ(LocalFlags(h) & LMEM_LOCKCOUNT, 1u);
    SetLastError(7);
    EXPECT_FALSE(LocalUnlock(h));
    EXPECT_EQ(GetLastError(), DWORD(NO_ERROR)) << "unlocked to zero";

    ASSERT_EQ(LocalReAlloc(h, 4096, LMEM_MOVEABLE | LMEM_ZEROINIT), h);
    EXPECT_EQ(LocalSize(h), SIZE_T(4096));
    p = static_cast<unsigned char*>(LocalLock(h));
    EXPECT_EQ(p[31], 0xAB) << "kept";
    EXPECT_EQ(p[4095], 0) << "grown and cleared";
    LocalUnlock(h);
    EXPECT_EQ(LocalFree(h), nullptr);
}

TEST(LocalMemory, FlagsTranslateAndBadValuesAreRefused) {
    HLOCAL h = LocalAlloc(LMEM_MOVEABLE | LMEM_DISCARDABLE, 8);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(LocalFlags(h), UINT(LMEM_DISCARDABLE));
    ASSERT_EQ(LocalReAlloc(h, 0, LMEM_MOVEABLE), h) << "discarded, the handle stays";
    EXPECT_EQ(LocalFlags(h), UINT(LMEM_DISCARDABLE | LMEM_DISCARDED));
    EXPECT_EQ(LocalLock(h), nullptr);
    LocalFree(h);

    SetLastError(0);
    EXPECT_EQ(LocalAlloc(0x1000, 8), nullptr) << "not a local flag";
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));

    HLOCAL fixed = LocalAlloc(LPTR, 16);
    void* address = LocalLock(fixed);
    EXPECT_EQ(LocalLock(fixed), address);
    EXPECT_EQ(LocalFlags(fixed), 0u) << "a fixed block counts no locks";
    EXPECT_EQ(LocalFree(fixed), nullptr);

    // A freed handle is refused by every call, and LocalFree hands it back.
    SetLastError(0);
    EXPECT_EQ(LocalLock(fixed), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
    EXPECT_EQ(LocalSize(fixed), SIZE_T(0));
    EXPECT_EQ(LocalFlags(fixed), UINT(LMEM_INVALID_HANDLE));
    EXPECT_EQ(LocalReAlloc(fixed, 8, LMEM_MOVEABLE), nullptr);
    EXPECT_EQ(LocalFree(fixed), fixed);
    EXPECT_EQ(LocalHandle(address), nullptr);
    EXPECT_EQ(LocalFree(nullptr), nullptr);
}

} // namespace
