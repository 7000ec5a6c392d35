// The timed call trace (see call_trace.h).
#include "call_trace.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace blobex {
namespace {

// The debug viewer is a top-level window of class "DBWin"; the lines go to the
// platform's debug output (shown on standard error when BUSPLAN_DEBUG_OUTPUT asks).
bool platformViewerPresent() { return FindWindow("DBWin", nullptr) != nullptr; }

void platformWrite(const char* line) { OutputDebugString(line); }

std::mutex outputLock;
TraceOutput currentOutput{platformViewerPresent, platformWrite};

TraceOutput output()
{
    std::lock_guard<std::mutex> guard(outputLock);
    return currentOutput;
}

} // namespace

TraceOutput setTraceOutput(TraceOutput replacement)
{
    std::lock_guard<std::mutex> guard(outputLock);
    TraceOutput previous = currentOutput;
    currentOutput = replacement;
    return previous;
}

CCallTrace::CCallTrace(const std::string& prefix, const char* section, const char* fileName)
{
    char value[32];
    GetPrivateProfileString(section, "DEBUG", "N", value, sizeof value, fileName);
    const TraceOutput out = output();
    if ((value[0] == 'Y' || value[0] == 'y') && out.viewerPresent && out.viewerPresent()) {
        enabled_ = true;
        prefix_ = prefix;
        write("%.80s => Debug begin\n", prefix_.c_str());
    }
}

CCallTrace::~CCallTrace()
{
    if (enabled_) write("%.80s => Debug end\n", prefix_.c_str());
}

void CCallTrace::write(const char* format, ...) const
{
    if (!enabled_) return;
    // The longest line (the End line) is 211 characters and the NUL.
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    const TraceOutput out = output();
    if (out.write) out.write(line);
}

void CCallTrace::Begin(const std::string& name)
{
    if (!enabled_) return;
    startTick_ = GetTickCount();
    write("%.80s => Begin %.80s\n", prefix_.c_str(), name.c_str());
}

short CCallTrace::End(const std::string& name, short status)
{
    if (enabled_)
        write("%.80s => End %.80s : %d     Elapsed time : %lu ms\n", prefix_.c_str(), name.c_str(), int(status),
              static_cast<unsigned long>(uint32_t(GetTickCount() - startTick_)));
    return status;
}

short CCallTrace::LogShort(short value, const std::string& label)
{
    write("%.80s => %.80s : short: %d\n", prefix_.c_str(), label.c_str(), int(value));
    return value;
}

uint16_t CCallTrace::LogWord(uint16_t value, const std::string& label)
{
    write("%.80s => %.80s : WORD: %u\n", prefix_.c_str(), label.c_str(), unsigned(value));
    return value;
}

int32_t CCallTrace::LogLong(int32_t value, const std::string& label)
{
    write("%.80s => %.80s : long: %ld\n", prefix_.c_str(), label.c_str(), long(value));
    return value;
}

uint32_t CCallTrace::LogDWord(uint32_t value, const std::string& label)
{
    write("%.80s => %.80s : DWORD: %lu\n", prefix_.c_str(), label.c_str(), static_cast<unsigned long>(value));
    return value;
}

std::string CCallTrace::LogString(const std::string& label, const std::string& text)
{
    write("%.80s => %.80s : string : %.80s\n", prefix_.c_str(), label.c_str(), text.c_str());
    return text;
}

} // namespace blobex
