// The holder of one result block. The catalogue database layer answers each query with one
// self-describing block allocated in its own heap; a holder keeps that block, hands it to
// the reader class of its layout (one class per layout, all deriving from CResBloc) and
// frees it through the layer when it owns it.
//
// A holder also keeps the block's size, which the query reports in its out word: every
// reader checks each offset, count and text of the block against it, so a block that does
// not hold together is refused instead of being read past its end.
#pragma once

#include <afxcoll.h>

class CResBloc {
public:
    // A holder viewing `block` (which somebody else frees), or an empty one.
    explicit CResBloc(void* block = NULL, DWORD size = 0);
    // Frees the block when the holder owns it.
    ~CResBloc();
    CResBloc(const CResBloc&) = delete;
    CResBloc& operator=(const CResBloc&) = delete;

    // Views `block` when the holder owns none; an owning holder keeps its own block.
    void Attach(void* block, DWORD size);
    // Address of the block pointer, to be given as the out argument of a query that
    // allocates; the holder then owns the block. NULL when the holder already holds one.
    void** GetResultPtr();
    // Address of the block size, to be given as the query's out size word with
    // GetResultPtr(). NULL when the holder already holds a block.
    DWORD* GetResultSizePtr();

    const BYTE* GetBlock() const { return static_cast<const BYTE*>(m_pBloc); }
    DWORD GetBlockSize() const { return m_pBloc ? m_dwSize : 0; }

protected:
    BYTE* GetWritableBlock() { return static_cast<BYTE*>(m_pBloc); }

    BOOL m_bOwned;
    void* m_pBloc;
    DWORD m_dwSize;
};

// Tags and version of the result blocks.
#define RESBLOC_VERSION 100
#define RESBLOC_TAG_HIER 200
#define RESBLOC_TAG_MOD 300
#define RESBLOC_TAG_MOD_ACC 301
#define RESBLOC_TAG_MOD_ACC_ALONE 302
#define RESBLOC_TAG_REFINFO 700
#define RESBLOC_TAG_REFSEARCH 710
#define RESBLOC_TAG_REFPART 720
#define RESBLOC_TAG_CARINFO 800
#define RESBLOC_TAG_ADDTYPE 1000
#define RESBLOC_TAG_FINDCRIT 1300
#define RESBLOC_TAG_ADDREF 1310
#define RESBLOC_TAG_CAT 2000
#define RESBLOC_TAG_STDFAM 2000
#define RESBLOC_TAG_STDFAMINFO 2001
#define RESBLOC_TAG_STDATTR 2100
#define RESBLOC_TAG_STDATTRINFO 2101
#define RESBLOC_TAG_SYMBMOD 3000
#define RESBLOC_TAG_SYMBMOD_PART 3010
#define RESBLOC_TAG_SYMBMOD_PART2 3020
#define RESBLOC_TAG_SYMBREF 3060
#define RESBLOC_TAG_SYMBCARINFO 3080
