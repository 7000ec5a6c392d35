// Any bytes as the catalogue list and as a catalogue's own ini file: a list, nothing else.
#include "jobroster/jobroster.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

std::string windowsFolder() {
    char folder[MAX_PATH] = "";
    GetWindowsDirectory(folder, sizeof folder);
    return folder;
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace

// The input: "Catx.ini", a NUL, then "F.ini". "@W" in the list stands for the Windows
// folder, which holds a "Blbx.ini", so that a catalogue can get past its first test.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string windows = windowsFolder();
    static bool prepared = [] {
        writeFile(windows + "/Blbx.ini", "[BLBX]\n");
        return true;
    }();
    (void)prepared;

    std::string input(reinterpret_cast<const char*>(data), size);
    size_t split = input.find('\0');
    std::string list = input.substr(0, split);
    std::string own = split == std::string::npos ? std::string() : input.substr(split + 1);
    for (size_t at; (at = list.find("@W")) != std::string::npos;) {
        list.replace(at, 2, windows);
    }
    writeFile(windows + "/Catx.ini", list);
    writeFile(windows + "/F.ini", own);

    CStringArray identifiers, names;
    int count = JOBRS_GetTaskList(identifiers, names);
    if (count != identifiers.GetSize() || names.GetSize() != count) {
        std::abort();
    }
    return 0;
}
