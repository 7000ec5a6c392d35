// The symbol catalogue's blocks: symbol model blocks (tags 3000, 3010, 3020), which hold
// the tables of a model block under their own header and narrower entries; the symbol
// reference search (tag 3060); the symbol characteristic information (tag 3080).
#pragma once

#include "catx/res_bloc_mod.h"

class CResBlocSymbMod : public CResBloc {
public:
    using CResBloc::CResBloc;

    BOOL IsValid() const;

    int GetCaracts(CWordArray& words2, CWordArray& ids, CWordArray& words4, CWordArray& words6,
                   CStringArray& names) const;
    int GetCaractParams(CWordArray& ids, CWordArray& words2, CWordArray& params1, CWordArray& params2,
                        CWordArray& params3, CWordArray& params4, CWordArray& params5) const;
    int GetCaractValues(WORD id, CWordArray& valueIds, CWordArray& flags, CStringArray& texts) const;
    int GetListA(CWordArray& indexes, CWordArray& kinds, CStringArray& texts) const;
    int GetListAParams(CWordArray& indexes, CWordArray& params1, CWordArray& params2, CWordArray& params3,
                       CWordArray& params4, CWordArray& params5) const;
    int GetListD(CStringArray& texts, CWordArray& params1, CWordArray& params2, CWordArray& params3,
                 CWordArray& params4, CWordArray& params5) const;
    int GetListE(CWordArray& words, CStringArray& texts) const;
    int GetAccessories(CString& letters, CStringArray& names, CWordArray& words6, CWordArray& words4) const;
    int GetAccList(CString& letters, CStringArray& names, CWordArray& words0) const;
    int GetAccParams(CString& letters, CWordArray& params1, CWordArray& params2, CWordArray& params3,
                     CWordArray& params4) const;
    BOOL GetAccInfo(char letter, WORD& word0, WORD& word6) const;

    int GetMatrixRows(WORD& width, CStringArray& rows) const;
    int GetRowRefs(WORD row, CWordArray& combiIds, CWordArray& refWords, CStringArray& references,
                   CStringArray& designations) const;
    int GetCombiCount() const;
    BOOL GetCombiTables(WORD& width, WORD& count, const BYTE*& combis, const BYTE*& matrix, const BYTE*& refs,
                        LPCSTR& pool) const;
    int GetCombis(int max, CombiRecord* records) const;
    int GetRefCount() const;
    int GetRefs(int max, RefRecord* records) const;
    // Extents for the model logic's description: the matrix rows and the bytes from the
    // string pool's start to the block's end (0 for a block that does not hold together).
    WORD GetMatrixRowCount() const;
    DWORD GetTextPoolSize() const;
    BOOL FindRefValues(LPCSTR reference, BOOL firstOnly, CString& code, WORD& word24, CWordArray& ids,
                       CByteArray& values) const;

    BOOL HasHierarchy() const;
    BOOL GetModName(CString& name) const;
    BOOL GetLetter(CString& letter) const;
    BOOL GetSymbWord(WORD& word) const;
    // A complete symbol model whose marker byte is 'Y'.
    BOOL IsMarked() const;
};

class CResBlocSymbRef : public CResBloc {
public:
    using CResBloc::CResBloc;

    BOOL IsValid() const;
    // first = -(references before), last = references after.
    BOOL GetRange(BOOL& hasExact, int& first, int& last) const;
    // Index 0 is the exact match, i >= 1 the i-th reference after, i <= -1 the (-i)-th before.
    BOOL GetRef(int index, CString& reference, CString& text) const;
    BOOL GetRefWord(int index, WORD& word) const;
};

class CResBlocSymbCarInfo : public CResBloc {
public:
    using CResBloc::CResBloc;

    BOOL IsValid() const;
    BOOL GetCaractInfo(WORD& word1, WORD& word2, CString& name) const;
    int GetValues(CWordArray& ids, CStringArray& texts) const;
};
