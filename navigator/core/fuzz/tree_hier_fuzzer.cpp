// The hierarchy state file lies in the project folder: any bytes must load, or be refused,
// without a crash, a hang or a leak, and a tree that loads must store again.
#include "cnavi/tree_hier.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzzFile("L1F.TMP", data, size);
    CTreeHier root;
    LONG selection = 0;
    if (cnavi::LoadHierarchyState(path.c_str(), root, selection))
        cnavi::SaveHierarchyState(fuzzFile("L20.TMP", nullptr, 0).c_str(), root, selection);
    return 0;
}
