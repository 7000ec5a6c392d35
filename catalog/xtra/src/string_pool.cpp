// The string pool over movable global memory.
#include "xtra/string_pool.h"

#include <cstring>

DWORD CXtraStringPool::Add(const char* text)
{
    const size_t length = text == nullptr ? 0 : std::strlen(text);
    if (length == 0) return 0;
    // The first allocation keeps offset 0 for the empty text.
    const size_t needed = (m_hBlock == NULL ? 1 : m_nUsed) + length + 1;
    if (needed > 0x7FFFF000u) return failed;
    if (needed > m_nCapacity) {
        size_t capacity = m_hBlock == NULL ? growthStep : m_nCapacity;
        while (capacity < needed) capacity += growthStep;
        if (m_hBlock == NULL) {
            HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, capacity);
            char* pointer = block == NULL ? nullptr : static_cast<char*>(GlobalLock(block));
            if (pointer == nullptr) {
                if (block != NULL) GlobalFree(block);
                return failed;
            }
            m_hBlock = block;
            m_pBlock = pointer;
            m_nUsed = 1;
        } else {
            GlobalUnlock(m_hBlock);
            HGLOBAL block = GlobalReAlloc(m_hBlock, capacity, GMEM_MOVEABLE | GMEM_ZEROINIT);
            // A refused growth leaves the old block, locked again as it was.
            if (block != NULL) m_hBlock = block;
            m_pBlock = static_cast<char*>(GlobalLock(m_hBlock));
            if (block == NULL || m_pBlock == nullptr) return failed;
        }
        m_nCapacity = DWORD(capacity);
    }
    const DWORD offset = m_nUsed;
    std::memcpy(m_pBlock + offset, text, length + 1);
    m_nUsed += DWORD(length + 1);
    return offset;
}

void CXtraStringPool::Free()
{
    if (m_hBlock != NULL) {
        GlobalUnlock(m_hBlock);
        GlobalFree(m_hBlock);
    }
    m_hBlock = NULL;
    m_pBlock = nullptr;
    m_nUsed = 0;
    m_nCapacity = 0;
}

const char* CXtraStringPool::GetText(DWORD offset) const
{
    if (m_pBlock == nullptr || offset >= m_nUsed) return "";
    return m_pBlock + offset;
}
