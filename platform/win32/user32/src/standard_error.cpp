// Whole texts to standard error.
#include "standard_error.h"

#include <unistd.h>

namespace user32 {

void writeStandardError(const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(STDERR_FILENO, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += size_t(n);
    }
}

} // namespace user32
