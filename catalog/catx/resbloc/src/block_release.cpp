// Result blocks go back to the catalogue database layer that allocated them: it alone
// knows its heap.
#include "block_release.h"

#include "blobex/blobex.h"

namespace catx {

void releaseResultBlock(void* block) { BLBX_MemDelResPtr(block); }

} // namespace catx
