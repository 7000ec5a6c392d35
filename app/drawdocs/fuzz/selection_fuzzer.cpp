// Reads any bytes as a selection file of the framework drawing document: the drawing's
// memory image, the data objects' array block and the engine-object records. Damage must
// end in a refusal that leaves the document as it was, never in a crash, an overrun or a
// leak.
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "drawdocs/doc_mini.h"
#include "busplan/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    static const busplan::ScratchFolder folder("drawdocs_selection_fuzz_");
    static const std::string path = folder.file("input.sel");
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return 0;
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
    CDocMini document;
    document.LireSelection(path.c_str());
    std::remove(path.c_str());
    return 0;
}
