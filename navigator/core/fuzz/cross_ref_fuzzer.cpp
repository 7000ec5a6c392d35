// "crossref.bin" and the cross-reference text files lie in a folder the user fills: any bytes
// must load or be refused without a crash, a hang or a leak, and the table searched. The
// first byte chooses: even, the bytes are "crossref.bin"; odd, a text file.
#include "cnavi/cross_ref.h"
#include "fuzz_file.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const std::string path = fuzzFile("crossref.in", data + 1, size - 1);
    CCrossRef table;
    if (data[0] % 2 == 0) {
        if (!cnavi::LoadCrossRef(path.c_str(), table)) return 0;
        cnavi::SaveCrossRef(fuzzFile("crossref.bin", nullptr, 0).c_str(), table);
    } else {
        CStringArray paths;
        paths.Add(path.c_str());
        table.LoadFiles(paths);
    }
    // The searched text: a few bytes of the input.
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1 < 4 ? size - 1 : 4);
    CStringArray found;
    table.FindByPrefix(text.c_str(), found);
    CString line, first, second;
    table.Lookup(text.c_str(), line);
    table.GetHeader(first, second);
    return 0;
}
