// Delivery of a query's result block: the needed size goes to the caller's size word on
// every path, then the block goes into the caller's buffer of `size` bytes or, with the
// size BLBX_ALLOCATE, into a new block of the library's heap whose address goes into the
// caller's pointer slot (given back with BLBX_MemDelResPtr).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <windows.h>

namespace blobex {

// Statuses of a query delivery (besides those of deliverBlock).
enum : short { BlockTooSmall = -9 };

// 0, or -9 (buffer smaller than the block), -5 (no buffer), -28 (slot missing or already
// holding a block), -14 (no memory). Nothing is written on a failure.
short deliverQueryBlock(const std::vector<uint8_t>& block, DWORD size, DWORD* outSize, void* target);

// The bytes a request block from a caller can hold: its global memory block's size when
// it is one, else as many as its own header says (SIZE_MAX).
size_t callerBlockBytes(const void* block);

// A NUL-terminated text of a fixed-size record field (the whole field when it holds no NUL).
std::string fieldText(const uint8_t* field, size_t size);

// Puts `text` into a zero-filled field of `size` bytes, cut to leave its NUL.
void putFixedText(std::vector<uint8_t>& out, const std::string& text, size_t size);

} // namespace blobex
