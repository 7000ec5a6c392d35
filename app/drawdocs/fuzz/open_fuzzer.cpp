// Opens any bytes as a decor drawing file: the engine's reader, then the work-area rules
// of the document. A damaged file must end in a refusal that keeps the document's drawing,
// never in a crash, an overrun or a leak.
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "drawdocs/doc_sketch.h"
#include "busplan/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    // A folder per process: runs of the fuzzer in parallel never share it.
    static const busplan::ScratchFolder folder("drawdocs_open_fuzz_");
    static const std::string path = folder.file("input.skt");
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return 0;
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
    CDocSketch document;
    RECT work{};
    document.Open(&work, path.c_str(), 0);
    std::remove(path.c_str());
    return 0;
}
