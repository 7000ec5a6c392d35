// The model block (tags 300, 301 and 302, from the model queries): one product model of a
// manufacturer catalogue with its characteristics and values, accessories, dialog lists,
// rule table, combination matrix and commercial references; a complete model (tag 300)
// also carries its ties to the standard catalogue (families, attributes, values, links
// and selection entries).
#pragma once

#include "catx/res_bloc.h"

// One combination as handed to the caller: its matrix row, its id, the first W bytes of
// the row (W is at most 16) and its commercial reference inside the block.
struct CombiRecord {
    WORD row;
    WORD id;
    BYTE values[16];
    LPCSTR reference;
};

// One commercial reference: its text and designation inside the block, and its word.
struct RefRecord {
    LPCSTR reference;
    LPCSTR designation;
    DWORD word;
};

// The default of a characteristic that has none.
#define RESBLOC_NO_DEFAULT (-2000000000L)

class CResBlocMod : public CResBloc {
public:
    using CResBloc::CResBloc;

    BOOL IsValid() const;

    BOOL GetHeader(WORD& version, WORD& word4, WORD& word6, WORD& word8) const;
    int GetCaracts(CWordArray& ids, CWordArray& words4, CWordArray& words6, CWordArray& words8,
                   CWordArray& types, CWordArray& words14, CDWordArray& defaults, CDWordArray& flags,
                   CStringArray& names) const;
    int GetCaractsEx(CWordArray& ids, CWordArray& words4, CWordArray& words6, CWordArray& words8,
                     CWordArray& types, CWordArray& words14, CDWordArray& defaults, CDWordArray& flags,
                     CStringArray& names, CWordArray& words0) const;
    BOOL GetCaractComments(CWordArray& ids, CStringArray& comments) const;
    int GetCaractParams(CWordArray& ids, CWordArray& params1, CWordArray& params2, CWordArray& params3,
                        CWordArray& params4, CWordArray& params5) const;
    int GetCaractValues(WORD id, CWordArray& valueIds, CWordArray& flags, CStringArray& texts) const;
    int GetCaractValuesEx(WORD id, CWordArray& valueIds, CWordArray& flags, CStringArray& texts,
                          CStringArray& secondTexts) const;

    int GetListA(CWordArray& indexes, CWordArray& kinds, CStringArray& texts) const;
    int GetListB(CWordArray& indexes, CWordArray& kinds, CStringArray& texts) const;
    int GetListAParams(CWordArray& indexes, CWordArray& params1, CWordArray& params2, CWordArray& params3,
                       CWordArray& params4, CWordArray& params5) const;
    int GetListD(CStringArray& texts, CWordArray& params1, CWordArray& params2, CWordArray& params3,
                 CWordArray& params4, CWordArray& params5) const;
    int GetListE(CWordArray& words, CStringArray& texts) const;

    int GetAccessories(CString& letters, CStringArray& names, CWordArray& kinds, CWordArray& words6,
                       CWordArray& words10, CWordArray& words0) const;
    int GetAccList(CString& letters, CStringArray& names, CWordArray& words8) const;
    int GetAccParams(CString& letters, CWordArray& params1, CWordArray& params2, CWordArray& params3,
                     CWordArray& params4) const;
    BOOL GetAccInfo(char letter, DWORD& value16, DWORD& value20, DWORD& value24, WORD& word14, WORD& word8,
                    WORD& word12) const;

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
    BOOL FindRefValues(LPCSTR reference, BOOL firstOnly, CString& chapterCode, WORD& word18, CWordArray& ids,
                       CByteArray& values) const;

    BOOL HasHierarchy() const;
    void GetHierInfo(WORD& word, DWORD& value) const;
    BOOL GetModRefInfo(DWORD& value1, DWORD& value2, DWORD& value3) const;
    BOOL GetModName(CString& name) const;
    BOOL GetModCode(CString& code) const;
    BOOL GetStdText(CString& text) const;
    BOOL GetCombiMode(WORD& mode) const;
    void GetTitle(WORD& word, CString& text) const;
    BOOL GetText36(CString& text) const;
    BOOL GetText40(CString& text) const;

    // The standard-catalogue part of a complete model (tag 300); -1 for other blocks.
    int GetStdFamilies(CStringArray& catalogueCodes, CStringArray& names, CStringArray& familyCodes,
                       CStringArray& secondTexts) const;
    int GetStdFamilyAttrs(LPCSTR catalogue, LPCSTR family, CStringArray& attributeCodes, CStringArray& names,
                          CStringArray& secondTexts, CWordArray& types, CWordArray& resultKinds,
                          CStringArray& texts, CDWordArray& values) const;
    int GetStdFamilyValues(LPCSTR catalogue, LPCSTR family, LPCSTR attribute, CWordArray& valueIds,
                           CStringArray& texts) const;
    int GetStdFamilyRanges(LPCSTR catalogue, LPCSTR family, LPCSTR attribute, CDWordArray& lows,
                           CDWordArray& highs) const;
    int GetStdKeyValues(WORD key1, WORD key2, LPCSTR catalogue, LPCSTR attribute, CWordArray& valueIds,
                        CStringArray& texts) const;
    int GetStdKeyRanges(WORD key1, WORD key2, LPCSTR catalogue, LPCSTR attribute, CDWordArray& lows,
                        CDWordArray& highs) const;
    int GetStdTextValues(LPCSTR text, BOOL matching, LPCSTR catalogue, LPCSTR attribute, CWordArray& valueIds,
                         CStringArray& texts) const;
    int GetStdTextRanges(LPCSTR text, BOOL matching, LPCSTR catalogue, LPCSTR attribute, CDWordArray& lows,
                         CDWordArray& highs) const;
    int GetStdValueKeys(LPCSTR catalogue, LPCSTR attribute, WORD value, WORD key1, CWordArray& keys2) const;
    int GetStdRangeKeys(LPCSTR catalogue, LPCSTR attribute, long low, long high, WORD key1,
                        CWordArray& keys2) const;
    int TestStdTextValue(LPCSTR catalogue, LPCSTR attribute, WORD value, LPCSTR text, BOOL& found) const;
    int TestStdTextRange(LPCSTR catalogue, LPCSTR attribute, long low, long high, LPCSTR text,
                         BOOL& found) const;
};
