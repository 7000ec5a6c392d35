// Block and request fields (see block_fields.h).
#include "block_fields.h"

#include <cstring>

namespace blobex {

size_t callerBlockBytes(const void* block)
{
    HGLOBAL handle = GlobalHandle(block);
    return handle ? GlobalSize(handle) : SIZE_MAX;
}

void putFixedText(std::vector<uint8_t>& out, const std::string& text, size_t size)
{
    const size_t at = out.size();
    out.resize(at + size, 0);
    if (size > 0) std::memcpy(&out[at], text.data(), std::min(text.size(), size - 1));
}

} // namespace blobex
