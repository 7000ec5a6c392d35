// Shared pieces of the standard catalogue's blocks (see std_tables.h).
#include "std_tables.h"

namespace catx {

namespace {
constexpr size_t valueSize = 12;
}

bool openStd(BlockView& v, WORD tag, size_t headerSize)
{
    if (!v.holds(0, headerSize) || v.u16(0) != tag || v.u16(2) != 100) return v.fail();
    return true;
}

WORD mappedStdType(WORD type)
{
    switch (type) {
    case 0: case 1: case 2: case 10: case 11: case 12: case 13: case 20: case 21: case 22: case 23: return type;
    default: return 65535;
    }
}

int attributeTextValues(BlockView& v, const Pool& pool, size_t table, size_t count, WORD attribute,
                        CWordArray& valueIds, CStringArray& texts)
{
    if (!v.table(table, count, valueSize)) return 0;
    for (size_t i = 0; i < count; ++i) {
        const size_t e = table + i * valueSize;
        if (v.u16(e) != attribute) continue;
        valueIds.Add(v.u16(e + 2));
        texts.Add(v.text(pool, v.u32(e + 4)));
    }
    if (!v.ok()) return clearOutputs(valueIds, texts), 0;
    return valueIds.GetSize();
}

int attributeNumValues(BlockView& v, size_t table, size_t count, WORD attribute, CDWordArray& values)
{
    if (!v.table(table, count, valueSize)) return 0;
    for (size_t i = 0; i < count; ++i) {
        const size_t e = table + i * valueSize;
        if (v.u16(e) == attribute) values.Add(v.u32(e + 4));
    }
    if (!v.ok()) return clearOutputs(values), 0;
    return values.GetSize();
}

} // namespace catx
