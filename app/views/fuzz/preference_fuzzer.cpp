// Reads any bytes as the options' Preference file into both pages, as the sheet loads it.
// Damage must end with what was read before it, never in a crash, an overrun, a leak or a
// huge allocation.
#include <cstdint>

#include "views/options_sheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CMemFile file(const_cast<BYTE*>(reinterpret_cast<const BYTE*>(data)), UINT(size));
    CAsiOptDefPage defaults;
    CAsiOptECat catalogue;
    try {
        CArchive archive(&file, CArchive::load, 4096);
        defaults.SerializeOptions(archive);
        catalogue.SerializeOptions(archive);
        archive.Close();
    } catch (CException* error) {
        error->Delete();
    }
    return 0;
}
