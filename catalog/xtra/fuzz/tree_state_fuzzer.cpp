// Any bytes as a tree state file: the load answers 0 or -510 and holds only whole entries.
#include "scratch_catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = xtrascratch::scratchFolder() + "/state.bin";
    xtrascratch::writeFile(path, data, size);
    CAddCatalogue catalogue;
    const short status = catalogue.LoadTree(path.c_str());
    if (status != 0 && status != xtra::treeFileFailed) __builtin_trap();
    if (status == 0 && size_t(catalogue.GetHierList().GetSize()) * 16 + 8 > size) __builtin_trap();
    return 0;
}
