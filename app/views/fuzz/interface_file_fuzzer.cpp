// Reads any bytes as an interface file, every class of the program registered. Damage must
// end with the whole objects read before it, never in a crash, an overrun, a leak or a
// huge allocation.
#include <cstdint>
#include <cstdio>

#include "busplan/scratch_folder.h"
#include "views/interface_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const busplan::ScratchFolder folder("views_interface_file_fuzz_");
    static const std::string path = folder.file("input.bin");
    static const bool registered = [] {
        EnregistrerClassesInterface();
        return true;
    }();
    (void)registered;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    CObArray objects;
    LireFichierInterface(path.c_str(), objects);
    for (INT_PTR i = 0; i < objects.GetSize(); ++i) delete objects[i];
    return 0;
}
