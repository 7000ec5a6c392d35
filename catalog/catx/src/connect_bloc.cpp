// The connect and disconnect request blocks (see catx/connect_bloc.h).
#include "catx/connect_bloc.h"

#include <cstring>
#include <vector>

#include "blobex/blobex.h"
#include "foundation/byte_io.h"

using foundation::ByteWriter;

namespace {

constexpr WORD kVersion = 100;
// A name takes its length and a NUL in the pool; both must stay below 247.
constexpr size_t kLongestName = 245;
constexpr SIZE_T kPoolShare = 256;

constexpr SIZE_T kConnectHeader = 32;
constexpr SIZE_T kConnectEntry[6] = {4, 8, 10, 10, 14, 12};
constexpr WORD kConnectPoolUsed = 16, kConnectListOffsets = 18, kConnectPoolOffset = 30;

constexpr SIZE_T kDeconnectHeader = 28;
constexpr SIZE_T kDeconnectEntry[6] = {6, 10, 10, 6, 16, 14};
constexpr WORD kDeconnectListOffsets = 16;

constexpr WORD kCounts = 4;

WORD get16(const BYTE* at) { return WORD(at[0] | at[1] << 8); }
void put16(BYTE* at, WORD value)
{
    at[0] = BYTE(value);
    at[1] = BYTE(value >> 8);
}

// A code field: at most three characters and a NUL.
void code(ByteWriter& out, LPCSTR text)
{
    char field[4] = {};
    if (text)
        for (int i = 0; i < 3 && text[i]; ++i) field[i] = text[i];
    out.bytes(field, 4);
}

WORD flag(int value) { return value ? 1 : 0; }

// The entry of two codes and a flag (code pairs, and the chapters of a disconnection).
auto codesAndFlag(LPCSTR first, LPCSTR second, int flagValue)
{
    return [=](ByteWriter& out, BYTE*) {
        code(out, first);
        code(out, second);
        out.u16(flag(flagValue));
    };
}

bool nameFits(LPCSTR name) { return name && std::strlen(name) <= kLongestName; }

bool catalogueKind(WORD kind) { return kind == 1 || kind == 3 || kind == 4; }
bool attachment(WORD kind) { return kind >= 1 && kind <= 3; }

// The offsets of the six lists after a header, each list after the previous one's
// capacity; the end of the last one is the seventh value. False when that end passes 16 bits.
bool listOffsets(SIZE_T header, const SIZE_T (&entry)[6], const WORD (&capacity)[6], SIZE_T (&offsets)[7])
{
    offsets[0] = header;
    for (int i = 0; i < 6; ++i) offsets[i + 1] = offsets[i] + entry[i] * capacity[i];
    return offsets[6] <= 0xFFFF;
}

SIZE_T connectPoolSize(const WORD (&c)[6])
{
    return kPoolShare * (SIZE_T(c[0]) + c[1] + 1 + c[3] + c[4] + c[5]) + kPoolShare * c[3];
}

// The connect block's pool: texts are appended after the bytes in use.
class Pool {
public:
    explicit Pool(BYTE* block) : m_block(block) {}
    WORD used() const { return get16(m_block + kConnectPoolUsed); }
    // Appends the text (lower-cased when asked) and answers its offset.
    WORD add(LPCSTR text, bool lower)
    {
        const WORD offset = used();
        const size_t length = std::strlen(text);
        char* at = reinterpret_cast<char*>(m_block + get16(m_block + kConnectPoolOffset) + offset);
        std::memcpy(at, text, length + 1);
        if (lower && length) CharLowerBuff(at, DWORD(length));
        put16(m_block + kConnectPoolUsed, WORD(offset + length + 1));
        return offset;
    }

private:
    BYTE* m_block;
};

} // namespace

CRequestBloc::CRequestBloc(const WORD (&capacities)[6], WORD listOffsetField, const SIZE_T (&entrySize)[6])
    : m_pLocked(nullptr), m_hBlock(nullptr), m_listOffsetField(listOffsetField), m_entrySize(entrySize)
{
    std::memcpy(m_capacity, capacities, sizeof m_capacity);
}

