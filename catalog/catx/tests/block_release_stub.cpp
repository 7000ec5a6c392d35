// The tests stand in for the catalogue database layer: blocks that a holder owns were
// allocated with malloc here, and come back through the layer's release function, which
// counts them.
#include "test_support.h"

#include <cstdlib>

namespace catx_test {
int releasedBlocks = 0;
}

extern "C" __attribute__((visibility("default"))) void BLBX_MemDelResPtr(void* block)
{
    ++catx_test::releasedBlocks;
    std::free(block);
}
