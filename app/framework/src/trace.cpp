#include "framework/trace.h"

#include "tracer/tracer.h"

#include <cstdarg>
#include <cstdio>

namespace framework {

namespace {
std::function<void(const std::string&)>& sink() {
    static auto& s = *new std::function<void(const std::string&)>;
    return s;
}
} // namespace

void Trace(LPCSTR format, ...) {
    char line[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    if (sink()) sink()(line);
    MSG_Debug("%s", line);
}

void SetTraceSink(std::function<void(const std::string&)> newSink) {
    sink() = std::move(newSink);
}

} // namespace framework
