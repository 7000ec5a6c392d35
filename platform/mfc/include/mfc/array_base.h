// The growable array that every array class of the library shares: CObArray, CPtrArray,
// CStringArray, CByteArray, CWordArray, CDWordArray, CUIntArray and the CArray template.
//
// Growth follows the class library: SetSize allocates exactly what is asked the first time;
// later growth adds the grow-by count, or, when none was set, an eighth of the current size
// and at least 4 elements. That growth is geometric, with no upper bound on a step: an
// array built by Add one element at a time moves its elements a bounded number of times
// on average, however long it gets. Shrinking never frees (FreeExtra does). New elements
// are value-initialised (zero, or an empty string).
#pragma once

#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "mfc/exception.h"
#include "mfc/object.h"

namespace mfc {

template <class TYPE, class ARG_TYPE>
class ArrayBase : public CObject {
public:
    ArrayBase() = default;
    ~ArrayBase() override { SetSize(0); }

    int GetSize() const { return m_nSize; }
    int GetUpperBound() const { return m_nSize - 1; }
    void SetSize(int nNewSize, int nGrowBy = -1);

    void FreeExtra();
    void RemoveAll() { SetSize(0); }

    TYPE GetAt(int nIndex) const { return m_pData[nIndex]; }
    void SetAt(int nIndex, ARG_TYPE newElement) { m_pData[nIndex] = newElement; }
    TYPE& ElementAt(int nIndex) { return m_pData[nIndex]; }
    const TYPE* GetData() const { return m_pData; }
    TYPE* GetData() { return m_pData; }

    void SetAtGrow(int nIndex, ARG_TYPE newElement);
    int Add(ARG_TYPE newElement);
    int Append(const ArrayBase& src);
    void Copy(const ArrayBase& src);

    TYPE operator[](int nIndex) const { return GetAt(nIndex); }
    TYPE& operator[](int nIndex) { return ElementAt(nIndex); }

    void InsertAt(int nIndex, ARG_TYPE newElement, int nCount = 1);
    void InsertAt(int nStartIndex, ArrayBase* pNewArray);
    void RemoveAt(int nIndex, int nCount = 1);

protected:
    // Storage of nMax elements with the first nKeep moved over from the old storage.
    void reallocate(int nMax, int nKeep);
    static void moveRange(TYPE* to, TYPE* from, int n);

