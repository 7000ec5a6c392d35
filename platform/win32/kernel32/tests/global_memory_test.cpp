#include <windows.h>

#include <cstring>
#include <vector>
#include <gtest/gtest.h>

namespace {

uintptr_t value(HGLOBAL h) { return reinterpret_cast<uintptr_t>(h); }

TEST(GlobalMemory, HandlesFitIn32BitsAndKeepTheirBlock) {
    for (UINT flags : {UINT(GMEM_FIXED), UINT(GMEM_MOVEABLE), UINT(GHND), UINT(GMEM_DDESHARE | GMEM_MOVEABLE)}) {
        HGLOBAL h = GlobalAlloc(flags, 100);
        ASSERT_NE(h, nullptr) << flags;
        EXPECT_LE(value(h), 0xFFFFFFFFu) << flags;
        EXPECT_EQ(GlobalSize(h), SIZE_T(100));
        auto* p = static_cast<char*>(GlobalLock(h));
        ASSERT_NE(p, nullptr);
        memset(p, 0x5A, 100);
        EXPECT_EQ(GlobalHandle(p), h) << "the address leads back to its handle";
        GlobalUnlock(h);
        EXPECT_EQ(GlobalFree(h), nullptr);
    }
}

// Thousands of blocks born, moved and freed in a mixed order: every live block's address
// still leads to its handle, and an address inside a block or of no block leads nowhere.
TEST(GlobalMemory, AddressesLeadToTheirHandlesThroughFreesAndMoves) {
    std::vector<HGLOBAL> blocks;
    for (int i = 0; i < 6000; ++i) blocks.push_back(GlobalAlloc(i % 2 ? GMEM_MOVEABLE : GMEM_FIXED, SIZE_T(16 + i % 200)));
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (i % 3 == 0) {
            ASSERT_EQ(GlobalFree(blocks[i]), nullptr);
            blocks[i] = nullptr;
        } else if (i % 5 == 0) {
            ASSERT_EQ(GlobalReAlloc(blocks[i], 4096 + i, GMEM_MOVEABLE), blocks[i]);
        }
    }
    for (int i = 0; i < 500; ++i) blocks.push_back(GlobalAlloc(GMEM_FIXED, 24));
    for (HGLOBAL h : blocks) {
        if (!h) continue;
        auto* p = static_cast<char*>(GlobalLock(h));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(GlobalHandle(p), h);
        EXPECT_EQ(GlobalHandle(p + 1), nullptr) << "an address inside a block is not the block's";
        GlobalUnlock(h);
    }
    int local = 0;
    EXPECT_EQ(GlobalHandle(&local), nullptr);
    EXPECT_EQ(GlobalHandle(nullptr), nullptr);
    for (HGLOBAL h : blocks) EXPECT_EQ(GlobalFree(h), nullptr);
}

TEST(GlobalMemory, ZeroInitClearsNewBlocksAndGrowth) {
    HGLOBAL h = GlobalAlloc(GHND, 64);
    auto* p = static_cast<unsigned char*>(GlobalLock(h));
    for (int i = 0; i < 64; ++i) ASSERT_EQ(p[i], 0) << i;
    memset(p, 0xFF, 64);
    GlobalUnlock(h);

    ASSERT_EQ(GlobalReAlloc(h, 100000, GMEM_MOVEABLE | GMEM_ZEROINIT), h) << "a movable block keeps its handle";
    p = static_cast<unsigned char*>(GlobalLock(h));
    EXPECT_EQ(p[63], 0xFF) << "old bytes are kept";
    for (int i = 64; i < 100000; ++i) ASSERT_EQ(p[i], 0) << "grown byte " << i;
    GlobalUnlock(h);

    // Shrink and regrow in place: the regrown bytes are cleared again.
    ASSERT_EQ(GlobalReAlloc(h, 10, GMEM_MOVEABLE), h);
    EXPECT_EQ(GlobalSize(h), SIZE_T(10));
    ASSERT_EQ(GlobalReAlloc(h, 64, GMEM_ZEROINIT), h);
    p = static_cast<unsigned char*>(GlobalLock(h));
    EXPECT_EQ(p[9], 0xFF);
    EXPECT_EQ(p[10], 0);
    GlobalUnlock(h);
    GlobalFree(h);
}

TEST(GlobalMemory, LockCountsShowInFlagsAndUnlockResults) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_DISCARDABLE, 16);
    EXPECT_EQ(GlobalFlags(h), UINT(GMEM_DISCARDABLE));
    void* first = GlobalLock(h);
    void* second = GlobalLock(h);
    EXPECT_EQ(first, second);
    EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 2u);

    EXPECT_TRUE(GlobalUnlock(h)) << "still locked once";
    SetLastError(12345);
    EXPECT_FALSE(GlobalUnlock(h)) << "now unlocked";
    EXPECT_EQ(GetLastError(), DWORD(NO_ERROR));
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NOT_LOCKED));
    EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 0u);

    for (int i = 0; i < 300; ++i) GlobalLock(h);
    EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 255u) << "the count shows in one byte";
    for (int i = 0; i < 299; ++i) ASSERT_TRUE(GlobalUnlock(h)) << "the real count goes on: " << i;
    EXPECT_FALSE(GlobalUnlock(h));
    GlobalFree(h);
}

TEST(GlobalMemory, FixedBlocksHaveNoLockCount) {
    HGLOBAL h = GlobalAlloc(GPTR, 8);
    void* p = GlobalLock(h);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(GlobalLock(h), p);
    EXPECT_EQ(GlobalFlags(h), 0u);
    EXPECT_TRUE(GlobalUnlock(h)) << "unlocking fixed memory answers TRUE";
    EXPECT_TRUE(GlobalUnlock(h));
    GlobalFree(h);
}

