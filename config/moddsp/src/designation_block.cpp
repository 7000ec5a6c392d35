// The designation parameter block (see moddsp/designation_block.h). Every offset of the
// block is checked against the extent its header gives (the pool's offset and size) and,
// when the block is the data of a global memory block, against that block's size.
#include "moddsp/designation_block.h"

#include <cstring>

#include "foundation/byte_io.h"

namespace {

constexpr size_t headerSize = 16;

struct Extent {
    uint64_t pairs = 0;     // offset of the pair table
    uint64_t pool = 0;      // offset of the text pool
    uint64_t poolEnd = 0;   // end of the text pool, inside the block
};

Extent extentOf(const BYTE* block)
{
    Extent e;
    e.pairs = foundation::loadU32(block + 8);
    e.pool = foundation::loadU32(block + 12);
    uint64_t end = e.pool + foundation::loadU32(block + 4);
    if (HGLOBAL handle = GlobalHandle(block)) {
        const uint64_t size = GlobalSize(handle);
        if (end > size) end = size;
    }
    e.poolEnd = end;
    return e;
}

// The text at `offset` of the pool, or NULL when it does not end inside the pool.
const char* poolText(const BYTE* block, const Extent& e, uint32_t offset)
{
    const uint64_t at = e.pool + offset;
    if (at >= e.poolEnd) return NULL;
    const char* text = reinterpret_cast<const char*>(block + at);
    return std::memchr(text, 0, size_t(e.poolEnd - at)) ? text : NULL;
}

} // namespace

BOOL CDesignationBlock::EstValide() const
{
    if (!m_pBlock) return FALSE;
    if (HGLOBAL handle = GlobalHandle(m_pBlock))
        if (GlobalSize(handle) < headerSize) return FALSE;
    return foundation::loadU16(m_pBlock) == DESIGNATION_TAG;
}

WORD CDesignationBlock::Nombre() const { return EstValide() ? foundation::loadU16(m_pBlock + 2) : 0; }

bool CDesignationBlock::pair(WORD index, const char*& key, const char*& value) const
{
    const Extent e = extentOf(m_pBlock);
    const uint64_t at = e.pairs + 8ull * index;
    // The pair table lies between the header and the end of the pool.
    if (at < headerSize || at + 8 > e.poolEnd) return false;
    key = poolText(m_pBlock, e, foundation::loadU32(m_pBlock + at));
    value = poolText(m_pBlock, e, foundation::loadU32(m_pBlock + at + 4));
    return key && value;
}

WORD CDesignationBlock::Tous(CStringArray& cles, CStringArray& valeurs) const
{
    cles.RemoveAll(), valeurs.RemoveAll();
    const WORD n = Nombre();
    cles.SetSize(n), valeurs.SetSize(n);
    for (WORD i = 0; i < n; ++i) {
        const char *key, *value;
        if (pair(i, key, value)) cles[i] = key, valeurs[i] = value;
    }
    return n;
}

WORD CDesignationBlock::Paire(int index, CString& cle, CString& valeur) const
{
    cle.Empty(), valeur.Empty();
    const WORD n = Nombre();
    const char *key, *value;
    if (index >= 0 && index < n && pair(WORD(index), key, value)) cle = key, valeur = value;
    return n;
}

BOOL CDesignationBlock::Chercher(LPCSTR cle, CString& valeur) const
{
    valeur.Empty();
    const WORD n = Nombre();
    for (WORD i = 0; cle && i < n; ++i) {
        const char *key, *value;
        if (pair(i, key, value) && std::strcmp(key, cle) == 0) {
            valeur = value;
            return TRUE;
        }
    }
    return FALSE;
}
