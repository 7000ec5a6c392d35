// What a started program wrote into a named pipe (made with mkfifo), read until it closed
// the pipe: tests of program starts wait on the pipe, never on the clock.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <string>

namespace busplan {

// The text, or "timeout" when the writer neither wrote nor closed within `limitMs`.
inline std::string pipeText(const std::string& path, int limitMs = 20000)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    std::string text;
    char buffer[256];
    for (;;) {
        pollfd waiting{fd, POLLIN, 0};
        if (poll(&waiting, 1, limitMs) <= 0) {
            close(fd);
            return "timeout";
        }
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) text.append(buffer, size_t(n));
        else if (n == 0 && (waiting.revents & POLLHUP)) break;
    }
    close(fd);
    return text;
}

} // namespace busplan