    TYPE* m_pData = nullptr;
    int m_nSize = 0;
    int m_nMaxSize = 0;
    int m_nGrowBy = 0;
};

template <class TYPE, class ARG_TYPE>
void ArrayBase<TYPE, ARG_TYPE>::moveRange(TYPE* to, TYPE* from, int n)
{
    if (n <= 0 || to == from) return;
    if constexpr (std::is_trivially_copyable_v<TYPE>) {
        memmove(static_cast<void*>(to), from, size_t(n) * sizeof(TYPE));
    } else if (to < from) {
        for (int i = 0; i < n; ++i) {
            new (&to[i]) TYPE(std::move(from[i]));
            from[i].~TYPE();
        }
    } else {
        for (int i = n - 1; i >= 0; --i) {
            new (&to[i]) TYPE(std::move(from[i]));
            from[i].~TYPE();
        }
    }
}

template <class TYPE, class ARG_TYPE>
void ArrayBase<TYPE, ARG_TYPE>::reallocate(int nMax, int nKeep)
{
    if (size_t(nMax) > (size_t(1) << 31) / sizeof(TYPE)) AfxThrowMemoryException();
    TYPE* data = static_cast<TYPE*>(malloc(size_t(nMax) * sizeof(TYPE)));
    if (data == nullptr) AfxThrowMemoryException();
    moveRange(data, m_pData, nKeep);
    free(m_pData);
    m_pData = data;
    m_nMaxSize = nMax;
}

template <class TYPE, class ARG_TYPE>
void ArrayBase<TYPE, ARG_TYPE>::SetSize(int nNewSize, int nGrowBy)
{
    if (nNewSize < 0) AfxThrowMemoryException();
    if (nGrowBy != -1) m_nGrowBy = nGrowBy;
    if (nNewSize == 0) {
        for (int i = 0; i < m_nSize; ++i) m_pData[i].~TYPE();
        free(m_pData);
        m_pData = nullptr;
        m_nSize = m_nMaxSize = 0;
        return;
    }
    if (m_pData == nullptr) {
        reallocate(nNewSize, 0);
    } else if (nNewSize > m_nMaxSize) {
        int grow = m_nGrowBy;
        if (grow == 0) {
            grow = m_nSize / 8;
            if (grow < 4) grow = 4;
        }
        const long long stepped = (long long)m_nMaxSize + grow;
        const int newMax = stepped > nNewSize && stepped <= INT_MAX ? int(stepped) : nNewSize;
        reallocate(newMax, m_nSize);
    }
    for (int i = m_nSize; i < nNewSize; ++i) new (&m_pData[i]) TYPE();
    for (int i = nNewSize; i < m_nSize; ++i) m_pData[i].~TYPE();
    m_nSize = nNewSize;
}

template <class TYPE, class ARG_TYPE>
void ArrayBase<TYPE, ARG_TYPE>::FreeExtra()
{
    if (m_nSize == m_nMaxSize) return;
    if (m_nSize == 0) {
        free(m_pData);
        m_pData = nullptr;
        m_nMaxSize = 0;
        return;
    }
    reallocate(m_nSize, m_nSize);
}

template <class TYPE, class ARG_TYPE>
void ArrayBase<TYPE, ARG_TYPE>::SetAtGrow(int nIndex, ARG_TYPE newElement)
{
    if (nIndex < 0) return;
    if (nIndex >= m_nSize) {
        TYPE keep(newElement);  // the element may live in this array's own storage
        SetSize(nIndex + 1, -1);
        m_pData[nIndex] = std::move(keep);
        return;
    }
    m_pData[nIndex] = newElement;
}

template <class TYPE, class ARG_TYPE>
int ArrayBase<TYPE, ARG_TYPE>::Add(ARG_TYPE newElement)
{
    int nIndex = m_nSize;
    SetAtGrow(nIndex, newElement);
    return nIndex;
}

template <class TYPE, class ARG_TYPE>
int ArrayBase<TYPE, ARG_TYPE>::Append(const ArrayBase& src)
{
    int nOldSize = m_nSize;
    int count = src.m_nSize;
    SetSize(m_nSize + count);
    for (int i = 0; i < count; ++i) m_pData[nOldSize + i] = src.m_pData[i];
    return nOldSize;
}

template <class TYPE, class ARG_TYPE>
void ArrayBase<TYPE, ARG_TYPE>::Copy(const ArrayBase& src)
{
    if (this == &src) return;
    SetSize(src.m_nSize);
    for (int i = 0; i < m_nSize; ++i) m_pData[i] = src.m_pData[i];
}

template <class TYPE, class ARG_TYPE>
void ArrayBase<TYPE, ARG_TYPE>::InsertAt(int nIndex, ARG_TYPE newElement, int nCount)
{
    if (nIndex < 0 || nCount <= 0) return;
    TYPE keep(newElement);
    if (nIndex >= m_nSize) {
        SetSize(nIndex + nCount, -1);
    } else {
        int nOldSize = m_nSize;
        SetSize(m_nSize + nCount, -1);
        // Move the tail up over the freshly constructed elements.
        for (int i = nOldSize + nCount - 1; i >= nOldSize; --i) m_pData[i].~TYPE();
        moveRange(&m_pData[nIndex + nCount], &m_pData[nIndex], nOldSize - nIndex);
        for (int i = 0; i < nCount; ++i) new (&m_pData[nIndex + i]) TYPE();
    }
    for (int i = 0; i < nCount; ++i) m_pData[nIndex + i] = keep;
}

template <class TYPE, class ARG_TYPE>
void ArrayBase<TYPE, ARG_TYPE>::InsertAt(int nStartIndex, ArrayBase* pNewArray)
{
    if (pNewArray == nullptr || pNewArray->GetSize() == 0) return;
    ArrayBase copy;  // the array may be inserted into itself
    copy.Copy(*pNewArray);
    InsertAt(nStartIndex, copy.GetAt(0), copy.GetSize());
    for (int i = 0; i < copy.GetSize(); ++i) SetAt(nStartIndex + i, copy.GetAt(i));
}

template <class TYPE, class ARG_TYPE>
void ArrayBase<TYPE, ARG_TYPE>::RemoveAt(int nIndex, int nCount)
{
    if (nIndex < 0 || nCount <= 0 || nIndex >= m_nSize) return;
    if (nCount > m_nSize - nIndex) nCount = m_nSize - nIndex;
    for (int i = 0; i < nCount; ++i) m_pData[nIndex + i].~TYPE();
    moveRange(&m_pData[nIndex], &m_pData[nIndex + nCount], m_nSize - (nIndex + nCount));
    m_nSize -= nCount;
}

} // namespace mfc
