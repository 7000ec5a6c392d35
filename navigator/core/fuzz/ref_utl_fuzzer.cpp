// The user reference file is written by the user's own tools: any bytes must load without
// a crash or a hang.
#include "cnavi/ref_utl.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzzFile("REFUTL.TXT", data, size);
    CRefUtl table;
    table.Load(path.c_str());
    CString found;
    table.Lookup("", found);
    return 0;
}
