// Reading and writing the language file's bytes. Numbers are little-endian.
#include "als_format.h"

#include <win32/byte_io.h>

namespace langset {
namespace {

constexpr char16_t signatureText[7] = u"32-ALS";

char16_t upper(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }

// One record at the reader: its id, level and text up to its terminator.
bool readRecord(win32::ByteReader& in, StoredRecord& record) {
    if (!in.u16(record.id) || !in.u16(record.level)) return false;
    char16_t text[NLS_TEXT_CHARS];
    size_t kept = 0;
    for (;;) {
        uint16_t c = 0;
        if (!in.u16(c)) return false;  // no terminator inside the body
        if (c == 0) break;
        if (kept < NLS_TEXT_CHARS - 1) text[kept++] = char16_t(c);
    }
    setEntryText(record.text, text, kept);
    return true;
}

} // namespace

bool hasSignature(const uint8_t* data, size_t size) {
    if (size < signatureSize) return false;
    for (size_t i = 0; i < 7; ++i) {
        const char16_t c = char16_t(data[2 * i] | data[2 * i + 1] << 8);
        if (upper(c) != upper(signatureText[i])) return false;
    }
    return true;
}

void appendSignature(std::vector<uint8_t>& out) {
    for (char16_t c : signatureText) {
        out.push_back(uint8_t(c));
        out.push_back(uint8_t(c >> 8));
    }
}

bool readHeader(const uint8_t* data, size_t size, NlsBlockHeader& header) {
    // Read into plain fields first: the header's members are packed, not aligned.
    win32::ByteReader in(data, size);
    uint16_t tag = 0, instance = 0, resourceId = 0, language = 0, count = 0;
    uint32_t length = 0;
    in.u16(tag), in.u16(instance), in.u16(resourceId), in.u16(language), in.u16(count), in.u32(length);
    if (!in.ok()) return false;
    header = NlsBlockHeader{tag, instance, resourceId, language, count, length};
    return true;
}

bool readRecords(const uint8_t* body, size_t length, WORD count, std::vector<StoredRecord>& records) {
    records.clear();
    win32::ByteReader in(body, length);
    // Each record takes at least 6 bytes: a count the body cannot hold is refused first.
    if (size_t(count) * 6 > length) return false;
    records.reserve(count);
    for (WORD i = 0; i < count; ++i) {
        StoredRecord record{};
        if (!readRecord(in, record)) return false;
        records.push_back(record);
    }
    return in.remaining() == 0;
}

FileCheck walkFile(const uint8_t* data, size_t size, std::vector<FileBlock>& blocks) {
    blocks.clear();
    if (!hasSignature(data, size)) return FileCheck::BadSignature;
    size_t at = signatureSize;
    std::vector<StoredRecord> records;
    while (at < size) {
        FileBlock block{{}, at};
        if (!readHeader(data + at, size - at, block.header)) return FileCheck::Damaged;
        const NlsBlockHeader& h = block.header;
        if (h.tag < NLS_TAG_LANGUAGES || h.tag > NLS_TAG_STRINGS) return FileCheck::Damaged;
        if (h.length > size - at - headerSize) return FileCheck::Damaged;
        if (!readRecords(data + at + headerSize, h.length, h.count, records)) return FileCheck::Damaged;
        blocks.push_back(block);
        at += headerSize + h.length;  // the walk always advances: a header is 14 bytes
    }
    return FileCheck::Good;
}

uint32_t bodyLength(const Block& block) {
    uint32_t length = 0;
    for (const NlsEntry& e : block.entries) length += uint32_t(2 * entryTextLength(e) + 6);
    return length;
}

void appendBlock(std::vector<uint8_t>& out, const Block& block) {
    win32::ByteWriter w;
    const NlsBlockHeader& h = block.header;
    w.u16(h.tag);
    w.u16(h.instance);
    w.u16(h.resourceId);
    w.u16(h.language);
    w.u16(WORD(block.entries.size()));
    w.u32(bodyLength(block));
    for (const NlsEntry& e : block.entries) {
        w.u16(e.id);
        w.u16(e.level);
        const size_t length = entryTextLength(e);
        for (size_t i = 0; i < length; ++i) w.u16(e.text[i]);
        w.u16(0);
    }
    out.insert(out.end(), w.data().begin(), w.data().end());
}

} // namespace langset
