// Fuzz target: the product-structure reader on any text, and the writer on what it read.
#include "catx/product_struct_xml.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CProductStructXml xml;
    if (xml.Read(text.c_str()) == 1) {
        CString again;
        xml.Write(again);
    }
    return 0;
}
