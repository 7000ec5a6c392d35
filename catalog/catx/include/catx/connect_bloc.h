// The request blocks that connect a catalogue object to a catalogue-database session
// (`CConnectBloc`, tag 2100) or disconnect it (`CDeconnectBloc`, tag 2200). Each block
// lives in movable, zero-filled global memory: it is built with the capacities of its six
// lists, filled by the adders, locked and handed to BLBX_Connect or BLBX_Deconnect, and
// freed with the object. The layer finds the block's size from its address
// (GlobalHandle, GlobalSize), so the block is never copied elsewhere.
//
// Lists: 1 catalogues (kind 1, 3 or 4), 2 chapters, 3 code pairs, 4 codes with texts,
// 5 article bases (attachment 1 catalogue, 2 chapter, 3 general), 6 symbol bases. Codes are
// cut at three characters; names (and the second text of list 4) are stored lower-cased in
// the connect block's string pool, whose first byte is never used so that offset 0 means
// "no text". An adder refuses (FALSE, block unchanged) a full list, a kind or attachment
// outside its set, a missing name or a text of more than 245 characters. Capacities whose
// block would not fit its 16-bit offsets and pool counter, and memory that cannot be
// allocated or locked, leave a writer whose adders answer FALSE and whose Lock is NULL.
#pragma once

#include <afx.h>

#include <functional>

namespace foundation {
class ByteWriter;
}

class CRequestBloc : public CObject {
public:
    CRequestBloc(const CRequestBloc&) = delete;
    CRequestBloc& operator=(const CRequestBloc&) = delete;
    ~CRequestBloc() override;

    // Locks the block once and keeps the pointer; later calls answer the same pointer.
    void* Lock();
    BOOL IsLockedAt(const void* pointer) const;

protected:
    // `listOffsetField`: where the header keeps the offsets of the six lists; `entrySize`:
    // the size of an entry of each list.
    CRequestBloc(const WORD (&capacities)[6], WORD listOffsetField, const SIZE_T (&entrySize)[6]);
    // Allocates `size` zero-filled movable bytes (nothing when size is 0).
    void Allocate(SIZE_T size);

    // The block for one piece of work: the kept lock, or a lock of its own given back after.
    class Work {
    public:
        explicit Work(CRequestBloc& owner);
        ~Work();
        Work(const Work&) = delete;
        Work& operator=(const Work&) = delete;
        BYTE* block() const { return m_pBlock; }

    private:
        CRequestBloc& m_owner;
        BYTE* m_pBlock;
        bool m_bOwnLock;
    };

    // Writes the bytes of one entry (`block` is the whole block, for texts that go to its pool).
    using EntryWriter = std::function<void(foundation::ByteWriter& entry, BYTE* block)>;
    // Adds an entry to list `list` (0-5): FALSE, the block unchanged, when the list is full,
    // there is no block or the adder's checks failed (`accepted` false); else the entry is
    // written at the next free place and counted.
    BOOL AddEntry(int list, bool accepted, const EntryWriter& write);

    BYTE* m_pLocked;
    HGLOBAL m_hBlock;
    WORD m_capacity[6];

private:
    WORD m_listOffsetField;
    const SIZE_T (&m_entrySize)[6];
};

class CConnectBloc : public CRequestBloc {
public:
    CConnectBloc(WORD catalogues, WORD chapters, WORD codePairs, WORD codeTexts, WORD bases, WORD symbolBases);

    BOOL AddCat(LPCSTR name, WORD kind);
    BOOL AddChapter(LPCSTR name, LPCSTR catalogueCode, int flag);
    BOOL AddCodePair(LPCSTR code1, LPCSTR code2, int flag);
    BOOL AddCodeTexts(LPCSTR code, LPCSTR text1, LPCSTR text2, int flag);
    BOOL AddBase(LPCSTR name, LPCSTR catalogueCode, LPCSTR chapterCode, WORD attachment, int flag);
    BOOL AddSymbBase(LPCSTR name, LPCSTR catalogueCode, LPCSTR chapterCode, int flag);
};

class CDeconnectBloc : public CRequestBloc {
public:
    CDeconnectBloc(WORD catalogues, WORD chapters, WORD codePairs, WORD codes, WORD bases, WORD symbolBases);

    BOOL AddCat(LPCSTR code, WORD kind);
    BOOL AddChapter(LPCSTR catalogueCode, LPCSTR chapterCode, int flag);
    BOOL AddCodePair(LPCSTR code1, LPCSTR code2, int flag);
    BOOL AddCode(LPCSTR code, int flag);
    BOOL AddBase(LPCSTR baseCode, LPCSTR catalogueCode, LPCSTR chapterCode, WORD attachment, int flag);
    BOOL AddSymbBase(LPCSTR baseCode, LPCSTR catalogueCode, LPCSTR chapterCode, int flag);
};
