// A post-it index is a file in a folder users share: any bytes are read as an index or
// refused whole, and what is read writes back to the same bytes' meaning.
#include "cnavi/post_it_index.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cnavi::CPostItIndex index;
    if (!index.Parse(data, size)) {
        if (index.GetCount() != 0) std::abort();
        return 0;
    }
    const std::string bytes = index.Serialize();
    cnavi::CPostItIndex again;
    if (!again.Parse(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size()) || again.GetCount() != index.GetCount())
        std::abort();
    return 0;
}
