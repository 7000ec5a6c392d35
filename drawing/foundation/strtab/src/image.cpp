// The table's stored image, written to and read from files and memory blocks:
//   "STR\0", index size (u16), text size (u16), the index block, the text block,
// all little-endian; the index's word naming the text block carries the stored handle
// value, not this process's handle. A reader checks the header before it trusts a byte of
// the rest.
#include <cstring>

#include "foundation/byte_io.h"
#include "memguard/memguard.h"
#include "strtab/strtab.h"
#include "strtab_internal.h"
#include "tracer/tracer.h"

using foundation::ByteReader;
using foundation::ByteWriter;
using foundation::loadU16;

namespace strtab {
namespace {

constexpr uint8_t kMark[4] = {'S', 'T', 'R', 0};
constexpr DWORD kHeaderBytes = 8;

// The image sizes of a table, as its header words give them.
DWORD indexImageBytes(const LockedTable& t) { return 2 * DWORD(t.word(kSlotCapacity)); }
DWORD textImageBytes(const LockedTable& t) { return t.textWord(kTextCapacity); }

// Writes `n` bytes of a block, zeros past what the block really holds.
void writeBlock(ByteWriter& out, const uint8_t* block, DWORD blockBytes, DWORD n) {
    DWORD have = std::min(n, blockBytes);
    if (have) out.bytes(block, have);
    for (DWORD i = have; i < n; ++i) out.u8(0);
}

// The words an image's blocks must hold for every operation to stay within them.
bool headerWordsUsable(const uint8_t* index, DWORD indexBytes, const uint8_t* text, DWORD textBytes) {
    if (indexBytes < 2 * kFirstSlot || indexBytes % 2 != 0 || indexBytes > kMaxBlockBytes) return false;
    if (textBytes < kTextHeader || textBytes > kMaxBlockBytes) return false;
    WORD slotEnd = loadU16(index + 2 * kSlotEnd), slotCapacity = loadU16(index + 2 * kSlotCapacity);
    WORD textEnd = loadU16(text + kTextEnd), textCapacity = loadU16(text + kTextCapacity);
    return kFirstSlot <= slotEnd && slotEnd <= slotCapacity && 2 * DWORD(slotCapacity) <= indexBytes &&
           kTextHeader <= textEnd && textEnd <= textCapacity && textCapacity <= textBytes;
}

} // namespace

std::vector<uint8_t> imageOf(LockedTable& t) {
    std::vector<uint8_t> image;
    ByteWriter out(image);
    out.bytes(kMark, sizeof kMark);
    out.u16(WORD(indexImageBytes(t)));
    out.u16(WORD(textImageBytes(t)));
    writeBlock(out, t.index(), t.indexBytes(), indexImageBytes(t));
    writeBlock(out, t.text(), t.textBytes(), textImageBytes(t));
    // The index names its text block by this process's handle; a reader puts its own.
    uint8_t* textBlock = image.data() + kHeaderBytes + 2 * kTextBlock;
    if (indexImageBytes(t) >= 2 * (kTextBlock + 1)) foundation::storeU16(textBlock, foundation::storedHandle(loadU16(textBlock)));
    return image;
}

int tableFromBlocks(const uint8_t* index, DWORD indexBytes, const uint8_t* text, DWORD textBytes) {
    if (!headerWordsUsable(index, indexBytes, text, textBytes)) {
        showFault(Fault::Inconsistent);
        return 0;
    }
    HGLOBAL indexBlock = allocateBlock(indexBytes);
    HGLOBAL textBlock = allocateBlock(textBytes);
    uint8_t* indexCopy = indexBlock ? static_cast<uint8_t*>(_MEM_Lock(indexBlock, MEM_HERE)) : nullptr;
    uint8_t* textCopy = textBlock ? static_cast<uint8_t*>(_MEM_Lock(textBlock, MEM_HERE)) : nullptr;
    if (indexCopy && textCopy) {
        std::memcpy(indexCopy, index, indexBytes);
        std::memcpy(textCopy, text, textBytes);
        foundation::storeU16(indexCopy + 2 * kTextBlock, WORD(_MEM_Handle32to16(textBlock, MEM_HERE)));
    }
    if (indexCopy) _MEM_Unlock(indexBlock, MEM_HERE);
    if (textCopy) _MEM_Unlock(textBlock, MEM_HERE);
    if (indexCopy && textCopy) return tableHandleOf(indexBlock);
    if (indexBlock) _MEM_Free(indexBlock, MEM_HERE);
    if (textBlock) _MEM_Free(textBlock, MEM_HERE);
    showFault(indexBlock && textBlock ? Fault::Other : Fault::NoMemory);
    return 0;
}

} // namespace strtab

