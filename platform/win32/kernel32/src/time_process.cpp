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
