// Locking a table's two blocks for one operation, bounded access to their words, and
// the resizing and replacement of the blocks.
#include <cstring>

#include "foundation/byte_io.h"
#include "memguard/memguard.h"
#include "strtab_internal.h"

using foundation::loadU16;
using foundation::storeU16;

namespace strtab {
namespace {

// Reallocates one of the table's locked blocks to `bytes` and locks it again, so the block
// is locked (and its size known) whether or not the reallocation succeeded. What the block
// gained reads as zero: new index slots are free, new text is unused. False when the size is
// over the limit (nothing changed), the reallocation failed or the block cannot be locked.
bool resizeBlock(HGLOBAL& handle, uint8_t*& data, DWORD& size, DWORD bytes) {
    if (bytes > kMaxBlockBytes) return false;
    _MEM_Unlock(handle, MEM_HERE);
    data = nullptr;
    HGLOBAL grown = _MEM_ReAlloc(handle, bytes, kBlockFlags, MEM_HERE);
    if (grown) handle = grown;
    data = static_cast<uint8_t*>(_MEM_Lock(handle, MEM_HERE));
    DWORD oldBytes = size;
    size = data ? _MEM_Size(handle, MEM_HERE) : 0;
    if (grown && data && size > oldBytes) std::memset(data + oldBytes, 0, size - oldBytes);
    return grown && data;
}

} // namespace

LockedTable::LockedTable(int table) {
    if (table <= 0 || table > 0xFFFF) return;
    indexHandle_ = _MEM_Handle16to32(WORD(table), MEM_HERE);
    if (!indexHandle_) return;
    index_ = static_cast<uint8_t*>(_MEM_Lock(indexHandle_, MEM_HERE));
    if (!index_) return;
    indexBytes_ = _MEM_Size(indexHandle_, MEM_HERE);
    lockText();
}

void LockedTable::lockText() {
    WORD textH16 = word(kTextBlock);
    textHandle_ = textH16 ? _MEM_Handle16to32(textH16, MEM_HERE) : nullptr;
    if (!textHandle_) return;
    text_ = static_cast<uint8_t*>(_MEM_Lock(textHandle_, MEM_HERE));
    textBytes_ = text_ ? _MEM_Size(textHandle_, MEM_HERE) : 0;
}

LockedTable::~LockedTable() {
    if (text_) _MEM_Unlock(textHandle_, MEM_HERE);
    if (index_) _MEM_Unlock(indexHandle_, MEM_HERE);
}

WORD LockedTable::word(DWORD i) const {
    return index_ && 2 * i + 2 <= indexBytes_ ? loadU16(index_ + 2 * i) : 0;
}

void LockedTable::setWord(DWORD i, WORD v) {
    if (index_ && 2 * i + 2 <= indexBytes_) storeU16(index_ + 2 * i, v);
}

WORD LockedTable::textWord(DWORD offset) const {
    return text_ && offset + 2 <= textBytes_ ? loadU16(text_ + offset) : 0;
}

void LockedTable::setTextWord(DWORD offset, WORD v) {
    if (text_ && offset + 2 <= textBytes_) storeU16(text_ + offset, v);
}

std::optional<DWORD> LockedTable::entryOf(int atom) const {
    if (atom < kFirstSlot || atom >= word(kSlotEnd)) return std::nullopt;
    DWORD offset = word(DWORD(atom));
    if (offset < kTextHeader || offset >= textWord(kTextEnd)) return std::nullopt;
    if (!lengthAt(offset)) return std::nullopt;
    return offset;
}

std::optional<DWORD> LockedTable::lengthAt(DWORD offset) const {
    DWORD end = std::min<DWORD>(textWord(kTextEnd), textBytes_);
    if (offset + 2 >= end) return std::nullopt;
    const void* nul = std::memchr(text_ + offset + 2, 0, end - offset - 2);
    if (!nul) return std::nullopt;
    return DWORD(static_cast<const uint8_t*>(nul) - (text_ + offset + 2));
}

bool LockedTable::resizeIndex(DWORD bytes) { return resizeBlock(indexHandle_, index_, indexBytes_, bytes); }

bool LockedTable::resizeText(DWORD bytes) { return resizeBlock(textHandle_, text_, textBytes_, bytes); }

bool LockedTable::replaceText(HGLOBAL block) {
    WORD h16 = WORD(_MEM_Handle32to16(block, MEM_HERE));
    if (!h16) return false;
    if (text_) _MEM_Unlock(textHandle_, MEM_HERE);
    _MEM_Free(textHandle_, MEM_HERE);
    text_ = nullptr;
    setWord(kTextBlock, h16);
    lockText();
    return text_ != nullptr;
}

HGLOBAL allocateBlock(DWORD bytes) {
    if (bytes > kMaxBlockBytes) return nullptr;
    HGLOBAL block = _MEM_Alloc(kBlockFlags, bytes, MEM_HERE);
    if (!block) return nullptr;
    void* p = _MEM_Lock(block, MEM_HERE);
    if (!p) {
        _MEM_Free(block, MEM_HERE);
        return nullptr;
    }
    std::memset(p, 0, bytes);
    _MEM_Unlock(block, MEM_HERE);
    return block;
}

int tableHandleOf(HGLOBAL indexBlock) { return int(WORD(_MEM_Handle32to16(indexBlock, MEM_HERE))); }

void showFault(Fault fault) {
    char title[128] = "";
    char text[256] = "";
    LoadString(instance, 200, title, sizeof title);
    LoadString(instance, UINT(fault), text, sizeof text);
    MessageBox(GetActiveWindow(), text, title, MB_OK | MB_ICONWARNING | MB_SYSTEMMODAL);
}

} // namespace strtab
