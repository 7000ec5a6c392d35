#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "unique_object_name.h"

namespace {

TEST(Semaphore, RefusesImpossibleCounts) {
    struct Case { LONG initial, maximum; };
    const Case cases[] = {{0, 0}, {-1, 1}, {2, 1}, {0, -5}};
    for (const Case& c : cases) {
        SetLastError(0);
        EXPECT_EQ(CreateSemaphore(nullptr, c.initial, c.maximum, nullptr), nullptr)
            << "initial=" << c.initial << " maximum=" << c.maximum;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    }
}

TEST(Semaphore, CountsDownByWaitsAndUpToTheMaximumByReleases) {
    HANDLE s = CreateSemaphore(nullptr, 2, 3, nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(WaitForSingleObject(s, 0), DWORD(WAIT_OBJECT_0));
    EXPECT_EQ(WaitForSingleObject(s, 0), DWORD(WAIT_OBJECT_0));
    EXPECT_EQ(WaitForSingleObject(s, 0), DWORD(WAIT_TIMEOUT));

    struct Step { LONG release; BOOL accepted; LONG previous; };
    const Step steps[] = {
        {1, TRUE, 0},
        {3, FALSE, -1}, // 1 + 3 is over the maximum: refused, count unchanged
        {2, TRUE, 1},
        {1, FALSE, -1}, // already at the maximum
        {0, FALSE, -1}, // nothing to release
        {-1, FALSE, -1},
    };
    for (const Step& step : steps) {
        LONG previous = -1;
        SetLastError(0);
        EXPECT_EQ(ReleaseSemaphore(s, step.release, &previous), step.accepted) << "release " << step.release;
        EXPECT_EQ(previous, step.previous) << "release " << step.release;
        if (!step.accepted) {
            EXPECT_EQ(GetLastError(), DWORD(step.release > 0 ? ERROR_TOO_MANY_POSTS : ERROR_INVALID_PARAMETER));
        }
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(WaitForSingleObject(s, 0), DWORD(WAIT_OBJECT_0));
    EXPECT_EQ(WaitForSingleObject(s, 0), DWORD(WAIT_TIMEOUT));
    CloseHandle(s);
}

TEST(Semaphore, WaitTimesOutAfterItsTimeAndWakesOnRelease) {
    HANDLE s = CreateSemaphore(nullptr, 0, 1, nullptr);
    ASSERT_NE(s, nullptr);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(WaitForSingleObject(s, 30), DWORD(WAIT_TIMEOUT));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));

    DWORD result = WAIT_FAILED;
    std::thread waiter([&] { result = WaitForSingleObject(s, INFINITE); });
    EXPECT_TRUE(ReleaseSemaphore(s, 1, nullptr));
    waiter.join();
    EXPECT_EQ(result, DWORD(WAIT_OBJECT_0));
    EXPECT_EQ(WaitForSingleObject(s, 0), DWORD(WAIT_TIMEOUT)) << "the waiter took the count";
    CloseHandle(s);
}

TEST(Semaphore, NamedOneIsSharedAndVanishesWithItsLastHandle) {
    std::string name = uniqueObjectName("Semaphore");
    SetLastError(ERROR_FILE_NOT_FOUND);
    HANDLE first = CreateSemaphore(nullptr, 1, 2, name.c_str());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));

    HANDLE second = CreateSemaphore(nullptr, 0, 9, name.c_str());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
    HANDLE opened = OpenSemaphore(SEMAPHORE_ALL_ACCESS, FALSE, name.c_str());
    ASSERT_NE(opened, nullptr);

    // One count, one maximum, whichever handle is used.
    EXPECT_EQ(WaitForSingleObject(second, 0), DWORD(WAIT_OBJECT_0));
    EXPECT_EQ(WaitForSingleObject(opened, 0), DWORD(WAIT_TIMEOUT));
    EXPECT_TRUE(ReleaseSemaphore(opened, 2, nullptr));
    EXPECT_FALSE(ReleaseSemaphore(first, 1, nullptr)) << "the creator's maximum of 2 holds";

    CloseHandle(first);
    CloseHandle(second);
    HANDLE reopened = OpenSemaphore(SYNCHRONIZE, FALSE, name.c_str());
    EXPECT_NE(reopened, nullptr) << "one handle was still open";
    CloseHandle(opened);
    CloseHandle(reopened);
    EXPECT_EQ(OpenSemaphore(SYNCHRONIZE, FALSE, name.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
}

TEST(Semaphore, OpeningFailsForMissingNamesAndOtherKinds) {
    std::string name = uniqueObjectName("Missing");
    SetLastError(0);
    EXPECT_EQ(OpenSemaphore(SEMAPHORE_ALL_ACCESS, FALSE, name.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(OpenSemaphore(SEMAPHORE_ALL_ACCESS, FALSE, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));

    // Semaphores and mappings share one namespace, as on Windows.
    HANDLE mapping = CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 64, name.c_str());
    ASSERT_NE(mapping, nullptr);
    EXPECT_EQ(CreateSemaphore(nullptr, 0, 1, name.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
    EXPECT_EQ(OpenSemaphore(SEMAPHORE_ALL_ACCESS, FALSE, name.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
    CloseHandle(mapping);
}

TEST(Semaphore, HandleRightsLimitWhatItDoes) {
    std::string name = uniqueObjectName("Rights");
    HANDLE s = CreateSemaphore(nullptr, 1, 2, name.c_str());
    ASSERT_NE(s, nullptr);
    HANDLE waitOnly = OpenSemaphore(SYNCHRONIZE, FALSE, name.c_str());
    HANDLE releaseOnly = OpenSemaphore(SEMAPHORE_MODIFY_STATE, FALSE, name.c_str());
    ASSERT_NE(waitOnly, nullptr);
    ASSERT_NE(releaseOnly, nullptr);

    EXPECT_FALSE(ReleaseSemaphore(waitOnly, 1, nullptr));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    EXPECT_EQ(WaitForSingleObject(releaseOnly, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    EXPECT_EQ(WaitForSingleObject(waitOnly, 0), DWORD(WAIT_OBJECT_0));
    EXPECT_TRUE(ReleaseSemaphore(releaseOnly, 1, nullptr));

    for (HANDLE h : {s, waitOnly, releaseOnly}) CloseHandle(h);
}

TEST(ObjectNames, DifferentNamesNeverMeetAndLongOnesWork) {
    std::string base = uniqueObjectName("N");
    const std::string names[] = {
        base + "/x", base + "%2Fx", base + "\\x", base + " x", base + "\xE9x", base + "%x",
        base + std::string(240, '/') + "a", // escaped far beyond the POSIX limit
        base + std::string(240, '/') + "b", // ... and differing only at its end
    };
    std::vector<HANDLE> handles;
    for (const std::string& name : names) {
        SetLastError(0);
        HANDLE h = CreateSemaphore(nullptr, 0, 1, name.c_str());
        ASSERT_NE(h, nullptr) << name;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS)) << name << " met another name";
        handles.push_back(h);
    }
    for (const std::string& name : names) {
        HANDLE h = OpenSemaphore(SYNCHRONIZE, FALSE, name.c_str());
        EXPECT_NE(h, nullptr) << name;
        CloseHandle(h);
    }
    for (HANDLE h : handles) CloseHandle(h);

    std::string tooLong(MAX_PATH + 1, 'n');
    EXPECT_EQ(CreateSemaphore(nullptr, 0, 1, tooLong.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILENAME_EXCED_RANGE));
}

} // namespace
