// Nomenclature texts come from catalogues: any text must be read into rows in one pass that
// consumes it (a text without its final comma once never ended), and any file name must
// give its key.
#include "cnavi/nomenclature.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const CString text(bytes.c_str());
    size_t characters = 0;
    for (const cnavi::NomenclatureRow& row : cnavi::ParseNomenclature(text))
        characters += size_t(row.name.GetLength() + row.reference.GetLength());
    if (characters > size_t(text.GetLength())) __builtin_trap();
    cnavi::NomenclatureKey(text);
    return 0;
}
