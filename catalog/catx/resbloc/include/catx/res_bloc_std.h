// The standard catalogue's blocks: family list (tag 2000 from the family query), attribute
// list (tag 2100 from the attribute query), family information (2001) and attribute
// information (2101). Tags 2000 and 2100 also name other layouts: the query that produced
// a block decides which holder class reads it.
#pragma once

#include "catx/res_bloc.h"

class CResBlocStdFam : public CResBloc {
public:
    using CResBloc::CResBloc;

    BOOL IsValid() const;
    int GetFamilies(CStringArray& codes, CStringArray& names, CStringArray& texts) const;
};

class CResBlocStdAttr : public CResBloc {
public:
    using CResBloc::CResBloc;

    BOOL IsValid() const;
    int GetAttrs(CStringArray& codes, CStringArray& names, CStringArray& texts) const;
};

class CResBlocStdFamInfo : public CResBloc {
public:
    using CResBloc::CResBloc;

    BOOL IsValid() const;
    BOOL GetFamily(CString& name, CString& text) const;
    int GetAttrs(CStringArray& codes, CWordArray& kinds, CWordArray& words, CWordArray& types,
                 CStringArray& names, CStringArray& texts, CStringArray& thirdTexts) const;
    int GetAttrValues(LPCSTR attributeCode, CWordArray& valueIds, CStringArray& texts) const;
    int GetAttrNumValues(LPCSTR attributeCode, CDWordArray& values) const;
    int GetAttrLinks(LPCSTR attributeCode, CString& linkedCode, WORD& linkedType, CWordArray& valueIds,
                     CDWordArray& lows, CDWordArray& highs) const;
    int GetLinkedAttrs(LPCSTR attributeCode, CStringArray& codes) const;
    int GetSubFamilies(CStringArray& codes, CStringArray& names, CStringArray& texts) const;
    int GetSubFamilyAttrs(LPCSTR subFamilyCode, CStringArray& attributeCodes, CWordArray& kinds) const;
    int GetSubFamilyValues(LPCSTR subFamilyCode, LPCSTR attributeCode, WORD& type, CWordArray& valueIds,
                           CDWordArray& lows, CDWordArray& highs) const;
};

class CResBlocStdAttrInfo : public CResBloc {
public:
    using CResBloc::CResBloc;

    BOOL IsValid() const;
    // The number of attribute entries; the outputs hold the last one.
    int GetInfo(WORD& type, CString& name, CString& text, CString& thirdText) const;
    int GetValues(CWordArray& valueIds, CStringArray& texts) const;
    int GetNumValues(CDWordArray& values) const;
};
