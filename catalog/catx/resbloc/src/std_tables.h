// What the standard catalogue's blocks share: their opening, the mapping of attribute
// types, and the value table (attribute index, value id, then a text offset for a
// text-valued attribute or the 32-bit value of a numeric one).
#pragma once

#include "block_view.h"

namespace catx {

bool openStd(BlockView& v, WORD tag, size_t headerSize);
// 0, 1, 2, 10-13 and 20-23 as they are; any other type 65535.
WORD mappedStdType(WORD type);
// The values of one attribute in table order; 0 for a table that does not hold together.
int attributeTextValues(BlockView& v, const Pool& pool, size_t table, size_t count, WORD attribute,
                        CWordArray& valueIds, CStringArray& texts);
int attributeNumValues(BlockView& v, size_t table, size_t count, WORD attribute, CDWordArray& values);

} // namespace catx
