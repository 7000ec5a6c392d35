// The hash table that every map class of the library shares. Its order is visible in files
// (a map is saved in iteration order), so it works exactly as the class library's did:
//   - 17 buckets unless InitHashTable says otherwise; the table is allocated at the first
//     insertion and released, with all entry blocks, when the map becomes empty;
//   - a key's bucket is its hash modulo the bucket count; see the hash functions below;
//   - a new entry goes to the head of its bucket's chain;
//   - iteration runs bucket 0 upwards, each chain from its head (the most recent entry);
//   - entries come from blocks of nBlockSize (10 unless the constructor says otherwise).
#pragma once

#include <new>

#include "mfc/cstring.h"
#include "mfc/exception.h"
#include "mfc/object.h"
#include "mfc/plex.h"
#include "mfc/position.h"

namespace mfc {

// Integer and pointer keys: the low 32 bits shifted right by 4, since heap blocks are
// 16-byte aligned and small numbers then share buckets in runs of sixteen.
inline UINT hashValueKey(ULONG_PTR key) { return UINT(key) >> 4; }

// Text keys: h = h * 33 + c over the characters, each taken as a signed char as the
// Windows compiler did, so accented letters hash as they did there.
inline UINT hashTextKey(LPCSTR key)
{
    UINT nHash = 0;
    while (*key) nHash = (nHash << 5) + nHash + UINT(int(static_cast<signed char>(*key++)));
    return nHash;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class Traits>
class MapBase : public CObject {
protected:
    struct Assoc {
        Assoc* pNext;
        UINT nHashValue;
        KEY key;
        VALUE value;
    };

public:
    using BaseKey = ARG_KEY;
    using BaseValue = VALUE;

    explicit MapBase(int nBlockSize = 10) : m_nBlockSize(nBlockSize > 0 ? nBlockSize : 10) {}
    ~MapBase() override { RemoveAll(); }

    int GetCount() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }
    UINT GetHashTableSize() const { return m_nHashTableSize; }

    BOOL Lookup(ARG_KEY key, VALUE& rValue) const
    {
        UINT nHash;
        Assoc* assoc = getAssocAt(key, nHash);
        if (assoc == nullptr) return FALSE;
        rValue = assoc->value;
        return TRUE;
    }

    VALUE& operator[](ARG_KEY key);
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }
    BOOL RemoveKey(ARG_KEY key);
    void RemoveAll();

    POSITION GetStartPosition() const { return m_nCount == 0 ? NULL : BEFORE_START_POSITION; }
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const;

    // Sets the bucket count; only while the map is empty (the class library's rule).
    void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE);

