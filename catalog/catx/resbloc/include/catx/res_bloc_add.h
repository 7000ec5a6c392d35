// Article-base searches by typed field values: the field list (tag 1000), the search
// criteria block that CATX builds (tag 1300) and the search result (tag 1310).
//
// Values travel by value class: 1 and 2 a 16-bit integer, 3 and 4 a 32-bit integer, 5 a
// 32-bit float, 6 a 64-bit float, 7 a date, 8 a boolean (16-bit 1/0), 9 a text in a
// 32-byte slot. A date is given as three 16-bit numbers (year, month, day) and stored
// as the article base stores its dates: day in the low byte and month in the high byte
// of the low word, the year in the high word, so that the article base compares it with
// its own values as one unsigned 32-bit number.
#pragma once

#include "catx/res_bloc.h"

#include <vector>

// Bytes of one value of each class in the criteria and result blocks (0 for no class).
WORD FindCritClassSize(WORD valueClass);
// A date of the three numbers as the criteria and result blocks hold it.
DWORD FindCritPackDate(WORD year, WORD month, WORD day);

class CFindCritBloc {
public:
    CFindCritBloc();
    ~CFindCritBloc();
    CFindCritBloc(const CFindCritBloc&) = delete;
    CFindCritBloc& operator=(const CFindCritBloc&) = delete;

    BOOL Init(WORD capacity, WORD word4, WORD valueClass, WORD word8);
    // `value` points at the value of the class: a WORD, a DWORD (or the bits of a float),
    // 8 bytes, three WORDs (year, month, day), a 32-bit BOOL, or the text itself.
    BOOL AddValue(const void* value, WORD qualifier);
    // The criteria block, which the builder keeps until Free (NULL before Init).
    const BYTE* Build();
    void Free();

private:
    int m_nState;
    WORD m_wCapacity, m_wCount, m_wWord4, m_wClass, m_wWord8;
    DWORD m_dwAreaSize;
    std::vector<BYTE> m_qualifiers, m_values, m_block;
};

class CResBlocAddType : public CResBloc {
public:
    using CResBloc::CResBloc;

    BOOL IsValid() const;
    // Fields of group 0, 1 or 2 with a non-zero marker (GetFields) or marker 0 (GetOtherFields).
    int GetFields0(CWordArray& ids, CStringArray& firstNames, CStringArray& secondNames, CWordArray& classes,
                   CWordArray& sizes, CWordArray& typeCodes, CStringArray& thirdTexts, CWordArray& words22,
                   CWordArray& words20, CWordArray& words18) const;
    int GetFields1(CWordArray& ids, CStringArray& firstNames, CStringArray& secondNames, CWordArray& classes,
                   CWordArray& sizes, CWordArray& typeCodes, CStringArray& thirdTexts, CWordArray& words22,
                   CWordArray& words20, CWordArray& words18) const;
    int GetFields2(CWordArray& ids, CStringArray& firstNames, CStringArray& secondNames, CWordArray& classes,
                   CWordArray& sizes, CWordArray& typeCodes, CStringArray& thirdTexts, CWordArray& words22,
                   CWordArray& words20, CWordArray& words18) const;
    int GetOtherFields0(CWordArray& ids, CStringArray& firstNames, CStringArray& secondNames, CWordArray& classes,
                        CWordArray& sizes, CWordArray& typeCodes, CStringArray& thirdTexts, CWordArray& words22,
                        CWordArray& words20, CWordArray& words18) const;
    int GetOtherFields1(CWordArray& ids, CStringArray& firstNames, CStringArray& secondNames, CWordArray& classes,
                        CWordArray& sizes, CWordArray& typeCodes, CStringArray& thirdTexts, CWordArray& words22,
                        CWordArray& words20, CWordArray& words18) const;
    int GetOtherFields2(CWordArray& ids, CStringArray& firstNames, CStringArray& secondNames, CWordArray& classes,
                        CWordArray& sizes, CWordArray& typeCodes, CStringArray& thirdTexts, CWordArray& words22,
                        CWordArray& words20, CWordArray& words18) const;

private:
    int getFields(WORD group, bool marked, CWordArray& ids, CStringArray& firstNames, CStringArray& secondNames,
                  CWordArray& classes, CWordArray& sizes, CWordArray& typeCodes, CStringArray& thirdTexts,
                  CWordArray& words22, CWordArray& words20, CWordArray& words18) const;
};

class CResBlocAddRef : public CResBloc {
public:
    using CResBloc::CResBloc;

    BOOL IsValid() const;
    // The part numbers found for the searched value (given as to AddValue) and qualifier.
    // `valueClass` is the class of the caller's value: a block of another class is refused,
    // so that a block from outside never decides how many bytes of the value are read.
    int FindRefs(CStringArray& partNumbers, const void* value, WORD qualifier, WORD valueClass) const;
};
