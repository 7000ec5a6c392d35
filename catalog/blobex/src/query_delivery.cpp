// Delivery of query result blocks (see query_delivery.h).
#include "query_delivery.h"

#include <cstring>

#include "blobex/blobex.h"
#include "result_block.h"

namespace blobex {

short deliverQueryBlock(const std::vector<uint8_t>& block, DWORD size, DWORD* outSize, void* target)
{
    if (outSize) *outSize = DWORD(block.size());
    if (size != BLBX_ALLOCATE && size < block.size()) return BlockTooSmall;
    return deliverBlock(block, block.size(), size, target);
}

size_t callerBlockBytes(const void* block)
{
    HGLOBAL handle = GlobalHandle(block);
    return handle ? GlobalSize(handle) : SIZE_MAX;
}

std::string fieldText(const uint8_t* field, size_t size)
{
    const void* end = std::memchr(field, 0, size);
    return std::string(reinterpret_cast<const char*>(field),
                       end ? size_t(static_cast<const uint8_t*>(end) - field) : size);
}

void putFixedText(std::vector<uint8_t>& out, const std::string& text, size_t size)
{
    const size_t at = out.size();
    out.resize(at + size, 0);
    if (size > 0) std::memcpy(&out[at], text.data(), std::min(text.size(), size - 1));
}

} // namespace blobex
