// The one place where a reader gives a result block back to the catalogue database
// layer, which allocated it in its own heap.
#pragma once

namespace catx {

void releaseResultBlock(void* block);

} // namespace catx
