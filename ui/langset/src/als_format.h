// The language file's bytes: its signature, block headers and records, read with every
// count, length and offset checked, and written from blocks.
#pragma once

#include "langset_internal.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace langset {

constexpr size_t signatureSize = 14;  // "32-ALS" in UTF-16 with its terminator
constexpr size_t headerSize = 14;

struct StoredRecord {
    WORD id;
    WORD level;
    NlsEntry text;  // id and level of the entry are unused
};

// A block of the file: its header and where its body lies.
struct FileBlock {
    NlsBlockHeader header;
    size_t offset;  // of the header
};

enum class FileCheck { Good, BadSignature, Damaged };

// The signature compared without regard to case.
bool hasSignature(const uint8_t* data, size_t size);
void appendSignature(std::vector<uint8_t>& out);
bool readHeader(const uint8_t* data, size_t size, NlsBlockHeader& header);
// The records of a body of `length` bytes that must hold exactly `count` records, each
// ending inside the body with its terminator; false when it does not hold together.
// Texts longer than 255 characters keep their first 255.
bool readRecords(const uint8_t* body, size_t length, WORD count, std::vector<StoredRecord>& records);
// Every block of a whole file, in file order; Damaged when a tag is unknown or a block
// does not hold together, BadSignature when the signature differs.
FileCheck walkFile(const uint8_t* data, size_t size, std::vector<FileBlock>& blocks);
// The block's header (with its length) and records as the file holds them.
void appendBlock(std::vector<uint8_t>& out, const Block& block);
uint32_t bodyLength(const Block& block);

} // namespace langset