using namespace strtab;

namespace {

// Reads an image from `in` whose header has already been checked for the mark.
int tableFromImage(ByteReader& in) {
    uint16_t indexBytes = 0, textBytes = 0;
    const uint8_t* index = nullptr;
    const uint8_t* text = nullptr;
    if (!in.u16(indexBytes) || !in.u16(textBytes) || !in.view(index, indexBytes) ||
        !in.view(text, textBytes)) {
        showFault(Fault::Inconsistent);
        return 0;
    }
    return tableFromBlocks(index, indexBytes, text, textBytes);
}

// The image of a table, taken under the table's lock and released before the caller
// writes it anywhere; false (with the warning) for a handle that is no table.
bool imageOfTable(int table, std::vector<uint8_t>& image) {
    LockedTable t(table);
    if (!t.ok()) {
        showFault(Fault::Other);
        return false;
    }
    image = imageOf(t);
    return true;
}

} // namespace

extern "C" {

int ST_SizeFileStrTab(int table) {
    LockedTable t(table);
    if (!t.ok()) return 0;
    return int(indexImageBytes(t) + textImageBytes(t) + kHeaderBytes);
}

int ST_WriteFileStrTab(int table, HFILE file) {
    std::vector<uint8_t> image;
    if (!imageOfTable(table, image)) return 0;
    UINT written = _lwrite(file, reinterpret_cast<const char*>(image.data()), UINT(image.size()));
    return written == image.size() ? int(image.size()) : 0;
}

int ST_ReadFileStrTab(HFILE file) {
    MSG_Debug("ST_ReadFileStrTab\n");
    uint8_t header[kHeaderBytes];
    if (_lread(file, header, kHeaderBytes) != kHeaderBytes) return 0;
    if (std::memcmp(header, kMark, sizeof kMark) != 0) {
        showFault(Fault::Inconsistent);
        return 0;
    }
    DWORD indexBytes = loadU16(header + 4), textBytes = loadU16(header + 6);
    std::vector<uint8_t> blocks(indexBytes + textBytes);
    if (!blocks.empty() && _lread(file, blocks.data(), UINT(blocks.size())) != blocks.size()) return 0;
    return tableFromBlocks(blocks.data(), indexBytes, blocks.data() + indexBytes, textBytes);
}

HGLOBAL ST_WriteMemStrTab(int table) {
    std::vector<uint8_t> image;
    if (!imageOfTable(table, image)) return nullptr;
    HGLOBAL block = _MEM_Alloc(GMEM_MOVEABLE, DWORD(image.size()), MEM_HERE);
    void* p = block ? _MEM_Lock(block, MEM_HERE) : nullptr;
    if (!p) {
        if (block) _MEM_Free(block, MEM_HERE);
        showFault(block ? Fault::Other : Fault::NoMemory);
        return nullptr;
    }
    std::memcpy(p, image.data(), image.size());
    _MEM_Unlock(block, MEM_HERE);
    return block;
}

int ST_ReadMemStrTab(HGLOBAL block) {
    MSG_Debug("ST_ReadMemStrTab\n");
    if (!block) {
        showFault(Fault::Other);
        return 0;
    }
    DWORD size = _MEM_Size(block, MEM_HERE);
    if (size < kHeaderBytes) {
        showFault(Fault::Inconsistent);
        return 0;
    }
    auto* p = static_cast<const uint8_t*>(_MEM_Lock(block, MEM_HERE));
    if (!p) {
        showFault(Fault::Other);
        return 0;
    }
    ByteReader in(p, size);
    uint8_t mark[4];
    int table = 0;
    if (!in.bytes(mark, sizeof mark) || std::memcmp(mark, kMark, sizeof kMark) != 0)
        showFault(Fault::Inconsistent);
    else
        table = tableFromImage(in);
    _MEM_Unlock(block, MEM_HERE);
    return table;
}

int ST_DuplicateStrTab(int table) {
    std::vector<uint8_t> image;
    if (!imageOfTable(table, image)) return 0;
    ByteReader in(image.data() + sizeof kMark, image.size() - sizeof kMark);
    return tableFromImage(in);
}

} // extern "C"
