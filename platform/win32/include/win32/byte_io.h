// Little-endian reading and writing of the binary blocks the layer keeps (metafiles, DIBs,
// resources). The reader never steps past its end: a failed read leaves it failed and
// every later read fails too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace win32 {

class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : begin_(data), p_(data), end_(data + size) {}
    bool u8(uint8_t& v) { return take(1, [&](const uint8_t* b) { v = b[0]; }); }
    bool u16(uint16_t& v) { return take(2, [&](const uint8_t* b) { v = uint16_t(b[0] | b[1] << 8); }); }
    bool i16(int16_t& v) { uint16_t u; if (!u16(u)) return false; v = int16_t(u); return true; }
    bool u32(uint32_t& v) {
        return take(4, [&](const uint8_t* b) { v = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24; });
    }
    bool i32(int32_t& v) { uint32_t u; if (!u32(u)) return false; v = int32_t(u); return true; }
    bool skip(size_t n) { return take(n, [](const uint8_t*) {}); }
    bool bytes(void* out, size_t n) { return take(n, [&](const uint8_t* b) { memcpy(out, b, n); }); }
    const uint8_t* here() const { return p_; }
    size_t position() const { return size_t(p_ - begin_); }
    size_t remaining() const { return size_t(end_ - p_); }
    bool ok() const { return !failed_; }

private:
    template <class F>
    bool take(size_t n, F f) {
        if (failed_ || size_t(end_ - p_) < n) return !(failed_ = true);
        f(p_);
        p_ += n;
        return true;
    }
    const uint8_t* begin_;
    const uint8_t* p_;
    const uint8_t* end_;
    bool failed_ = false;
};

class ByteWriter {
public:
    void u8(uint8_t v) { b_.push_back(v); }
    void u16(uint16_t v) { u8(uint8_t(v)); u8(uint8_t(v >> 8)); }
    void i16(int16_t v) { u16(uint16_t(v)); }
    void u32(uint32_t v) { u16(uint16_t(v)); u16(uint16_t(v >> 16)); }
    void i32(int32_t v) { u32(uint32_t(v)); }
    void bytes(const void* p, size_t n) { b_.insert(b_.end(), static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n); }
    void pad(size_t multiple) { while (b_.size() % multiple) u8(0); }
    void putU32(size_t at, uint32_t v) { for (int i = 0; i < 4; ++i) b_[at + i] = uint8_t(v >> (8 * i)); }
    void putU16(size_t at, uint16_t v) { b_[at] = uint8_t(v); b_[at + 1] = uint8_t(v >> 8); }
    size_t size() const { return b_.size(); }
    const std::vector<uint8_t>& data() const { return b_; }
    std::vector<uint8_t> take() { return std::move(b_); }

private:
    std::vector<uint8_t> b_;
};

} // namespace win32