CRequestBloc::~CRequestBloc()
{
    if (m_pLocked) GlobalUnlock(m_hBlock);
    if (m_hBlock) GlobalFree(m_hBlock);
}

void CRequestBloc::Allocate(SIZE_T size)
{
    if (size) m_hBlock = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
}

void* CRequestBloc::Lock()
{
    if (!m_pLocked && m_hBlock) m_pLocked = static_cast<BYTE*>(GlobalLock(m_hBlock));
    return m_pLocked;
}

BOOL CRequestBloc::IsLockedAt(const void* pointer) const { return m_pLocked && m_pLocked == pointer; }

CRequestBloc::Work::Work(CRequestBloc& owner) : m_owner(owner), m_pBlock(owner.m_pLocked), m_bOwnLock(false)
{
    if (!m_pBlock && owner.m_hBlock) {
        m_pBlock = static_cast<BYTE*>(GlobalLock(owner.m_hBlock));
        m_bOwnLock = m_pBlock != nullptr;
    }
}

CRequestBloc::Work::~Work()
{
    if (m_bOwnLock) GlobalUnlock(m_owner.m_hBlock);
}

BOOL CRequestBloc::AddEntry(int list, bool accepted, const EntryWriter& write)
{
    Work work(*this);
    BYTE* block = work.block();
    if (!block || !accepted) return FALSE;
    const WORD count = get16(block + kCounts + 2 * list);
    if (count >= m_capacity[list]) return FALSE;
    std::vector<uint8_t> entry;
    ByteWriter out(entry);
    write(out, block);
    std::memcpy(block + get16(block + m_listOffsetField + 2 * list) + SIZE_T(count) * m_entrySize[list], entry.data(),
                entry.size());
    put16(block + kCounts + 2 * list, WORD(count + 1));
    return TRUE;
}

// ---- connect block ----

CConnectBloc::CConnectBloc(WORD catalogues, WORD chapters, WORD codePairs, WORD codeTexts, WORD bases,
                           WORD symbolBases)
    : CRequestBloc({catalogues, chapters, codePairs, codeTexts, bases, symbolBases}, kConnectListOffsets, kConnectEntry)
{
    SIZE_T offsets[7];
    const SIZE_T poolSize = connectPoolSize(m_capacity);
    // Pool offsets and the pool counter are 16-bit: the whole pool must be addressable.
    if (!listOffsets(kConnectHeader, kConnectEntry, m_capacity, offsets) || poolSize > 0x10000) return;
    Allocate(offsets[6] + poolSize);
    Work work(*this);
    BYTE* block = work.block();
    if (!block) return;
    put16(block, BLBX_TAG_CONNECT);
    put16(block + 2, kVersion);
    put16(block + kConnectPoolUsed, 1);
    for (int i = 0; i < 6; ++i) put16(block + kConnectListOffsets + 2 * i, WORD(offsets[i]));
    put16(block + kConnectPoolOffset, WORD(offsets[6]));
}

BOOL CConnectBloc::AddCat(LPCSTR name, WORD kind)
{
    return AddEntry(0, catalogueKind(kind) && nameFits(name), [&](ByteWriter& out, BYTE* block) {
        out.u16(kind);
        out.u16(Pool(block).add(name, true));
    });
}

BOOL CConnectBloc::AddChapter(LPCSTR name, LPCSTR catalogueCode, int flagValue)
{
    return AddEntry(1, nameFits(name), [&](ByteWriter& out, BYTE* block) {
        code(out, catalogueCode);
        out.u16(flag(flagValue));
        out.u16(Pool(block).add(name, true));
    });
}

BOOL CConnectBloc::AddCodePair(LPCSTR code1, LPCSTR code2, int flagValue)
{
    return AddEntry(2, true, codesAndFlag(code1, code2, flagValue));
}

