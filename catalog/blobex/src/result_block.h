// Handing a result block to the caller: into the caller's buffer, or, with the size
// BLBX_ALLOCATE, into a new block of the library's heap whose address goes into the
// caller's pointer slot (the caller frees it with BLBX_MemDelResPtr).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <windows.h>

namespace blobex {

// Statuses of a delivery that could not be made.
enum : short { BlockBufferMissing = -5, BlockNoMemory = -14, BlockSlotNotEmpty = -28 };

// Copies `block` to the target; `allocateSize` is the size of the block allocated for the
// caller (at least the block's size). 0 or one of the statuses above.
short deliverBlock(const std::vector<uint8_t>& block, size_t allocateSize, DWORD size, void* target);

// Puts a code into a 4-byte field: at most 3 characters and a NUL.
void putCode(std::vector<uint8_t>& out, const std::string& code);

} // namespace blobex
