// Reads any bytes as a model-name file: entries of length 0, running past the end or
// without their terminating zero must be refused, never read past.
#include <cstdint>

#include "framework/names_registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    CMemFile file(const_cast<BYTE*>(data), UINT(size));
    CInfoModele table;
    try {
        CArchive ar(&file, CArchive::load, 4096);
        table.Serialize(ar);
        ar.Close();
    } catch (CException* error) {
        error->Delete();
    }
    return 0;
}
