// Time and the running process: tick count, calendar time, sleeping, process identity.
#include <cerrno>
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
