// Delivery of query blocks (see block_delivery.h).
#include "block_delivery.h"

#include "blobex/blobex.h"
#include "foundation/byte_io.h"
#include "result_block.h"
#include "session.h"

namespace blobex {

short deliverSizedBlock(const std::vector<uint8_t>& block, DWORD size, DWORD* outSize, void* target)
{
    if (exportMetDamagedDatabase()) return DamagedDatabase;
    if (outSize) *outSize = DWORD(block.size());
    if (size != BLBX_ALLOCATE && size < block.size()) return BlockBufferTooSmall;
    return deliverBlock(block, block.size(), size, target);
}

void putVersionAndCodes(std::vector<uint8_t>& block, uint16_t first, uint16_t second, uint16_t third,
                        const std::string& catalogueCode, const std::string& chapterCode)
{
    foundation::storeU16(&block[4], first);
    foundation::storeU16(&block[6], second);
    foundation::storeU16(&block[8], third);
    std::vector<uint8_t> codes;
    putCode(codes, catalogueCode);
    putCode(codes, chapterCode);
    std::copy(codes.begin(), codes.end(), block.begin() + 10);
}

} // namespace blobex
