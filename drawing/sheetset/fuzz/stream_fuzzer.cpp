// Reads a folio from an outside memory block (the clipboard form: device stream, prefix,
// flattened folio), then uses what was read: records walked, connectivity recomputed, the
// folio painted, duplicated, written again and deleted.
#include <cstdint>
#include <cstring>

#include "recsto/recsto.h"
#include "sheetset/sheetset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FL_FuzzOneStream(data, size);
}
