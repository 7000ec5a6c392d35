// Readers of the field list (tag 1000) and the search result (tag 1310); see
// catx/res_bloc_add.h.
#include "catx/res_bloc_add.h"

#include "block_view.h"
#include "foundation/byte_io.h"

#include <cstring>

using namespace catx;

namespace {

constexpr size_t typeHeader = 26, fieldSize = 26;

// Value class and stored size of a field type code.
void classOfType(WORD code, WORD& valueClass, WORD& size)
{
    valueClass = 0, size = 0;
    if (code <= 3) valueClass = 1, size = 2;
    else if (code >= 5 && code <= 8) valueClass = 2, size = 2;
    else if (code >= 10 && code <= 13) valueClass = 3, size = 4;
    else if (code >= 15 && code <= 18) valueClass = 4, size = 4;
    else if (code == 20) valueClass = 5, size = 4;
    else if (code == 21) valueClass = 6, size = 8;
    else if (code == 25) valueClass = 7, size = 6;
    else if (code >= 30 && code <= 45) valueClass = 9, size = WORD(2 * code - 58);
}

} // namespace

BOOL CResBlocAddType::IsValid() const
{
    BlockView v(GetBlock(), GetBlockSize());
    return v.holds(0, typeHeader) && v.u16(0) == RESBLOC_TAG_ADDTYPE && v.u16(2) == RESBLOC_VERSION;
}

int CResBlocAddType::getFields(WORD group, bool marked, CWordArray& ids, CStringArray& firstNames,
                               CStringArray& secondNames, CWordArray& classes, CWordArray& sizes,
                               CWordArray& typeCodes, CStringArray& thirdTexts, CWordArray& words22,
                               CWordArray& words20, CWordArray& words18) const
{
    clearOutputs(ids, firstNames, secondNames, classes, sizes, typeCodes, thirdTexts, words22, words20, words18);
    if (!IsValid()) return 0;
    BlockView v(GetBlock(), GetBlockSize());
    const size_t count = v.u16(16);
    if (!v.table(typeHeader, count, fieldSize)) return 0;
    const Pool pool = v.poolToEnd(v.u32(22));
    auto selected = [&](size_t i) {
        const size_t e = typeHeader + i * fieldSize;
        return v.u16(e + 14) == group && (v.u16(e + 24) != 0) == marked;
    };
    int n = 0;
    for (size_t i = 0; i < count; ++i) n += selected(i) ? 1 : 0;
    for (CWordArray* a : {&ids, &classes, &sizes, &typeCodes, &words22, &words20, &words18}) a->SetSize(n);
    for (CStringArray* a : {&firstNames, &secondNames, &thirdTexts}) a->SetSize(n);
    int k = 0;
    for (size_t i = 0; i < count && k < n; ++i) {
        if (!selected(i)) continue;
        const size_t e = typeHeader + i * fieldSize;
        secondNames[k] = v.text(pool, v.u32(e));
        firstNames[k] = v.text(pool, v.u32(e + 4));
        thirdTexts[k] = v.text(pool, v.u32(e + 8));
        ids[k] = v.u16(e + 12);
        typeCodes[k] = v.u16(e + 16);
        WORD valueClass, size;
        classOfType(typeCodes[k], valueClass, size);
        classes[k] = valueClass, sizes[k] = size;
        words18[k] = v.u16(e + 18), words20[k] = v.u16(e + 20), words22[k] = v.u16(e + 22);
        ++k;
    }
    if (!v.ok()) {
        clearOutputs(ids, firstNames, secondNames, classes, sizes, typeCodes, thirdTexts, words22, words20, words18);
        return 0;
    }
    return n;
}

#define FIELD_READER(name, group, marked)                                                                        \
    int CResBlocAddType::name(CWordArray& ids, CStringArray& firstNames, CStringArray& secondNames,                \
                              CWordArray& classes, CWordArray& sizes, CWordArray& typeCodes,                       \
                              CStringArray& thirdTexts, CWordArray& words22, CWordArray& words20,                  \
                              CWordArray& words18) const                                                           \
    {                                                                                                               \
        return getFields(group, marked, ids, firstNames, secondNames, classes, sizes, typeCodes, thirdTexts,       \
                         words22, words20, words18);                                                               \
    }
