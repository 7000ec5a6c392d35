// Many short texts kept one after the other in one movable global memory block; each is
// named by its offset, which stays valid when the block grows and moves. Offset 0 always
// reads as the empty text.
#pragma once

#include <windows.h>

class BUSPLAN_EXPORT CXtraStringPool {
public:
    // What Add answers when the block cannot be allocated or grown (nothing is stored).
    static constexpr DWORD failed = 0xFFFFFFFF;
    // The block grows by steps of this many bytes.
    static constexpr DWORD growthStep = 4096;

    CXtraStringPool() = default;
    ~CXtraStringPool() { Free(); }
    CXtraStringPool(const CXtraStringPool&) = delete;
    CXtraStringPool& operator=(const CXtraStringPool&) = delete;

    // The offset of the stored copy; 0 for an empty text (nothing stored).
    DWORD Add(const char* text);
    void Free();

    // The text at an offset handed out by Add; empty for an offset beyond the used bytes.
    const char* GetText(DWORD offset) const;
    DWORD GetUsed() const { return m_nUsed; }
    DWORD GetCapacity() const { return m_nCapacity; }
    HGLOBAL GetHandle() const { return m_hBlock; }
    const char* GetPointer() const { return m_pBlock; }

private:
    DWORD m_nUsed = 0;
    DWORD m_nCapacity = 0;
    HGLOBAL m_hBlock = NULL;
    char* m_pBlock = nullptr;
};
