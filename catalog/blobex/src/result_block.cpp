// Delivery of result blocks (see result_block.h).
#include "result_block.h"

#include <cstdlib>
#include <cstring>

#include "blobex/blobex.h"
#include "session.h"

namespace blobex {

short deliverBlock(const std::vector<uint8_t>& block, size_t allocateSize, DWORD size, void* target)
{
    if (exportMetDamagedDatabase()) return DamagedDatabase;
    if (size != BLBX_ALLOCATE) {
        if (!target) return BlockBufferMissing;
        if (!block.empty()) std::memcpy(target, block.data(), block.size());
        return 0;
    }
    void** slot = static_cast<void**>(target);
    if (!slot || *slot) return BlockSlotNotEmpty;
    const size_t bytes = std::max(allocateSize, block.size());
    void* memory = std::calloc(bytes ? bytes : 1, 1);
    if (!memory) return BlockNoMemory;
    if (!block.empty()) std::memcpy(memory, block.data(), block.size());
    *slot = memory;
    return 0;
}

void putCode(std::vector<uint8_t>& out, const std::string& code)
{
    char field[4] = {0, 0, 0, 0};
    std::memcpy(field, code.data(), std::min<size_t>(code.size(), 3));
    out.insert(out.end(), field, field + 4);
}

} // namespace blobex

extern "C" BLBX_EXPORT void BLBX_MemDelResPtr(void* block) { std::free(block); }
