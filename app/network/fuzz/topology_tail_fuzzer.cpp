// Any bytes as the topology sheet's tail behind a valid sheet: the three placement texts and
// the cable colours. A damaged tail must end in a refused load, never in a crash, an
// overrun, a hang or a leak.
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "network/topology_document.h"
#include "busplan/scratch_folder.h"

namespace {

// The bytes of an empty sheet's own part, written once per process.
const std::vector<uint8_t>& SheetPart(const std::string& path) {
    static const std::vector<uint8_t> bytes = [&] {
        std::vector<uint8_t> sheet;
        CDocFolio document;
        char title[256] = {};
        RECT work{};
        document.New(&work, title);
        if (!document.Save(path.c_str(), 0)) return sheet;
        if (FILE* file = std::fopen(path.c_str(), "rb")) {
            int c;
            while ((c = std::fgetc(file)) != EOF) sheet.push_back(uint8_t(c));
            std::fclose(file);
        }
        return sheet;
    }();
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    // A folder per process: runs of the fuzzer in parallel never share it.
    static const busplan::ScratchFolder folder("network_topology_tail_fuzz_");
    static const std::string path = folder.file("input.top");
    const std::vector<uint8_t>& sheet = SheetPart(path);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(sheet.data(), 1, sheet.size(), file);
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
    CAsiDocFolio document;
    document.Open(nullptr, path.c_str(), 0);
    std::remove(path.c_str());
    return 0;
}
