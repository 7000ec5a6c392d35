// Reads any bytes as a whole project file of an AS-i document: the framework's part, the
// hardware and consumption parts, the group map, then the store rebuilt (the catalogue
// answers nothing: every stored product is kept). Damage must end in the archive's
// exception with nothing left behind; what loads is saved again.
#include <cstdint>

#include "network/asi_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    static CWinApp app("AsiDocumentFuzzer");
    CAsiDoc doc;
    CMemFile file(const_cast<BYTE*>(data), UINT(size));
    try {
        CArchive ar(&file, CArchive::load, 512);
        doc.Serialize(ar);
        ar.Close();
    } catch (CException* error) {
        error->Delete();
        return 0;
    }
    CMemFile out;
    try {
        CArchive ar(&out, CArchive::store);
        doc.Serialize(ar);
        ar.Close();
    } catch (CException* error) {
        error->Delete();
    }
    return 0;
}