BOOL CConnectBloc::AddCodeTexts(LPCSTR codeText, LPCSTR text1, LPCSTR text2, int flagValue)
{
    if (!text1) text1 = "";
    if (!text2) text2 = "";
    // Both texts are bounded: a long second text would overrun the pool.
    return AddEntry(3, nameFits(text1) && nameFits(text2), [&](ByteWriter& out, BYTE* block) {
        Pool pool(block);
        code(out, codeText);
        out.u16(flag(flagValue));
        out.u16(*text1 ? pool.add(text1, false) : 0);
        out.u16(*text2 ? pool.add(text2, true) : 0);
    });
}

BOOL CConnectBloc::AddBase(LPCSTR name, LPCSTR catalogueCode, LPCSTR chapterCode, WORD attachmentKind,
                           int flagValue)
{
    return AddEntry(4, attachment(attachmentKind) && nameFits(name), [&](ByteWriter& out, BYTE* block) {
        out.u16(attachmentKind);
        code(out, catalogueCode);
        code(out, chapterCode);
        out.u16(flag(flagValue));
        out.u16(Pool(block).add(name, true));
    });
}

BOOL CConnectBloc::AddSymbBase(LPCSTR name, LPCSTR catalogueCode, LPCSTR chapterCode, int flagValue)
{
    return AddEntry(5, nameFits(name), [&](ByteWriter& out, BYTE* block) {
        code(out, catalogueCode);
        code(out, chapterCode);
        out.u16(flag(flagValue));
        out.u16(Pool(block).add(name, true));
    });
}

// ---- disconnect block ----

CDeconnectBloc::CDeconnectBloc(WORD catalogues, WORD chapters, WORD codePairs, WORD codes, WORD bases,
                               WORD symbolBases)
    : CRequestBloc({catalogues, chapters, codePairs, codes, bases, symbolBases}, kDeconnectListOffsets,
                   kDeconnectEntry)
{
    SIZE_T offsets[7];
    // List offsets are 16-bit: the last list must start where a 16-bit offset reaches.
    listOffsets(kDeconnectHeader, kDeconnectEntry, m_capacity, offsets);
    if (offsets[5] > 0xFFFF) return;
    Allocate(offsets[6]);
    Work work(*this);
    BYTE* block = work.block();
    if (!block) return;
    put16(block, BLBX_TAG_DECONNECT);
    put16(block + 2, kVersion);
    for (int i = 0; i < 6; ++i) put16(block + kDeconnectListOffsets + 2 * i, WORD(offsets[i]));
}

BOOL CDeconnectBloc::AddCat(LPCSTR codeText, WORD kind)
{
    return AddEntry(0, catalogueKind(kind), [&](ByteWriter& out, BYTE*) {
        out.u16(kind);
        code(out, codeText);
    });
}

BOOL CDeconnectBloc::AddChapter(LPCSTR catalogueCode, LPCSTR chapterCode, int flagValue)
{
    return AddEntry(1, true, codesAndFlag(catalogueCode, chapterCode, flagValue));
}

BOOL CDeconnectBloc::AddCodePair(LPCSTR code1, LPCSTR code2, int flagValue)
{
    return AddEntry(2, true, codesAndFlag(code1, code2, flagValue));
}

BOOL CDeconnectBloc::AddCode(LPCSTR codeText, int flagValue)
{
    return AddEntry(3, true, [&](ByteWriter& out, BYTE*) {
        code(out, codeText);
        out.u16(flag(flagValue));
    });
}

BOOL CDeconnectBloc::AddBase(LPCSTR baseCode, LPCSTR catalogueCode, LPCSTR chapterCode, WORD attachmentKind,
                             int flagValue)
{
    return AddEntry(4, attachment(attachmentKind), [&](ByteWriter& out, BYTE*) {
        out.u16(attachmentKind);
        code(out, catalogueCode);
        code(out, chapterCode);
        code(out, baseCode);
        out.u16(flag(flagValue));
    });
}

BOOL CDeconnectBloc::AddSymbBase(LPCSTR baseCode, LPCSTR catalogueCode, LPCSTR chapterCode, int flagValue)
{
    return AddEntry(5, true, [&](ByteWriter& out, BYTE*) {
        code(out, catalogueCode);
        code(out, chapterCode);
        code(out, baseCode);
        out.u16(flag(flagValue));
    });
}
