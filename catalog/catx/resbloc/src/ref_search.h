// The reference searches (tags 710 and 3060) answer the references around a searched
// text: at most one exact match, the references before it and those after it. Callers
// address them with one signed index: 0 the exact match, i >= 1 the i-th after, i <= -1
// the (-i)-th before.
#pragma once

#include "block_view.h"

namespace catx {

struct SearchLayout {
    size_t headerSize;
    size_t beforeCountAt, afterCountAt;
    size_t exactAt, beforeAt, afterAt;
    size_t entrySize;
};

// The search block with its tag, version and header, and its two tables inside it.
bool openSearch(BlockView& v, const SearchLayout& layout, WORD tag);
// Offset of the entry at the signed index; 0 when there is none.
size_t searchEntry(BlockView& v, const SearchLayout& layout, int index);

} // namespace catx
