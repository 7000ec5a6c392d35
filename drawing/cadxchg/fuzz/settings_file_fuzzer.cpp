// Reads any bytes as a parameter file; what reads must write a file that reads back to the
// same text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::optional<settingsdb::Store> store = settingsdb::readStore(text);
    if (!store) return 0;
    std::string written = settingsdb::writeStore(*store);
    std::optional<settingsdb::Store> again = settingsdb::readStore(written);
    if (!again || settingsdb::writeStore(*again) != written) std::abort();
    return 0;
}
