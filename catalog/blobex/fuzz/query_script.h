// The arguments of catalogue queries taken from a fuzzer's input, for targets that ask a
// fixture which never changes: the input is a short list of commands, each a number
// followed by the arguments of its query. A command the input ends within is not run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "blobex/blobex.h"
#include "foundation/byte_io.h"

namespace blobexfuzz {

class QueryScript {
public:
    // Enough for an input to reach a query through the ones that fill a cache first.
    static constexpr unsigned kMaxCommands = 24;
    static constexpr size_t kMaxText = 40;

    QueryScript(const uint8_t* data, size_t size) : in_(data, size) {}

    // The next command, a number below `count`; false at the input's end or past the limit.
    bool next(unsigned count, unsigned& command)
    {
        if (commands_++ == kMaxCommands || in_.remaining() == 0) return false;
        command = u8() % count;
        return in_.ok();
    }
    // Whether every argument read so far was in the input.
    bool ok() const { return in_.ok(); }

    uint8_t u8()
    {
        uint8_t v = 0;
        in_.u8(v);
        return v;
    }
    uint16_t u16()
    {
        uint16_t v = 0;
        in_.u16(v);
        return v;
    }
    uint32_t u32()
    {
        uint32_t v = 0;
        in_.u32(v);
        return v;
    }
    // A length byte and that many bytes, at most kMaxText; a zero byte inside ends the text
    // as the library reads it.
    std::string text()
    {
        std::string s(u8() % (kMaxText + 1), '\0');
        if (!in_.bytes(s.data(), s.size())) return {};
        return s;
    }
    // A catalogue or base code: `fallback` where the input gives an empty text.
    std::string code(const char* fallback)
    {
        std::string s = text();
        return s.empty() ? fallback : s;
    }
    // A chapter code or none (null), as the caller chooses.
    const char* chapter(std::string& storage)
    {
        if (u8() % 2 == 0) return nullptr;
        storage = text();
        return storage.c_str();
    }
    // `count` raw bytes the query reads as a table (part numbers, value numbers).
    std::string table(size_t count)
    {
        std::string s(count, '\0');
        if (!in_.bytes(s.data(), s.size())) return {};
        return s;
    }

private:
    foundation::ByteReader in_;
    unsigned commands_ = 0;
};

// Where a query delivers its block, as the input chooses: a 16-bit number with its high
// bit set asks for the library's heap, otherwise a caller's buffer of the number's low 15
// bits (a small one gets -9 and the size it needed). Released when the query is done.
class Delivery {
public:
    explicit Delivery(QueryScript& script)
    {
        const uint16_t choice = script.u16();
        if (choice & 0x8000) return;
        size_ = choice;
        // Exactly the size the caller declares, so that a write past it is caught.
        buffer_.reset(new uint8_t[size_]);
    }
    ~Delivery() { BLBX_MemDelResPtr(block_); }
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;

    DWORD size() const { return size_; }
    DWORD* outSize() { return &outSize_; }
    void* target() { return buffer_ ? static_cast<void*>(buffer_.get()) : static_cast<void*>(&block_); }

private:
    DWORD size_ = BLBX_ALLOCATE;
    DWORD outSize_ = 0;
    void* block_ = nullptr;
    std::unique_ptr<uint8_t[]> buffer_;
};

} // namespace blobexfuzz
