// Takes typed values from a fuzzer's bytes; past the end every read gives zeros.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
    template <class T> T take() {
        T v{};
        const size_t n = std::min(sizeof v, size_t(end_ - p_));
        memcpy(&v, p_, n);
        p_ += n;
        return v;
    }
    // A text of at most `limit` bytes, ended by a zero byte or the input's end.
    std::string text(size_t limit) {
        std::string s;
        while (p_ < end_ && s.size() < limit) {
            const char c = char(*p_++);
            if (!c) break;
            s += c;
        }
        return s;
    }
    bool empty() const { return p_ >= end_; }

private:
    const uint8_t* p_;
    const uint8_t* end_;
};
