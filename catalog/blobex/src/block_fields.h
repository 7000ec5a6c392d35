// Fields of the blocks the queries write and of the requests they read: fixed-size texts,
// and the bytes a caller's request block can hold.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <windows.h>

namespace blobex {

// The bytes a request block from a caller can hold: its global memory block's size when
// it is one, else as many as its own header says (SIZE_MAX).
size_t callerBlockBytes(const void* block);

// Puts `text` into a zero-filled field of `size` bytes, cut to leave its NUL.
void putFixedText(std::vector<uint8_t>& out, const std::string& text, size_t size);

} // namespace blobex
