// Reads any bytes as an indirection file of a symbol palette: the first line names the
// default library, the others symbols with their libraries and tool tips. Lines of any
// length, missing quotes, missing libraries and symbols must give fewer buttons, never a
// crash, an overrun or a negative length. The sample library lies beside the file as
// "ASI.BIB", so that lines can name real symbols.
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "drawdocs/symbol_palette.h"
#include "sample_library.h"
#include "busplan/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    // A folder per process: runs of the fuzzer in parallel never share it.
    static const busplan::ScratchFolder scratch("drawdocs_indirect_fuzz_");
    static const std::string folder = [] {
        symlib_samples::writeAsiLibrary(scratch.file("ASI.BIB").c_str());
        return scratch.path().string() + "/";
    }();
    const std::string path = folder + "palette.ind";
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return 0;
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
    CIndirectSymbolPalette* palette = new CIndirectSymbolPalette;
    palette->FillFromLibrary(path.c_str());
    delete palette;
    std::remove(path.c_str());
    return 0;
}
