// A trace viewer for tests: it creates the channel's three objects, lets the library
// send one line at a time and reads it from the exchange block.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

class TestViewer {
public:
    explicit TestViewer(LONG initialTokens = 0) {
        empty_ = CreateSemaphore(nullptr, initialTokens, 1, "TRC32_Empty");
        full_ = CreateSemaphore(nullptr, 0, 1, "TRC32_Full");
        block_ = CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4096, "TRC32_Exchange");
    }
    ~TestViewer() { close(); }
    bool ready() const { return empty_ && full_ && block_; }
    void close() {
        for (HANDLE* h : {&empty_, &full_, &block_}) {
            if (*h) CloseHandle(*h);
            *h = nullptr;
        }
    }
    // Gives the library the token for one more line.
    void allowOneLine() { ReleaseSemaphore(empty_, 1, nullptr); }
    // The line handed over since the last call, if any.
    std::optional<std::string> takeLine() {
        if (WaitForSingleObject(full_, 0) != WAIT_OBJECT_0) return std::nullopt;
        const char* view = static_cast<const char*>(MapViewOfFile(block_, FILE_MAP_READ, 0, 0, 0));
        if (!view) return std::nullopt;
        std::string line(view);
        UnmapViewOfFile(view);
        return line;
    }

private:
    HANDLE empty_ = nullptr;
    HANDLE full_ = nullptr;
    HANDLE block_ = nullptr;
};
