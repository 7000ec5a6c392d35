// Any text as a localisation configuration file: it is read and its texts and title-block
// labels asked for; nothing may crash, overrun, hang or leak.
#include <cstdint>
#include <cstdio>
#include <string>

#include "network/configuration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    char folder[MAX_PATH];
    ::GetWindowsDirectory(folder, MAX_PATH);
    const std::string path = std::string(folder) + "/fuzz_config.amc";
    if (FILE* file = fopen(path.c_str(), "wb")) {
        fwrite(data, 1, size, file);
        fclose(file);
    }
    CConfiguration configuration(path.c_str());
    CString a, b, c, d, e, f, g;
    configuration.GetTextesDialogue(a, b, c, d, e, f);
    configuration.GetLibellesCartouche(a, b, c, d, e, f, g);
    configuration.GetMessageChangement(a);
    return 0;
}
