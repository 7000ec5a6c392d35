// The keyword tables of the product-structure document and the conversions of record
// fields to attribute texts and back.
#pragma once

#include <afx.h>

#include <cstddef>

namespace catx {

struct Keyword {
    WORD code;
    const char* word;
};

struct KeywordTable {
    const Keyword* entries;
    size_t count;
    // The keyword of a code, NULL when it has none.
    const char* wordOf(WORD code) const;
    // The code of a keyword; false when the text is none of the table's.
    bool codeOf(const CString& word, WORD& code) const;
};

extern const KeywordTable kQtyVisibility, kVarCalcType, kQuantityType, kQuantityDependency, kViewLevel, kDboxVis,
    kProductModelType, kCaractChoice, kValType, kLimitIndex, kAccChoice, kPartModelType;

// The choice code whose value index names the low or the high byte.
constexpr WORD kChoiceLimits = 1336;

// The text of a fixed field: up to its first NUL, at most `width` bytes.
CString fieldText(const char* field, size_t width);
// Stores a text in a fixed field, cut to width - 1 bytes and ended by a NUL (or, with
// `fillWhole`, cut to the whole width, a NUL only when there is room).
void setField(char* field, size_t width, const CString& text, bool fillWhole = false);
// Optional blanks, an optional sign and decimal digits up to the first other character,
// held in 32 bits; 0 for a text without digits.
LONG numberOf(const CString& text);
CString decimal(long long value);

} // namespace catx
