// The catalogue list (tag 2000, from BLBX_GetCat): the connected manufacturer, additional
// and standard catalogues, the chapters, article bases and symbol bases, with their names,
// folders, visibility and date numbers. Dates are handed out last number first.
#pragma once

#include "catx/res_bloc.h"

// Query kinds of the base lists: bases attached to a catalogue, to a chapter, or general.
#define RESBLOC_BASE_OF_CATALOGUE 1
#define RESBLOC_BASE_OF_CHAPTER 2
#define RESBLOC_BASE_GENERAL 3

class CResBlocCat : public CResBloc {
public:
    using CResBloc::CResBloc;

    BOOL IsValid() const;

    int GetCatList(CStringArray& codes, CStringArray& names) const;
    BOOL GetCatInfo(LPCSTR code, CString& name, CString& path, BOOL& visible, WORD& date3, WORD& date2,
                    WORD& date1, BOOL& hasAddOn, BOOL& flag) const;
    BOOL GetCatAddOn(LPCSTR code, CString& addOnPath, CString& addOnName) const;
    BOOL SetCatVis(LPCSTR code, BOOL visible);

    int GetAddList(CStringArray& codes, CStringArray& names) const;
    BOOL GetAddInfo(LPCSTR code, CString& name, CString& path, BOOL& visible, WORD& date3, WORD& date2,
                    WORD& date1) const;
    BOOL SetAddVis(LPCSTR code, BOOL visible);

    int GetStdList(CStringArray& codes, CStringArray& names) const;
    BOOL GetStdInfo(LPCSTR code, CString& name, CString& path, WORD& date3, WORD& date2, WORD& date1) const;

    // Appends the owning catalogue of every chapter with that code.
    void GetChapCodes(LPCSTR chapterCode, CStringArray& catalogueCodes) const;
    int GetChapList(LPCSTR catalogueCode, CStringArray& chapterCodes, CStringArray& names) const;
    BOOL GetChapInfo(LPCSTR catalogueCode, LPCSTR chapterCode, CString& name, CString& path, BOOL& visible,
                     WORD& date3, WORD& date2, WORD& date1, BOOL& flag) const;
    BOOL SetChapVis(LPCSTR catalogueCode, LPCSTR chapterCode, BOOL visible);

    int GetArtList(CStringArray& baseCodes, CStringArray& names, LPCSTR catalogueCode, int kind,
                   LPCSTR chapterCode) const;
    BOOL GetArtInfo(CString& name, CString& path, BOOL& visible, WORD& date3, WORD& date2, WORD& date1,
                    LPCSTR baseCode, LPCSTR catalogueCode, int kind, LPCSTR chapterCode) const;
    BOOL SetArtVis(LPCSTR baseCode, LPCSTR catalogueCode, int kind, LPCSTR chapterCode, BOOL visible);

    int GetSymbList(CStringArray& baseCodes, CStringArray& names, LPCSTR catalogueCode, int kind,
                    LPCSTR chapterCode) const;
    BOOL GetSymbInfo(CString& name, CString& path, BOOL& visible, WORD& date3, WORD& date2, WORD& date1,
                     LPCSTR baseCode, LPCSTR catalogueCode, int kind, LPCSTR chapterCode) const;
    BOOL SetSymbVis(LPCSTR baseCode, LPCSTR catalogueCode, int kind, LPCSTR chapterCode, BOOL visible);

    // One kind per list that holds the code: 1 catalogue, 3 additional, 4 standard,
    // 2 chapter, 5 article base, 6 symbol base.
    int FindKinds(LPCSTR code, CWordArray& kinds) const;

private:
    int getBaseList(int list, CStringArray& baseCodes, CStringArray& names, LPCSTR catalogueCode, int kind,
                    LPCSTR chapterCode) const;
    BOOL getBaseInfo(int list, CString& name, CString& path, BOOL& visible, WORD& date3, WORD& date2,
                     WORD& date1, LPCSTR baseCode, LPCSTR catalogueCode, int kind, LPCSTR chapterCode) const;
    BOOL setBaseVis(int list, LPCSTR baseCode, LPCSTR catalogueCode, int kind, LPCSTR chapterCode,
                    BOOL visible);
    BOOL setVisibility(int list, long entry, size_t field, BOOL visible);
};
