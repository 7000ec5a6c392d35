// The stopwatch trace around long operations. It reads a monotonic clock, so that an
// elapsed time never goes negative when the wall clock's minute (or the clock itself)
// turns over during the operation.
#include "stopwatch.h"

#include <windows.h>

#include <chrono>
#include <cstdarg>
#include <cstdio>

#include "tracer/tracer.h"

namespace sketch {

double IG_StopWatch(const char* format, double start, ...) {
    double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    if (!format) return now;
    double elapsed = now - start;
    int whole = int(elapsed);
    int hundredths = int((elapsed - whole) * 100);
    char message[256];
    va_list args;
    va_start(args, start);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    MSG_Debug("D\xe9lai : %02d.%02d  sec. --  %s\n", whole, hundredths, message);
    return now;
}

} // namespace sketch
