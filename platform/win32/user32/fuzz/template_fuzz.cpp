// Fuzz target for the template readers: the same bytes as a dialog template, a menu
// template and an accelerator table. The first byte picks the reader, so that the corpus
// can aim at each; whatever the bytes, the readers refuse or read within them.
#include <cstddef>
#include <cstdint>

#include "template_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t* body = data + 1;
    size_t length = size - 1;
    switch (data[0] % 3) {
    case 0: {
        auto dialog = user32::readDialogTemplate(body, length);
        if (dialog && dialog->items.size() > 65535) __builtin_trap();
        break;
    }
    case 1: user32::readMenuTemplate(body, length); break;
    default: user32::readAcceleratorTable(body, length); break;
    }
    return 0;
}
