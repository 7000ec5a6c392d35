// The request list's file and its text import are read from files the user hands over: any
// bytes must load without a crash or a hang, both as a request-list file and as text.
#include "cnavi/request_list.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzzFile("REQUESTS.LST", data, size);
    CRequestList list;
    list.Load(path.c_str());
    list.ImportText(path.c_str());
    list.Save(fuzzFile("AGAIN.LST", nullptr, 0).c_str());
    return 0;
}
