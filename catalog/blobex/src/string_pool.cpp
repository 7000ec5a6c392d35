// The text pool (see string_pool.h).
#include "string_pool.h"

namespace blobex {

uint32_t CXtraStringPool::Add(const std::string& text)
{
    const size_t length = text.find('\0') == std::string::npos ? text.size() : text.find('\0');
    if (length == 0) return 0;
    if (bytes_.empty()) bytes_.push_back(0);
    const uint32_t offset = uint32_t(bytes_.size());
    bytes_.insert(bytes_.end(), text.begin(), text.begin() + long(length));
    bytes_.push_back(0);
    return offset;
}

} // namespace blobex
