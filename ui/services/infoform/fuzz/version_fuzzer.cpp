// Any block as version information handed to the reader's parse: texts, nothing else.
// The block lies at the start of a room as large as any length its header can claim, as
// the version functions hand it over.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "infoform/info_version.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static std::vector<BYTE> block(0x20000);
    std::memset(block.data(), 0, block.size());
    std::memcpy(block.data(), data, size < block.size() ? size : block.size());
    CInfoVersion info("");
    info.Analyse(block.data());
    CString text;
    info.GetLangue(text);
    if (text.GetLength() > 255) std::abort();
    for (int i = 0; i < 9; ++i) info.GetValeur(i, text);
    return 0;
}
