// Inside a string table: two Memguard blocks of little-endian 16-bit words.
//
// Index block: word 0 slotEnd, 1 slotCapacity (words), 2 stringCount, 3 readCursor,
// 4 the 16-bit handle of the text block, then slots 5 ... slotEnd - 1 holding the byte
// offset of their entry in the text block (0 = free).
// Text block: word 0 textEnd, 1 textCapacity (bytes), 2 textLive (sum of length + 1 over
// live strings), then entries: a 16-bit reference count, the bytes and a NUL.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <windows.h>

namespace strtab {

constexpr int kSlotEnd = 0, kSlotCapacity = 1, kStringCount = 2, kReadCursor = 3, kTextBlock = 4;
constexpr int kFirstSlot = 5;
constexpr DWORD kTextEnd = 0, kTextCapacity = 2, kTextLive = 4;
constexpr DWORD kTextHeader = 6;
constexpr WORD kInitialSlots = 20, kSlotGrowth = 20;
constexpr DWORD kTextGrain = 200;
constexpr DWORD kMaxBlockBytes = 65000;
constexpr UINT kBlockFlags = GMEM_DDESHARE | GMEM_MOVEABLE;

extern HINSTANCE instance;

// The warnings a failing table operation shows before it returns 0, by the id of their
// text in the library's strings (the title is string 200).
enum class Fault { Inconsistent = 201, NoMemory = 202, Other = 203 };
void showFault(Fault fault);

// Both blocks of one table, locked through Memguard for the length of one operation.
// Every access is bounded by the blocks' real sizes, so a table damaged by a hostile
// image can give wrong answers but never reach outside its memory.
class LockedTable {
public:
    explicit LockedTable(int table);
    ~LockedTable();
    LockedTable(const LockedTable&) = delete;
    LockedTable& operator=(const LockedTable&) = delete;

    bool ok() const { return index_ && text_; }

    WORD word(DWORD i) const;
    void setWord(DWORD i, WORD v);
    WORD textWord(DWORD offset) const;
    void setTextWord(DWORD offset, WORD v);
    uint8_t* text() { return text_; }
    const uint8_t* index() const { return index_; }
    DWORD indexBytes() const { return indexBytes_; }
    DWORD textBytes() const { return textBytes_; }

    // The slot's entry offset when the atom names a live string, else nothing.
    std::optional<DWORD> entryOf(int atom) const;
    // Length of the string of the entry at `offset`, or nothing when it has no NUL
    // before the end of the used text.
    std::optional<DWORD> lengthAt(DWORD offset) const;
    const char* stringAt(DWORD offset) const { return reinterpret_cast<const char*>(text_ + offset + 2); }

    // Resize a block (unlocked around the reallocation); false on refusal.
    bool resizeIndex(DWORD bytes);
    bool resizeText(DWORD bytes);
    // Puts `block` (a Memguard block, not locked) in place of the text block,
    // whose memory is freed.
    bool replaceText(HGLOBAL block);

    HGLOBAL indexHandle() const { return indexHandle_; }
    HGLOBAL textHandle() const { return textHandle_; }

private:
    HGLOBAL indexHandle_ = nullptr;
    HGLOBAL textHandle_ = nullptr;
    uint8_t* index_ = nullptr;
    uint8_t* text_ = nullptr;
    DWORD indexBytes_ = 0;
    DWORD textBytes_ = 0;
    void lockText();
};

// Allocates a zero-filled Memguard block; nullptr when refused.
HGLOBAL allocateBlock(DWORD bytes);
// The table's 16-bit handle for an index block.
int tableHandleOf(HGLOBAL indexBlock);

// Compacts the live entries, in slot order, into a new text block of `bytes`; false when
// they do not fit or memory is refused (the table is then unchanged).
bool compactText(LockedTable& table, DWORD bytes);

// The table's image: "STR\0", index size, text size, the index block, the text block.
std::vector<uint8_t> imageOf(LockedTable& table);
// A new table from an image's two blocks; 0 (with the warning) when they are unusable.
int tableFromBlocks(const uint8_t* index, DWORD indexBytes, const uint8_t* text, DWORD textBytes);

} // namespace strtab
