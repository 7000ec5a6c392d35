// Any bytes as a format file over the standard format of an open catalogue.
#include "scratch_catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CAddCatalogue* catalogue = nullptr;
    const std::string folder = xtrascratch::scratchFolder();
    if (catalogue == nullptr) {
        catalogue = new CAddCatalogue;
        if (!xtrascratch::createCatalogue(folder + "/db") || !xtrascratch::open(*catalogue, folder + "/db")) __builtin_trap();
    }
    const std::string path = folder + "/format.fma";
    xtrascratch::writeFile(path, data, size);
    if (!catalogue->BuildStandardFormat()) __builtin_trap();
    const int fields = int(catalogue->GetFormatFields().GetSize());
    catalogue->ReadFormatFile(path.c_str());
    if (catalogue->GetFormatFields().GetSize() != fields || catalogue->GetLayoutKind() > 2) __builtin_trap();
    return 0;
}
