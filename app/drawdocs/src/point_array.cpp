#include "drawdocs/point_array.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_SERIAL(CPointArray, CObject, 0)

namespace {

// The stored form counts its points in one 16-bit word.
constexpr int kMaxStoredPoints = 0xFFFF;

} // namespace

CPointArray::CPointArray() : m_pData(nullptr), m_ptLast{0, 0}, m_nSize(0), m_nMaxSize(0), m_nGrowBy(0) {}

CPointArray::CPointArray(const CPointArray& other) : CPointArray() { Copy(other); }

CPointArray& CPointArray::operator=(const CPointArray& other) {
    if (this != &other)
        Copy(other);
    return *this;
}

CPointArray::~CPointArray() { delete[] m_pData; }

// Every point and every word is copied, however many there are.
void CPointArray::Copy(const CPointArray& other) {
    if (this == &other)
        return;
    SetSize(other.m_nSize);
    if (other.m_nSize > 0)
        std::memcpy(m_pData, other.m_pData, sizeof(POINT) * size_t(other.m_nSize));
    m_awFlags.SetSize(other.m_awFlags.GetSize());
    for (int i = 0; i < other.m_awFlags.GetSize(); ++i)
        m_awFlags.SetAt(i, other.m_awFlags.GetAt(i));
}

void CPointArray::SetSize(int nNewSize, int nGrowBy) {
    if (nNewSize < 0)
        return;
    if (nGrowBy != -1)
        m_nGrowBy = std::max(nGrowBy, 0);
    if (nNewSize == 0) {
        delete[] m_pData;
        m_pData = nullptr;
        m_nSize = m_nMaxSize = 0;
        m_awFlags.RemoveAll();
        return;
    }
    if (m_pData == nullptr) {
        m_pData = new POINT[size_t(nNewSize)]();
        m_nSize = m_nMaxSize = nNewSize;
        return;
    }
    if (nNewSize <= m_nMaxSize) {
        if (nNewSize > m_nSize)
            std::fill(m_pData + m_nSize, m_pData + nNewSize, POINT{0, 0});
        m_nSize = nNewSize;
        return;
    }
    // Widened before adding, so that a large grow step cannot overflow.
    long long grown = static_cast<long long>(m_nMaxSize) + m_nGrowBy;
    int capacity = static_cast<int>(std::min<long long>(std::max<long long>(nNewSize, grown), 0x7FFFFFFF));
    POINT* data = new POINT[size_t(capacity)]();
    std::memcpy(data, m_pData, sizeof(POINT) * size_t(m_nSize));
    delete[] m_pData;
    m_pData = data;
    m_nSize = nNewSize;
    m_nMaxSize = capacity;
}

void CPointArray::FreeExtra() {
    if (m_nSize == m_nMaxSize)
        return;
    POINT* data = nullptr;
    if (m_nSize > 0) {
        data = new POINT[size_t(m_nSize)];
        std::memcpy(data, m_pData, sizeof(POINT) * size_t(m_nSize));
    }
    delete[] m_pData;
    m_pData = data;
    m_nMaxSize = m_nSize;
}

POINT* CPointArray::ElementAt(int nIndex) {
    return nIndex >= 0 && nIndex < m_nSize ? &m_pData[nIndex] : nullptr;
}

const POINT* CPointArray::ElementAt(int nIndex) const {
    return nIndex >= 0 && nIndex < m_nSize ? &m_pData[nIndex] : nullptr;
}

void CPointArray::SetAtGrow(int nIndex, int x, int y) {
    if (nIndex < 0 || nIndex == 0x7FFFFFFF)
        return;
    if (nIndex >= m_nSize)
        SetSize(nIndex + 1);
    m_pData[nIndex] = POINT{x, y};
}

void CPointArray::InsertAt(int nIndex, int x, int y, int nCount) {
    if (nIndex < 0 || nCount <= 0 || static_cast<long long>(std::max(nIndex, m_nSize)) + nCount > 0x7FFFFFFF)
        return;
    if (nIndex >= m_nSize) {
        SetSize(nIndex + nCount);
    } else {
        int oldSize = m_nSize;
        SetSize(m_nSize + nCount);
        std::memmove(m_pData + nIndex + nCount, m_pData + nIndex, sizeof(POINT) * size_t(oldSize - nIndex));
    }
    std::fill(m_pData + nIndex, m_pData + nIndex + nCount, POINT{x, y});
}

void CPointArray::InsertAt(int nIndex, const CPointArray& other) {
    if (other.m_nSize == 0)
        return;
    // The other array may be this one: its points are taken first.
    CPointArray source(other);
    InsertAt(nIndex, 0, 0, source.m_nSize);
    if (nIndex >= 0 && nIndex + source.m_nSize <= m_nSize)
        std::memcpy(m_pData + nIndex, source.m_pData, sizeof(POINT) * size_t(source.m_nSize));
}

void CPointArray::RemoveAt(int nIndex, int nCount) {
    if (nIndex < 0 || nIndex >= m_nSize || nCount <= 0)
        return;
    int removed = std::min(nCount, m_nSize - nIndex);
    std::memmove(m_pData + nIndex, m_pData + nIndex + removed, sizeof(POINT) * size_t(m_nSize - nIndex - removed));
    m_nSize -= removed;
}

int CPointArray::Add(int x, int y) {
    int index = m_nSize;
    SetAtGrow(index, x, y);
    return index;
}

void CPointArray::PushRect(const RECT& rect, WORD word) {
    int first = Add(rect.left, rect.top);
    Add(rect.right, rect.bottom);
    m_awFlags.SetAtGrow(first / 2, word);
}

BOOL CPointArray::PopPoint() {
    if (m_nSize == 0)
        return FALSE;
    m_ptLast = m_pData[m_nSize - 1];
    RemoveAt(m_nSize - 1);
    return TRUE;
}

// An array past the stored form's count keeps its first 65535 points in the archive, so
// that what is stored always reads back as written.
void CPointArray::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        int count = std::min(m_nSize, kMaxStoredPoints);
        ar << WORD(count);
        for (int i = 0; i < count; ++i)
            ar << WORD(m_pData[i].x & 0xFFFF) << WORD(m_pData[i].y & 0xFFFF);
        return;
    }
    WORD count = 0;
    ar >> count;
    SetSize(count);
    for (int i = 0; i < count; ++i) {
        WORD x = 0;
        WORD y = 0;
        ar >> x >> y;
        m_pData[i] = POINT{x, y};
    }
}