TEST(GlobalMemory, RefusesWhatWindowsRefuses) {
    HGLOBAL freed = GlobalAlloc(GMEM_MOVEABLE, 4);
    ASSERT_EQ(GlobalFree(freed), nullptr);
    HGLOBAL unknown = reinterpret_cast<HGLOBAL>(uintptr_t(0x12345678));

    for (HGLOBAL bad : {freed, unknown}) {
        SetLastError(0);
        EXPECT_EQ(GlobalFree(bad), bad) << "a failed free returns the handle";
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
        EXPECT_EQ(GlobalLock(bad), nullptr);
        EXPECT_FALSE(GlobalUnlock(bad));
        EXPECT_EQ(GlobalSize(bad), SIZE_T(0));
        EXPECT_EQ(GlobalFlags(bad), UINT(GMEM_INVALID_HANDLE));
        EXPECT_EQ(GlobalReAlloc(bad, 10, GMEM_MOVEABLE), nullptr);
    }
    EXPECT_EQ(GlobalFree(nullptr), nullptr);
    int local = 0;
    EXPECT_EQ(GlobalHandle(&local), nullptr);

    // A new block in the freed slot must not answer to the old handle.
    HGLOBAL reused = GlobalAlloc(GMEM_MOVEABLE, 4);
    EXPECT_NE(reused, freed);
    EXPECT_EQ(GlobalFree(freed), freed);
    EXPECT_EQ(GlobalSize(reused), SIZE_T(4));
    GlobalFree(reused);

    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE | GMEM_MODIFY, 4), nullptr) << "GMEM_MODIFY is no allocation flag";
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, SIZE_T(-1)), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NOT_ENOUGH_MEMORY));
}

TEST(GlobalMemory, LockedBlocksAreFreedAndStayInPlace) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 16);
    void* p = GlobalLock(h);
    EXPECT_EQ(GlobalReAlloc(h, 1 << 20, 0), nullptr) << "a locked block may not move without GMEM_MOVEABLE";
    EXPECT_EQ(GlobalSize(h), SIZE_T(16));
    EXPECT_EQ(GlobalReAlloc(h, 8, 0), h) << "shrinking stays in place";
    EXPECT_EQ(GlobalLock(h), p);
    EXPECT_EQ(GlobalFree(h), nullptr) << "Windows frees a locked block";
    EXPECT_EQ(GlobalSize(h), SIZE_T(0));
}

TEST(GlobalMemory, DiscardAndModify) {
    HGLOBAL empty = GlobalAlloc(GMEM_MOVEABLE, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(GlobalFlags(empty) & GMEM_DISCARDED, UINT(GMEM_DISCARDED));
    EXPECT_EQ(GlobalLock(empty), nullptr);
    EXPECT_EQ(GlobalReAlloc(empty, 32, GMEM_MOVEABLE | GMEM_ZEROINIT), empty) << "a discarded block comes back";
    EXPECT_EQ(GlobalFlags(empty) & GMEM_DISCARDED, 0u);
    EXPECT_EQ(GlobalSize(empty), SIZE_T(32));
    EXPECT_EQ(GlobalReAlloc(empty, 0, GMEM_MOVEABLE), empty);
    EXPECT_EQ(GlobalSize(empty), SIZE_T(0));
    EXPECT_EQ(GlobalFlags(empty) & GMEM_DISCARDED, UINT(GMEM_DISCARDED));
    GlobalFree(empty);

    HGLOBAL fixed = GlobalAlloc(GMEM_FIXED, 8);
    EXPECT_EQ(GlobalReAlloc(fixed, 0, GMEM_MODIFY | GMEM_MOVEABLE | GMEM_DISCARDABLE), fixed);
    EXPECT_EQ(GlobalSize(fixed), SIZE_T(8)) << "GMEM_MODIFY leaves the size alone";
    GlobalLock(fixed);
    EXPECT_EQ(GlobalFlags(fixed), UINT(GMEM_DISCARDABLE | 1)) << "now movable: it counts locks";
    GlobalFree(fixed);
}

} // namespace

#include <sys/sysinfo.h>

namespace {
// The host's figures the way GlobalMemoryStatus shows them: 4 GB and more saturate.
DWORD shown(unsigned long long bytes) { return bytes >= 0xFFFFFFFFull ? 0xFFFFFFFFu : DWORD(bytes); }

TEST(GlobalMemory, StatusReportsTheHostsFiguresSaturatedTo32Bits) {
    MEMORYSTATUS status;
    memset(&status, 0xCC, sizeof status);
    GlobalMemoryStatus(&status);
    struct sysinfo info {};
    ASSERT_EQ(sysinfo(&info), 0);
    EXPECT_EQ(status.dwLength, sizeof(MEMORYSTATUS));
    EXPECT_EQ(status.dwTotalPhys, shown(1ull * info.totalram * info.mem_unit));
    EXPECT_EQ(status.dwTotalPageFile, shown(1ull * (info.totalram + info.totalswap) * info.mem_unit));
    EXPECT_LE(status.dwAvailPhys, status.dwTotalPhys);
    EXPECT_LE(status.dwAvailPageFile, status.dwTotalPageFile);
    EXPECT_GE(status.dwAvailPageFile, status.dwAvailPhys);
    EXPECT_LE(status.dwMemoryLoad, 100u);
    EXPECT_EQ(status.dwTotalVirtual, 0x7FFE0000u);
    GlobalMemoryStatus(nullptr);  // ignored
}
} // namespace
