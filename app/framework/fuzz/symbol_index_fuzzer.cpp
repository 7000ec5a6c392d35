// Reads any bytes as a symbol index file: a wrong signature or version, texts and map
// counts running past the end must be refused, never read past.
#include <cstdint>

#include "framework/network_objects.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CWinApp application("Busplan");   // the index is read only by a running program
    if (size > 1 << 20) return 0;
    CMemFile file(const_cast<BYTE*>(data), UINT(size));
    CMapStringToString info, symbols, files;
    try {
        CArchive ar(&file, CArchive::load, 4096);
        CBasicData::SerialiserIndex(ar, &info, &symbols, &files);
        ar.Close();
    } catch (CException* error) {
        error->Delete();
    }
    return 0;
}
