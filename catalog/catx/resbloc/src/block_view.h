// Checked reading of one result block. Every field, table and text is looked at through
// a BlockView that knows the block's size: a read that would leave the block gives 0 or
// an empty text and marks the view failed, so a reader walks the block once and asks
// ok() at the end to tell a block that holds together from one that must be refused.
#pragma once

#include <afxcoll.h>

#include <cstddef>
#include <cstdint>

namespace catx {

// A string pool of a block: texts are found by offset from its start and must end
// (their NUL included) before its end.
struct Pool {
    size_t start = 0;
    size_t end = 0;
};

class BlockView {
public:
    BlockView(const void* data, size_t size)
        : p_(static_cast<const uint8_t*>(data)), size_(data ? size : 0) {}

    size_t size() const { return size_; }
    bool ok() const { return !failed_; }
    // Marks the block as not holding together; always false, so a reader may return it.
    bool fail() { failed_ = true; return false; }

    bool holds(size_t offset, size_t length) const { return offset <= size_ && length <= size_ - offset; }
    // A table of `count` entries of `entrySize` bytes at `offset` lies inside the block. An
    // empty table is always fine; a non-empty one at offset 0 would overlay the header.
    bool table(size_t offset, size_t count, size_t entrySize);

    uint8_t u8(size_t offset) { return holds(offset, 1) ? p_[offset] : (fail(), 0); }
    uint16_t u16(size_t offset);
    uint32_t u32(size_t offset);
    int32_t i32(size_t offset) { return int32_t(u32(offset)); }
    // Raw bytes inside the block (NULL and failed when they are not all inside it).
    const uint8_t* bytes(size_t offset, size_t length);

    // A pool from its start to the end of the block, or of `length` bytes.
    Pool poolToEnd(size_t start);
    Pool poolOfLength(size_t start, size_t length);
    // The NUL-terminated text at `offset` in the pool; offset 0 is the empty text.
    const char* text(const Pool& pool, uint32_t offset);
    // The same for an offset counted from the start of the block (0: no text).
    const char* blockText(const Pool& pool, uint32_t offset);
    // A fixed code field of `width` bytes: its text up to the first NUL, at most `width`.
    CString code(size_t offset, size_t width);
    // Whether a fixed code field holds exactly `value` (a NULL value matches nothing).
    bool codeIs(size_t offset, size_t width, const char* value);

private:
    const uint8_t* p_;
    size_t size_;
    bool failed_ = false;
};

// Readers clear every output first, and again when they refuse a block half-way.
inline void clearOutput(CStringArray& a) { a.RemoveAll(); }
inline void clearOutput(CWordArray& a) { a.RemoveAll(); }
inline void clearOutput(CDWordArray& a) { a.RemoveAll(); }
inline void clearOutput(CByteArray& a) { a.RemoveAll(); }
inline void clearOutput(CString& s) { s.Empty(); }
inline void clearOutput(WORD& v) { v = 0; }
inline void clearOutput(DWORD& v) { v = 0; }
inline void clearOutput(BOOL& v) { v = FALSE; }
inline void clearOutput(long& v) { v = 0; }
template <class... Outputs> void clearOutputs(Outputs&... outputs) { (clearOutput(outputs), ...); }

// Exact comparison of two texts; a NULL text equals nothing.
bool sameText(const char* a, const char* b);

} // namespace catx
