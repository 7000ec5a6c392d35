// Opens any bytes as a framework drawing-document file: the drawing, then the document's
// tail (useful area, format, type and the second drawing's memory image, or the older
// tail). Damage must end in a refusal, never in a crash, an overrun, a leak or an
// allocation the file's length does not warrant.
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "drawdocs/doc_mini.h"
#include "busplan/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    // A folder per process: runs of the fuzzer in parallel never share it.
    static const busplan::ScratchFolder folder("drawdocs_mini_file_fuzz_");
    static const std::string path = folder.file("input.skm");
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return 0;
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
    CDocMini document;
    RECT work{};
    document.Open(&work, path.c_str(), 0);
    std::remove(path.c_str());
    return 0;
}
