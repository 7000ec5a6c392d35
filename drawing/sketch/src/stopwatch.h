// The stopwatch of long operations (reading files, appending compact models).
#pragma once

namespace sketch {

// Seconds of a clock that never goes back. With a format, also traces the time elapsed
// since `start` as "Délai : ss.hh  sec. --  " followed by the formatted message.
double IG_StopWatch(const char* format, double start, ...);

} // namespace sketch
