// Handing a finished query block to the caller with its size: the size word always gets
// the block's size; a caller buffer smaller than the block gets -9 and nothing else.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <windows.h>

namespace blobex {

enum : short { BlockBufferTooSmall = -9 };

// 0 or the delivery's failure status (-9, -5, -28, -14).
short deliverSizedBlock(const std::vector<uint8_t>& block, DWORD size, DWORD* outSize, void* target);

// The three numbers of a catalogue or chapter version and its codes, as the model and
// reference blocks carry them from offset 4 (version) and 10 (codes).
void putVersionAndCodes(std::vector<uint8_t>& block, uint16_t first, uint16_t second, uint16_t third,
                        const std::string& catalogueCode, const std::string& chapterCode);

} // namespace blobex
