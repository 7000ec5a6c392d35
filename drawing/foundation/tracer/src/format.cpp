// Bounded formatting: wvsprintf writes up to 1024 characters whatever the caller's
// buffer, so every format goes through a scratch buffer and is cut to its destination.
#include <cstring>

#include "tracer_state.h"

namespace tracer {

void formatBounded(char* out, int size, const char* format, va_list args) {
    char scratch[2048];
    wvsprintf(scratch, format ? format : "", args);
    scratch[sizeof scratch - 1] = '\0';
    copyBounded(out, size, scratch);
}

void copyBounded(char* out, int size, const char* text) {
    if (size <= 0) return;
    size_t n = std::strlen(text);
    if (n > size_t(size - 1)) n = size_t(size - 1);
    std::memcpy(out, text, n);
    out[n] = '\0';
}

} // namespace tracer
