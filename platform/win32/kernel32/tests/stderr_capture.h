// Test helper: catches what the code under test writes to standard error.
#pragma once

#include <cstdio>
#include <string>
#include <unistd.h>

// Points standard error at a temporary file for its lifetime; text() reads back what
// was written so far.
class StderrCapture {
public:
    StderrCapture() : file_(std::tmpfile()), saved_(::dup(STDERR_FILENO)) {
        std::fflush(stderr);
        ::dup2(::fileno(file_), STDERR_FILENO);
    }
    ~StderrCapture() {
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        std::fclose(file_);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    std::string text() const {
        std::fflush(stderr);
        std::string out;
        char buffer[4096];
        ssize_t n;
        for (off_t at = 0; (n = ::pread(::fileno(file_), buffer, sizeof buffer, at)) > 0; at += n)
            out.append(buffer, size_t(n));
        return out;
    }

private:
    std::FILE* file_;
    int saved_;
};
