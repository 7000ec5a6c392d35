// The framework's trace lines ("!!!\t" errors, "???\t" information, "-> " and "<- "
// around operations): formatted into one line of at most 255 characters and written to
// the trace channel.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace framework {

void Trace(LPCSTR format, ...);

// Tests watch the lines through a sink; null removes it. Lines still go to the channel.
void SetTraceSink(std::function<void(const std::string&)> sink);

} // namespace framework
