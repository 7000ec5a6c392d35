// Little-endian reading and writing of the engine's stored images (string tables,
// segments, device streams, flattened zones). Fields are assembled byte by byte, so the
// layout does not depend on this machine's `long`, pointer size or struct padding, and
// the reader refuses to step past the end of the block it was given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace foundation {

// Reads fields from a block that came from outside; every read is checked, and after
// the first failure every further read fails too, so a caller may test ok() once at the end.
class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}

    bool u8(uint8_t& v) { return take(1, [&](const uint8_t* b) { v = b[0]; }); }
    bool u16(uint16_t& v) {
        return take(2, [&](const uint8_t* b) { v = uint16_t(b[0] | b[1] << 8); });
    }
    bool i16(int16_t& v) {
        uint16_t u;
        if (!u16(u)) return false;
        v = int16_t(u);
        return true;
    }
    bool u32(uint32_t& v) {
        return take(4, [&](const uint8_t* b) {
            v = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
        });
    }
    bool i32(int32_t& v) {
        uint32_t u;
        if (!u32(u)) return false;
        v = int32_t(u);
        return true;
    }
    bool f64(double& v) {
        uint64_t bits = 0;
        if (!take(8, [&](const uint8_t* b) {
                for (int i = 7; i >= 0; --i) bits = bits << 8 | b[i];
            }))
            return false;
        std::memcpy(&v, &bits, sizeof v);
        return true;
    }
    // Copies `n` raw bytes (text, opaque payloads).
    bool bytes(void* out, size_t n) {
        return take(n, [&](const uint8_t* b) { if (n) std::memcpy(out, b, n); });
    }
    // Points at the next `n` bytes without copying them, and steps over them.
    bool view(const uint8_t*& out, size_t n) {
        return take(n, [&](const uint8_t* b) { out = b; });
    }
    bool skip(size_t n) { return take(n, [](const uint8_t*) {}); }

    size_t remaining() const { return failed_ ? 0 : size_t(end_ - p_); }
    bool ok() const { return !failed_; }

private:
    template <class F> bool take(size_t n, F f) {
        if (failed_ || size_t(end_ - p_) < n) return !(failed_ = true);
        f(p_);
        p_ += n;
        return true;
    }
    const uint8_t* p_;
    const uint8_t* end_;
    bool failed_ = false;
};

// Appends little-endian fields to a growing byte buffer.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}

    void u8(uint8_t v) { out_.push_back(v); }
    void u16(uint16_t v) {
        out_.push_back(uint8_t(v));
        out_.push_back(uint8_t(v >> 8));
    }
    void i16(int16_t v) { u16(uint16_t(v)); }
    void u32(uint32_t v) {
        for (int i = 0; i < 4; ++i) out_.push_back(uint8_t(v >> (8 * i)));
    }
    void i32(int32_t v) { u32(uint32_t(v)); }
    void f64(double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 8; ++i) out_.push_back(uint8_t(bits >> (8 * i)));
    }
    void bytes(const void* data, size_t n) {
        const uint8_t* b = static_cast<const uint8_t*>(data);
        out_.insert(out_.end(), b, b + n);
    }
    size_t size() const { return out_.size(); }

private:
    std::vector<uint8_t>& out_;
};

// In-place little-endian access to 16-bit words of a locked block whose size the caller
// has already checked (the engine's tables keep their words in this order too).
inline uint16_t loadU16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
inline void storeU16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline uint32_t loadU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline void storeU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

// Where a stored image holds a 16-bit handle of the writing process (a segment, a table,
// a block of the guarded allocator), its readers only ask whether one is there and put a
// handle of their own in its place. The handle is run-time state: an image carries this
// one value for a handle that is set (0 stays 0), so that what is read and written again
// gives the same bytes.
constexpr uint16_t kStoredHandle = 1;
inline uint16_t storedHandle(uint32_t handle) { return handle ? kStoredHandle : 0; }

// Gives 16-bit handle fields of records the stored handle value while their image is
// written; each field gets its handle back when this goes. The records must not move in
// between (a flatten only reads them).
class StoredHandleFields {
public:
    StoredHandleFields() = default;
    StoredHandleFields(const StoredHandleFields&) = delete;
    StoredHandleFields& operator=(const StoredHandleFields&) = delete;
    ~StoredHandleFields() {
        for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) storeU16(it->first, it->second);
    }
    void add(uint8_t* field) {
        if (!field) return;
        const uint16_t handle = loadU16(field);
        kept_.emplace_back(field, handle);
        storeU16(field, storedHandle(handle));
    }

private:
    std::vector<std::pair<uint8_t*, uint16_t>> kept_;
};

} // namespace foundation
