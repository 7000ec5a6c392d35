// The navigator result file comes from the calling program, which also writes entries of its
// own: any bytes must load without a crash or a hang, and what loaded must save again.
#include "cnavi/list_result.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzzFile("RESULT.RES", data, size);
    CListResult list;
    if (list.LoadResFile(path.c_str()) == 1) list.SaveResFile(fuzzFile("AGAIN.RES", nullptr, 0).c_str());
    return 0;
}
