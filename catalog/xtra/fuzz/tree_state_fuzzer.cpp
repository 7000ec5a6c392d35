// Any bytes as a tree state file: the load answers 0 or -510 and holds only whole entries,
// directly and through the export (which saves the list again as it holds it).
#include "scratch_catalogue.h"
#include "xtra/xtra_app.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr LONG key = 4242;
    const std::string folder = xtrascratch::scratchFolder();
    const std::string path = folder + "/state.bin";
    xtrascratch::writeFile(path, data, size);
    CAddCatalogue catalogue;
    const short status = catalogue.LoadTree(path.c_str());
    if (status != 0 && status != xtra::treeFileFailed) __builtin_trap();
    if (status == 0 && size_t(catalogue.GetHierList().GetSize()) * 16 + 8 > size) __builtin_trap();

    static bool opened = xtrascratch::createCatalogue(folder + "/db") && xtrascratch::openThroughExport(key, folder + "/db");
    if (!opened) __builtin_trap();
    const short loaded = XTRA_LoadTree(key, XTRA_TREE_HIER, path.c_str());
    if (loaded != status) __builtin_trap();
    if (loaded == 0) {
        const INT_PTR held = xtraApp()->FindCatalogue(key)->GetHierList().GetSize();
        if (XTRA_SaveTree(key, XTRA_TREE_HIER, nullptr) != 0) __builtin_trap();
        if (XTRA_LoadTree(key, XTRA_TREE_HIER, nullptr) != 0 || xtraApp()->FindCatalogue(key)->GetHierList().GetSize() != held)
            __builtin_trap();
    }
    return 0;
}