protected:
    Assoc* getAssocAt(ARG_KEY key, UINT& nHash) const;
    Assoc* newAssoc(ARG_KEY key);
    void freeAssoc(Assoc* assoc);

    Assoc** m_pHashTable = nullptr;
    UINT m_nHashTableSize = 17;
    int m_nCount = 0;
    Assoc* m_pFreeList = nullptr;
    Plex* m_pBlocks = nullptr;
    int m_nBlockSize;
};

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class Traits>
void MapBase<KEY, ARG_KEY, VALUE, ARG_VALUE, Traits>::InitHashTable(UINT hashSize, BOOL bAllocNow)
{
    if (m_nCount != 0 || hashSize == 0) return;
    delete[] m_pHashTable;
    m_pHashTable = nullptr;
    if (bAllocNow) m_pHashTable = new (std::nothrow) Assoc*[hashSize]();
    if (bAllocNow && m_pHashTable == nullptr) AfxThrowMemoryException();
    m_nHashTableSize = hashSize;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class Traits>
void MapBase<KEY, ARG_KEY, VALUE, ARG_VALUE, Traits>::RemoveAll()
{
    if (m_pHashTable != nullptr) {
        for (UINT n = 0; n < m_nHashTableSize; ++n)
            for (Assoc* a = m_pHashTable[n]; a != nullptr; a = a->pNext) {
                a->key.~KEY();
                a->value.~VALUE();
            }
        delete[] m_pHashTable;
        m_pHashTable = nullptr;
    }
    m_nCount = 0;
    m_pFreeList = nullptr;
    if (m_pBlocks != nullptr) m_pBlocks->freeDataChain();
    m_pBlocks = nullptr;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class Traits>
typename MapBase<KEY, ARG_KEY, VALUE, ARG_VALUE, Traits>::Assoc*
MapBase<KEY, ARG_KEY, VALUE, ARG_VALUE, Traits>::getAssocAt(ARG_KEY key, UINT& nHash) const
{
    UINT fullHash = Traits::hash(key);
    nHash = fullHash % m_nHashTableSize;
    if (m_pHashTable == nullptr) return nullptr;
    for (Assoc* a = m_pHashTable[nHash]; a != nullptr; a = a->pNext)
        if (a->nHashValue == fullHash && Traits::equal(a->key, key)) return a;
    return nullptr;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class Traits>
typename MapBase<KEY, ARG_KEY, VALUE, ARG_VALUE, Traits>::Assoc*
MapBase<KEY, ARG_KEY, VALUE, ARG_VALUE, Traits>::newAssoc(ARG_KEY key)
{
    if (m_pFreeList == nullptr) {
        Plex* block = Plex::create(m_pBlocks, size_t(m_nBlockSize), sizeof(Assoc));
        Assoc* a = static_cast<Assoc*>(block->data()) + (m_nBlockSize - 1);
        for (int i = m_nBlockSize - 1; i >= 0; --i, --a) {
            a->pNext = m_pFreeList;
            m_pFreeList = a;
        }
    }
    Assoc* a = m_pFreeList;
    Assoc* nextFree = a->pNext;
    new (&a->key) KEY(key);
    new (&a->value) VALUE();
    m_pFreeList = nextFree;
    ++m_nCount;
    return a;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class Traits>
void MapBase<KEY, ARG_KEY, VALUE, ARG_VALUE, Traits>::freeAssoc(Assoc* a)
{
    a->key.~KEY();
    a->value.~VALUE();
    a->pNext = m_pFreeList;
    m_pFreeList = a;
    if (--m_nCount == 0) RemoveAll();
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class Traits>
VALUE& MapBase<KEY, ARG_KEY, VALUE, ARG_VALUE, Traits>::operator[](ARG_KEY key)
{
    UINT nHash;
    Assoc* a = getAssocAt(key, nHash);
    if (a != nullptr) return a->value;
    if (m_pHashTable == nullptr) InitHashTable(m_nHashTableSize);
    a = newAssoc(key);
    a->nHashValue = Traits::hash(key);
    a->pNext = m_pHashTable[nHash];
    m_pHashTable[nHash] = a;
    return a->value;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class Traits>
BOOL MapBase<KEY, ARG_KEY, VALUE, ARG_VALUE, Traits>::RemoveKey(ARG_KEY key)
{
    if (m_pHashTable == nullptr) return FALSE;
    UINT fullHash = Traits::hash(key);
    Assoc** link = &m_pHashTable[fullHash % m_nHashTableSize];
    for (Assoc* a = *link; a != nullptr; link = &a->pNext, a = a->pNext) {
        if (a->nHashValue == fullHash && Traits::equal(a->key, key)) {
            *link = a->pNext;
            freeAssoc(a);
            return TRUE;
        }
    }
    return FALSE;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class Traits>
void MapBase<KEY, ARG_KEY, VALUE, ARG_VALUE, Traits>::GetNextAssoc(POSITION& rNextPosition, KEY& rKey,
                                                                   VALUE& rValue) const
{
    Assoc* ret = (Assoc*)rNextPosition;
    if (ret == (Assoc*)BEFORE_START_POSITION) {
        ret = nullptr;
        for (UINT n = 0; n < m_nHashTableSize && ret == nullptr; ++n) ret = m_pHashTable[n];
    }
    Assoc* next = ret->pNext;
    if (next == nullptr)
        for (UINT n = ret->nHashValue % m_nHashTableSize + 1; n < m_nHashTableSize && next == nullptr; ++n)
            next = m_pHashTable[n];
    rNextPosition = (POSITION)next;
    rKey = ret->key;
    rValue = ret->value;
}

// Keys of the integer and pointer maps.
template <class KEY>
struct ValueKeyTraits {
    static UINT hash(KEY key) { return hashValueKey(ULONG_PTR(key)); }
    static bool equal(KEY a, KEY b) { return a == b; }
};

// Keys of the text maps; comparison is exact, with regard to case.
struct TextKeyTraits {
    static UINT hash(LPCTSTR key) { return hashTextKey(key); }
    static bool equal(const CString& a, LPCTSTR b) { return a.Compare(b) == 0; }
};

} // namespace mfc
