// Signed addressing of the reference searches (see ref_search.h).
#include "ref_search.h"

namespace catx {

bool openSearch(BlockView& v, const SearchLayout& l, WORD tag)
{
    if (!v.holds(0, l.headerSize) || v.u16(0) != tag || v.u16(2) != 100) return v.fail();
    v.table(v.u32(l.beforeAt), v.u16(l.beforeCountAt), l.entrySize);
    v.table(v.u32(l.afterAt), v.u16(l.afterCountAt), l.entrySize);
    const uint32_t exact = v.u32(l.exactAt);
    if (exact) v.table(exact, 1, l.entrySize);
    return v.ok();
}

size_t searchEntry(BlockView& v, const SearchLayout& l, int index)
{
    if (index == 0) return v.u32(l.exactAt);
    const bool after = index > 0;
    const size_t i = after ? size_t(index) - 1 : size_t(-(long(index) + 1));
    if (i >= v.u16(after ? l.afterCountAt : l.beforeCountAt)) return 0;
    return v.u32(after ? l.afterAt : l.beforeAt) + i * l.entrySize;
}

} // namespace catx
