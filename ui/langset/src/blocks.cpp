// Translation blocks: entry texts and the movable global-memory form that crosses the
// library's boundary.
#include "langset_internal.h"

#include "codepage/windows1252.h"

#include <algorithm>
#include <cstring>

namespace langset {

void setEntryText(NlsEntry& entry, const char16_t* text, size_t length) {
    length = std::min<size_t>(length, NLS_TEXT_CHARS - 1);
    std::copy(text, text + length, entry.text);
    std::fill(entry.text + length, entry.text + NLS_TEXT_CHARS, u'\0');
}

void setEntryTextAnsi(NlsEntry& entry, const char* text) {
    char16_t wide[NLS_TEXT_CHARS];
    size_t length = 0;
    for (; text && text[length] && length < NLS_TEXT_CHARS - 1; ++length)
        wide[length] = char16_t(codepage::unicodeOf(static_cast<unsigned char>(text[length])));
    setEntryText(entry, wide, length);
}

size_t entryTextLength(const NlsEntry& entry) {
    size_t length = 0;
    while (length < NLS_TEXT_CHARS - 1 && entry.text[length]) ++length;
    return length;
}

std::string ansiOf(const NlsEntry& entry) {
    std::string text;
    const size_t length = entryTextLength(entry);
    text.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        const int byte = codepage::windows1252RoundTripOf(entry.text[i]);
        text.push_back(byte < 0 ? '?' : char(byte));
    }
    return text;
}

Block newBlock(WORD tag, WORD instance, WORD resourceId, WORD language) {
    Block block;
    block.header.tag = tag;
    block.header.instance = instance;
    block.header.resourceId = resourceId;
    block.header.language = language;
    return block;
}

void appendEntry(Block& block, WORD id, WORD level, const NlsEntry& text) {
    if (block.entries.size() >= 0xFFFF) return;  // the header counts in 16 bits
    NlsEntry entry = text;
    entry.id = id;
    entry.level = level;
    block.entries.push_back(entry);
    block.header.count = WORD(block.entries.size());
}

HGLOBAL toHandle(const Block& block) {
    const size_t bytes = sizeof(NlsBlockHeader) + block.entries.size() * sizeof(NlsEntry);
    HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE, bytes);
    auto* p = handle ? static_cast<uint8_t*>(GlobalLock(handle)) : nullptr;
    if (!p) {
        if (handle) GlobalFree(handle);
        return nullptr;
    }
    NlsBlockHeader header = block.header;
    header.count = WORD(block.entries.size());
    std::memcpy(p, &header, sizeof header);
    if (!block.entries.empty()) std::memcpy(p + sizeof header, block.entries.data(), block.entries.size() * sizeof(NlsEntry));
    GlobalUnlock(handle);
    return handle;
}

bool fromHandle(HGLOBAL handle, Block& block) {
    const size_t size = handle ? GlobalSize(handle) : 0;
    if (size < sizeof(NlsBlockHeader)) return false;
    const auto* p = static_cast<const uint8_t*>(GlobalLock(handle));
    if (!p) return false;
    std::memcpy(&block.header, p, sizeof block.header);
    // The count is trusted only as far as the memory holds entries.
    const size_t count = std::min<size_t>(block.header.count, (size - sizeof(NlsBlockHeader)) / sizeof(NlsEntry));
    block.entries.resize(count);
    if (count) std::memcpy(block.entries.data(), p + sizeof(NlsBlockHeader), count * sizeof(NlsEntry));
    for (NlsEntry& e : block.entries) e.text[NLS_TEXT_CHARS - 1] = 0;
    block.header.count = WORD(count);
    GlobalUnlock(handle);
    return true;
}

LockedBlock::LockedBlock(HGLOBAL h) : handle(h) {
    const size_t size = h ? GlobalSize(h) : 0;
    if (size < sizeof(NlsBlockHeader)) return;
    const auto* p = static_cast<const uint8_t*>(GlobalLock(h));
    if (!p) return;
    header = reinterpret_cast<const NlsBlockHeader*>(p);
    entries = reinterpret_cast<const NlsEntry*>(p + sizeof(NlsBlockHeader));
    count = std::min<size_t>(header->count, (size - sizeof(NlsBlockHeader)) / sizeof(NlsEntry));
}

LockedBlock LockedBlock::ofCache(HGLOBAL h) {
    LockedBlock block;
    block.handle = h;
    const auto* p = h ? static_cast<const uint8_t*>(GlobalLock(h)) : nullptr;
    if (!p) return block;
    block.header = reinterpret_cast<const NlsBlockHeader*>(p);
    block.entries = reinterpret_cast<const NlsEntry*>(p + sizeof(NlsBlockHeader));
    block.count = block.header->count;
    return block;
}

LockedBlock::LockedBlock(LockedBlock&& other) noexcept
    : handle(other.handle), header(other.header), entries(other.entries), count(other.count) {
    other.header = nullptr;
}

LockedBlock::~LockedBlock() {
    if (header) GlobalUnlock(handle);
}

const NlsEntry* LockedBlock::find(WORD id) const {
    for (size_t i = 0; i < count; ++i)
        if (entries[i].id == id) return &entries[i];
    return nullptr;
}

const NlsEntry* LockedBlock::find(WORD id, WORD level) const {
    for (size_t i = 0; i < count; ++i)
        if (entries[i].id == id && entries[i].level == level) return &entries[i];
    return nullptr;
}

int copyAnsi(const NlsEntry& entry, char* buffer, int size) {
    if (!buffer || size <= 0) return 0;
    const size_t room = std::min<size_t>(size_t(size - 1), NLS_TEXT_CHARS - 1);
    size_t length = 0;
    for (; length < room && entry.text[length]; ++length) {
        const int byte = codepage::windows1252RoundTripOf(entry.text[length]);
        buffer[length] = byte < 0 ? '?' : char(byte);
    }
    buffer[length] = '\0';
    return int(length);
}

} // namespace langset
