// Timed call trace of sessions and database managers: one line per call (begin, end with
// status and elapsed time) and lines with single values, sent to the debug output. It is
// switched on per section by the key DEBUG of CERR.INI, and only when a debug viewer
// window is up when the object is made; otherwise every operation does nothing. No
// operation changes a result: each returns the value it was given.
#pragma once

#include <cstdint>
#include <string>

namespace blobex {

class CCallTrace {
public:
    CCallTrace(const std::string& prefix, const char* section, const char* fileName = "CERR.INI");
    ~CCallTrace();
    CCallTrace(const CCallTrace&) = delete;
    CCallTrace& operator=(const CCallTrace&) = delete;

    void Begin(const std::string& name);
    short End(const std::string& name, short status);
    short LogShort(short value, const std::string& label);
    uint16_t LogWord(uint16_t value, const std::string& label);
    int32_t LogLong(int32_t value, const std::string& label);
    uint32_t LogDWord(uint32_t value, const std::string& label);
    std::string LogString(const std::string& label, const std::string& text);

    bool enabled() const { return enabled_; }

private:
    void write(const char* format, ...) const;

    bool enabled_ = false;
    uint32_t startTick_ = 0;
    std::string prefix_;
};

// Where trace lines go. By default: the test for the debug viewer window ("DBWin") and
// the platform's debug output.
struct TraceOutput {
    bool (*viewerPresent)() = nullptr;
    void (*write)(const char* line) = nullptr;
};
// Replaces the output (tests); returns the previous one.
TraceOutput setTraceOutput(TraceOutput output);

} // namespace blobex
