// "symbol.bin" lies in the project's temporary folder: any bytes must load or be refused
// without a crash, a hang or a leak, and an index that loads must store again.
#include "cnavi/data_symbol.h"
#include "fuzz_file.h"

#include "../src/archive_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzzFile("symbol.bin", data, size);
    CDataSymbol index;
    if (!cnavi::LoadArchiveFile(path.c_str(), [&](CArchive& ar) { index.Serialize(ar); })) return 0;
    index.FindSymbol("");
    cnavi::StoreArchiveFile(fuzzFile("symbol2.bin", nullptr, 0).c_str(), [&](CArchive& ar) { index.Serialize(ar); });
    return 0;
}
