// File times: an open file's times, their calendar and local forms, and their order.
#include <fcntl.h>
#include <sys/stat.h>

#include <windows.h>

#include "kernel_test_folder.h"
#include "zone_setting.h"

namespace {

FILETIME fileTimeOf(uint64_t steps) { return {DWORD(steps), DWORD(steps >> 32)}; }
uint64_t stepsOf(const FILETIME& t) { return uint64_t(t.dwHighDateTime) << 32 | t.dwLowDateTime; }
uint64_t stepsOf(const timespec& t) { return (uint64_t(t.tv_sec) + 11644473600ull) * 10000000ull + uint64_t(t.tv_nsec) / 100; }

TEST(FileTimes, CalendarFormOfAFileTime) {
    struct Case { uint64_t steps; WORD year, month, dayOfWeek, day, hour, minute, second, milliseconds; };
    const Case cases[] = {
        {0, 1601, 1, 1, 1, 0, 0, 0, 0},                                   // the epoch, a Monday
        {116444736000000000ull, 1970, 1, 4, 1, 0, 0, 0, 0},               // the host's epoch, a Thursday
        {116444735999990000ull, 1969, 12, 3, 31, 23, 59, 59, 999},        // just before it
        {125963012967890000ull, 2000, 2, 2, 29, 12, 34, 56, 789},         // a leap day
        {2650467743999990000ull, 9999, 12, 5, 31, 23, 59, 59, 999},
    };
    for (const Case& c : cases) {
        const FILETIME t = fileTimeOf(c.steps);
        SYSTEMTIME s{};
        ASSERT_TRUE(FileTimeToSystemTime(&t, &s)) << c.steps;
        EXPECT_EQ(s.wYear, c.year) << c.steps;
        EXPECT_EQ(s.wMonth, c.month) << c.steps;
        EXPECT_EQ(s.wDayOfWeek, c.dayOfWeek) << c.steps;
        EXPECT_EQ(s.wDay, c.day) << c.steps;
        EXPECT_EQ(s.wHour, c.hour) << c.steps;
        EXPECT_EQ(s.wMinute, c.minute) << c.steps;
        EXPECT_EQ(s.wSecond, c.second) << c.steps;
        EXPECT_EQ(s.wMilliseconds, c.milliseconds) << c.steps;
    }
    const FILETIME tooLate = fileTimeOf(0x8000000000000000ull);
    SYSTEMTIME s{};
    EXPECT_FALSE(FileTimeToSystemTime(&tooLate, &s));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
}

TEST(FileTimes, LocalFormAddsTheZonesOffset) {
    constexpr uint64_t kSecond = 10000000ull, kNoon2000 = 125963012967890000ull;
    struct Case { const char* zone; uint64_t steps; bool ok; uint64_t local; };
    const Case cases[] = {
        {"UTC0", kNoon2000, true, kNoon2000},
        {"XXX-1:30", kNoon2000, true, kNoon2000 + 5400 * kSecond}, // east of Greenwich
        {"EST5", kNoon2000, true, kNoon2000 - 5 * 3600 * kSecond},
        {"EST5", 3600 * kSecond, false, 0},                        // would fall before 1601
    };
    for (const Case& c : cases) {
        ZoneSetting zone(c.zone);
        const FILETIME t = fileTimeOf(c.steps);
        FILETIME local{};
        EXPECT_EQ(FileTimeToLocalFileTime(&t, &local), BOOL(c.ok)) << c.zone;
        if (c.ok) {
            EXPECT_EQ(stepsOf(local), c.local) << c.zone;
        } else {
            EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER)) << c.zone;
        }
    }
}

TEST(FileTimes, CompareOrdersByTheWholeCount) {
    struct Case { uint64_t a, b; LONG order; };
    const Case cases[] = {
        {5, 5, 0},
        {4, 5, -1},
        {0x100000000ull, 0xFFFFFFFFull, 1}, // the high word decides
        {0xFFFFFFFFull, 0x100000000ull, -1},
    };
    for (const Case& c : cases) {
        const FILETIME a = fileTimeOf(c.a), b = fileTimeOf(c.b);
        EXPECT_EQ(CompareFileTime(&a, &b), c.order) << c.a << " vs " << c.b;
    }
}

using OpenFileTimes = KernelFolderTest;

TEST_F(OpenFileTimes, TimesOfAnOpenFile) {
    const std::string path = at("dated.txt");
    writeText(path, "x");
    const timespec times[2] = {{1000000000, 0}, {978307200, 500000000}}; // 2001-09-09, 2001-01-01
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    struct statx x;
    ASSERT_EQ(statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME, &x), 0);
    const uint64_t birth = (x.stx_mask & STATX_BTIME) ? stepsOf(timespec{time_t(x.stx_btime.tv_sec), long(x.stx_btime.tv_nsec)})
                                                      : stepsOf(times[1]);

    const HFILE file = _lopen(path.c_str(), OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    const HANDLE handle = reinterpret_cast<HANDLE>(intptr_t(file));
    FILETIME created{}, accessed{}, written{};
    ASSERT_TRUE(GetFileTime(handle, &created, &accessed, &written));
    EXPECT_EQ(stepsOf(written), stepsOf(times[1]));
    EXPECT_EQ(stepsOf(accessed), stepsOf(times[0]));
    EXPECT_EQ(stepsOf(created), birth) << "the birth time, else the last write";
    FILETIME onlyWritten{};
    EXPECT_TRUE(GetFileTime(handle, nullptr, nullptr, &onlyWritten)) << "each time may be left out";
    EXPECT_EQ(stepsOf(onlyWritten), stepsOf(times[1]));
    _lclose(file);

    for (HANDLE bad : {handle, INVALID_HANDLE_VALUE, HANDLE(nullptr)}) {
        SetLastError(0);
        EXPECT_FALSE(GetFileTime(bad, &created, nullptr, nullptr)) << bad;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE)) << bad;
    }
}

} // namespace