FIELD_READER(GetFields0, 0, true)
FIELD_READER(GetFields1, 1, true)
FIELD_READER(GetFields2, 2, true)
FIELD_READER(GetOtherFields0, 0, false)
FIELD_READER(GetOtherFields1, 1, false)
FIELD_READER(GetOtherFields2, 2, false)
#undef FIELD_READER

namespace {

constexpr size_t resultHeader = 52, resultSize = 10;

// Whether the stored value (of the block's class) equals the caller's value.
bool sameValue(WORD valueClass, const BYTE* stored, const void* value)
{
    switch (valueClass) {
    case 1: case 2: return foundation::loadU16(stored) == *static_cast<const WORD*>(value);
    case 3: case 4: return foundation::loadU32(stored) == *static_cast<const DWORD*>(value);
    case 5: {
        float a, b;
        const DWORD bits = foundation::loadU32(stored);
        std::memcpy(&a, &bits, 4), std::memcpy(&b, value, 4);
        return a == b;
    }
    case 6: {
        double a, b;
        std::memcpy(&a, stored, 8), std::memcpy(&b, value, 8);
        return a == b;
    }
    case 7: {
        const WORD* date = static_cast<const WORD*>(value);
        return foundation::loadU32(stored) == FindCritPackDate(date[0], date[1], date[2]);
    }
    case 8: return foundation::loadU16(stored) == (*static_cast<const BOOL*>(value) ? 1 : 0);
    case 9: {
        const size_t length = strnlen(reinterpret_cast<const char*>(stored), 32);
        return std::strlen(static_cast<const char*>(value)) == length && std::memcmp(stored, value, length) == 0;
    }
    default: return false;
    }
}

} // namespace

BOOL CResBlocAddRef::IsValid() const
{
    BlockView v(GetBlock(), GetBlockSize());
    return v.holds(0, resultHeader) && v.u16(0) == RESBLOC_TAG_ADDREF && v.u16(2) == RESBLOC_VERSION;
}

// Each result names the searched value that found it; a result naming a value the block
// does not have, or more results for a value than its count, refuse the block.
int CResBlocAddRef::FindRefs(CStringArray& partNumbers, const void* value, WORD qualifier, WORD valueClass) const
{
    clearOutputs(partNumbers);
    if (!value || qualifier > 8 || !IsValid()) return 0;
    BlockView v(GetBlock(), GetBlockSize());
    if (v.u16(20) != valueClass) return 0;
    const WORD size = FindCritClassSize(valueClass);
    const size_t values = v.u16(24), results = v.u16(26);
    const size_t qualifiersAt = v.u32(32), valuesAt = v.u32(36), countsAt = v.u32(40), resultsAt = v.u32(44);
    if (!size || !v.table(qualifiersAt, values, 2) || !v.table(valuesAt, values, size) ||
        !v.table(countsAt, values, 2) || !v.table(resultsAt, results, resultSize))
        return 0;
    const Pool pool = v.poolToEnd(v.u32(48));
    size_t found = values;
    for (size_t i = 0; i < values && found == values; ++i)
        if (v.u16(qualifiersAt + 2 * i) == qualifier && sameValue(valueClass, v.bytes(valuesAt + i * size, size), value))
            found = i;
    if (found == values || !v.ok()) return 0;
    const bool allMatches = v.u16(22) != 0;
    const int expected = v.u16(countsAt + 2 * found);
    partNumbers.SetSize(expected);
    int n = 0;
    for (size_t r = 0; r < results; ++r) {
        const size_t e = resultsAt + r * resultSize;
        const size_t index = v.u16(e + 8);
        if (index >= values || (index == found && n >= expected)) return clearOutputs(partNumbers), 0;
        if (index != found) continue;
        partNumbers[n++] = v.text(pool, v.u32(e + 4));
        if (!allMatches) break;
    }
    if (!v.ok()) return clearOutputs(partNumbers), 0;
    partNumbers.SetSize(n);
    return n;
}
