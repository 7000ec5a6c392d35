// Checked reading of one result block (see block_view.h).
#include "block_view.h"

#include "foundation/byte_io.h"

#include <cstring>

namespace catx {

bool BlockView::table(size_t offset, size_t count, size_t entrySize)
{
    if (count == 0) return true;
    if (offset == 0 || !holds(offset, count * entrySize)) return fail();
    return true;
}

uint16_t BlockView::u16(size_t offset)
{
    if (!holds(offset, 2)) return fail(), 0;
    return foundation::loadU16(p_ + offset);
}

uint32_t BlockView::u32(size_t offset)
{
    if (!holds(offset, 4)) return fail(), 0;
    return foundation::loadU32(p_ + offset);
}

const uint8_t* BlockView::bytes(size_t offset, size_t length)
{
    if (!holds(offset, length)) return fail(), nullptr;
    return p_ + offset;
}

Pool BlockView::poolToEnd(size_t start)
{
    if (start > size_) return fail(), Pool{};
    return Pool{start, size_};
}

Pool BlockView::poolOfLength(size_t start, size_t length)
{
    if (!holds(start, length)) return fail(), Pool{};
    return Pool{start, start + length};
}

const char* BlockView::text(const Pool& pool, uint32_t offset)
{
    if (offset == 0) return "";
    if (pool.end <= pool.start || offset >= pool.end - pool.start) return fail(), "";
    const uint8_t* first = p_ + pool.start + offset;
    if (!std::memchr(first, 0, pool.end - pool.start - offset)) return fail(), "";
    return reinterpret_cast<const char*>(first);
}

const char* BlockView::blockText(const Pool& pool, uint32_t offset)
{
    if (offset == 0) return "";
    if (offset < pool.start || offset >= pool.end) return fail(), "";
    const uint8_t* first = p_ + offset;
    if (!std::memchr(first, 0, pool.end - offset)) return fail(), "";
    return reinterpret_cast<const char*>(first);
}

CString BlockView::code(size_t offset, size_t width)
{
    const uint8_t* field = bytes(offset, width);
    if (!field) return CString();
    const void* nul = std::memchr(field, 0, width);
    const size_t length = nul ? size_t(static_cast<const uint8_t*>(nul) - field) : width;
    return CString(reinterpret_cast<const char*>(field), int(length));
}

bool BlockView::codeIs(size_t offset, size_t width, const char* value)
{
    const uint8_t* field = bytes(offset, width);
    if (!field || !value) return false;
    const size_t length = std::strlen(value);
    if (length > width) return false;
    if (std::memcmp(field, value, length) != 0) return false;
    return length == width || field[length] == 0;
}

bool sameText(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

} // namespace catx
