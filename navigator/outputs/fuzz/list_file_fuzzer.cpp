// Saved list files come from users: any file gives a version, -2 or -1.
#include "cnavi/nav_utils.h"
#include "fuzz_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzzFile("list.lst", data, size);
    const long version = cnavi::ReadListFileVersion(path.c_str());
    if (version < -2 || version > 65535) std::abort();
    return 0;
}
