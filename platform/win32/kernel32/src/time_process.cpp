// Time and the running process: tick count, calendar time, sleeping, process identity.
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <sched.h>
#include <unistd.h>

#include <windows.h>

namespace {

SYSTEMTIME toSystemTime(const tm& fields, long nanoseconds) {
    SYSTEMTIME time;
    time.wYear = WORD(fields.tm_year + 1900);
    time.wMonth = WORD(fields.tm_mon + 1);
    time.wDayOfWeek = WORD(fields.tm_wday);
    time.wDay = WORD(fields.tm_mday);
    time.wHour = WORD(fields.tm_hour);
    time.wMinute = WORD(fields.tm_min);
    time.wSecond = WORD(fields.tm_sec);
    time.wMilliseconds = WORD(nanoseconds / 1000000);
    return time;
}

} // namespace

// Milliseconds since the machine started, wrapping every 49.7 days as on Windows.
DWORD WINAPI GetTickCount(void) {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return DWORD(uint64_t(now.tv_sec) * 1000 + uint64_t(now.tv_nsec) / 1000000);
}

void WINAPI GetLocalTime(LPSYSTEMTIME time) {
    if (!time) return;
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    tm fields;
    localtime_r(&now.tv_sec, &fields);
    *time = toSystemTime(fields, now.tv_nsec);
}

void WINAPI GetSystemTime(LPSYSTEMTIME time) {
    if (!time) return;
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    tm fields;
    gmtime_r(&now.tv_sec, &fields);
    *time = toSystemTime(fields, now.tv_nsec);
}

namespace {

// The offset east of UTC, in seconds, of a moment of the local zone.
long offsetAt(time_t moment, int* isDaylight = nullptr) {
    tm fields;
    localtime_r(&moment, &fields);
    if (isDaylight) *isDaylight = fields.tm_isdst > 0;
    return fields.tm_gmtoff;
}

void copyName(WCHAR* target, const char* name) {
    for (size_t i = 0; i < 31 && name && name[i]; ++i) target[i] = WCHAR(static_cast<unsigned char>(name[i]));
}

} // namespace

DWORD WINAPI GetTimeZoneInformation(LPTIME_ZONE_INFORMATION information) {
    if (!information) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return TIME_ZONE_ID_INVALID;
    }
    tzset();
    *information = TIME_ZONE_INFORMATION{};
    // Standard time is the smaller of the offsets at the year's two halves (daylight
    // saving adds to it, in either hemisphere).
    const time_t now = time(nullptr);
    tm fields;
    localtime_r(&now, &fields);
    tm january{}, july{};
    january.tm_year = july.tm_year = fields.tm_year;
    january.tm_mday = july.tm_mday = 1;
    july.tm_mon = 6;
    january.tm_isdst = july.tm_isdst = -1;
    const long first = offsetAt(mktime(&january)), second = offsetAt(mktime(&july));
    const long standard = first < second ? first : second, daylight = first < second ? second : first;
    information->Bias = LONG(-standard / 60);
    information->DaylightBias = LONG(-(daylight - standard) / 60);
    copyName(information->StandardName, tzname[0]);
    copyName(information->DaylightName, tzname[1]);
    if (daylight == standard) return TIME_ZONE_ID_UNKNOWN;
    int isDaylight = 0;
    offsetAt(now, &isDaylight);
    return isDaylight ? TIME_ZONE_ID_DAYLIGHT : TIME_ZONE_ID_STANDARD;
}

// Sleep(0) gives up the rest of the time slice; INFINITE sleeps for good.
namespace {

// File times count 100-nanosecond steps from 1601; the host's calendar counts seconds from 1970.
constexpr uint64_t kStepsPerSecond = 10000000ull;
constexpr int64_t kSecondsFrom1601To1970 = 11644473600ll;

uint64_t stepsOf(const FILETIME& t) { return uint64_t(t.dwHighDateTime) << 32 | t.dwLowDateTime; }
FILETIME fileTimeOfSteps(uint64_t steps) { return {DWORD(steps), DWORD(steps >> 32)}; }

} // namespace

BOOL WINAPI FileTimeToLocalFileTime(const FILETIME* fileTime, LPFILETIME localFileTime) {
    if (!fileTime || !localFileTime) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const int64_t offset = int64_t(offsetAt(time(nullptr))) * int64_t(kStepsPerSecond);
    const uint64_t steps = stepsOf(*fileTime);
    // A time the offset would carry below 1601 or past the largest file time has no local form.
    if ((offset < 0 && steps < uint64_t(-offset)) || (offset > 0 && steps > UINT64_MAX - uint64_t(offset))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *localFileTime = fileTimeOfSteps(steps + uint64_t(offset));
    return TRUE;
}

BOOL WINAPI FileTimeToSystemTime(const FILETIME* fileTime, LPSYSTEMTIME systemTime) {
    const uint64_t steps = fileTime ? stepsOf(*fileTime) : 0;
    if (!fileTime || !systemTime || steps >= 0x8000000000000000ull) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const time_t seconds = time_t(int64_t(steps / kStepsPerSecond) - kSecondsFrom1601To1970);
    tm fields;
    if (!gmtime_r(&seconds, &fields)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *systemTime = toSystemTime(fields, long(steps % kStepsPerSecond) * 100);
    return TRUE;
}

LONG WINAPI CompareFileTime(const FILETIME* a, const FILETIME* b) {
    const uint64_t x = a ? stepsOf(*a) : 0, y = b ? stepsOf(*b) : 0;
    return x < y ? -1 : x > y ? 1 : 0;
}

void WINAPI Sleep(DWORD milliseconds) {
    if (milliseconds == 0) {
        sched_yield();
        return;
    }
    if (milliseconds == 0xFFFFFFFF) {
        for (;;) pause();
    }
    timespec wait{time_t(milliseconds / 1000), long(milliseconds % 1000) * 1000000L};
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

DWORD WINAPI GetCurrentProcessId(void) { return DWORD(getpid()); }

// The pseudo-handle that stands for the calling process wherever a process handle goes.
HANDLE WINAPI GetCurrentProcess(void) { return INVALID_HANDLE_VALUE; }
