// One field of an exchange format: where a value of a line stands in an exchange file and
// how it is converted. The catalogue's field list holds the filter field first, then the
// fields of the standard format in order.
#pragma once

#include <afx.h>

namespace xtra {
// Kinds.
constexpr WORD fieldDirectory = 0;
constexpr WORD fieldFabr = 1;
constexpr WORD fieldGroup = 2;
constexpr WORD fieldReference = 3;
constexpr WORD fieldFilter = 10;
// Classes.
constexpr WORD classData = 11;
constexpr WORD classStandard = 13;
// Conversions.
constexpr WORD convertNone = 0;
constexpr WORD convertMoney = 1;
constexpr WORD convertTime = 2;
constexpr WORD convertFilter = 10;
// What a field carries: the name, code or prefix of a node, one of the part number's
// values, a data value of the article catalogue, or the filter.
constexpr WORD itemName = 0;
constexpr WORD itemCode = 1;
constexpr WORD itemPrefix = 2;
constexpr WORD itemReference = 3;
constexpr WORD itemDescription = 4;
constexpr WORD itemMinimum = 5;
constexpr WORD itemMaximum = 6;
constexpr WORD itemIncrement = 7;
constexpr WORD itemBatch = 8;
constexpr WORD itemUnit = 9;
constexpr WORD itemData = 10;
constexpr WORD itemFilter = 11;
// Layout kinds.
constexpr WORD layoutDelimited = 0;
constexpr WORD layoutFixedWidth = 1;
constexpr WORD layoutFixedRecords = 2;
} // namespace xtra

class BUSPLAN_EXPORT CFormatField : public CObject {
public:
    CFormatField() = default;
    CFormatField(WORD level, WORD kind, WORD fieldClass, const char* name, WORD maxLength)
        : m_nLevel(level), m_nKind(kind), m_nClass(fieldClass), m_strName(name), m_nMaxLength(maxLength)
    {
    }
    ~CFormatField() override = default;

    WORD m_nLevel = 0;
    WORD m_nKind = 0;
    WORD m_nClass = xtra::classStandard;
    CString m_strName;
    WORD m_nPosition = 0;
    WORD m_nFileLength = 0;
    WORD m_nConversion = xtra::convertNone;
    WORD m_nSubFormat = 0;
    WORD m_nMaxLength = 0;
    CString m_strFilter;
    CString m_strValue;
    // What the field carries (xtra::item...), and a data field's data type in the article
    // catalogue (its data id; 0 for the others).
    WORD m_nItem = xtra::itemName;
    WORD m_nDataId = 0;
};
