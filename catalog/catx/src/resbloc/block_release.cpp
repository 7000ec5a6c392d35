// Result blocks go back to the catalogue database layer that allocated them: it alone
// knows its heap. Until that layer is linked into this library, its release function is
// looked up when the library loads (a weak reference), and a block that cannot be given
// back is left alone rather than freed in the wrong heap.
#include "block_release.h"

extern "C" __attribute__((weak)) void BLBX_MemDelResPtr(void* block);

namespace catx {

void releaseResultBlock(void* block)
{
    if (BLBX_MemDelResPtr) BLBX_MemDelResPtr(block);
}

} // namespace catx
