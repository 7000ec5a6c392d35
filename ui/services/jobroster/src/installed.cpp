// The tests a catalogue passes to count as installed, and the exported list.
#include "jobroster/jobroster.h"
#include "jobroster_internal.h"

#include <windows.h>

namespace jobroster {

namespace {

const char listFile[] = "Catx.ini";

// Values are read into buffers of this size, as the catalogue tools write them.
constexpr DWORD valueSize = 256;

std::string profileValue(const std::string& section, const char* key, const std::string& file) {
    char value[valueSize] = "";
    GetPrivateProfileString(section.c_str(), key, "", value, valueSize, file.c_str());
    return value;
}

bool fileExists(const std::string& path) {
    DWORD attributes = GetFileAttributes(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// An identifier names files in the Windows folder: one holding a folder or drive would
// send the reading elsewhere.
bool plainName(const std::string& id) {
    return !id.empty() && id.find_first_of("\\/:") == std::string::npos;
}

} // namespace

bool installedCatalogue(const std::string& id, std::string& displayName) {
    if (!plainName(id)) {
        return false;
    }
    std::string folder = profileValue(id, "PATH", listFile);
    if (folder.empty() || !fileExists(folder + "\\Blbx.ini")) {
        return false;
    }
    std::string ownFile = windowsFile((id + ".ini").c_str());
    if (!fileExists(ownFile)) {
        return false;
    }
    std::string bases = profileValue("PATH", "BASES", ownFile);
    std::string codes = profileValue("BASES", "CODES", ownFile);
    if (bases.empty() || codes.empty()) {
        return false;
    }
    // Of a list of codes, the first.
    std::string keyFolder = bases + codes.substr(0, codes.find(',')) + "\\";
    // The database engine keeps a base in one file, its dictionary "<name>.dbd": the
    // catalogue's or the multi-brand database's stands for the installed bases.
    if (!fileExists(keyFolder + "QBMM.dbd") && !fileExists(keyFolder + "QCGH.dbd")) {
        return false;
    }
    displayName = profileValue("PARAM", "NAME", ownFile);
    return true;
}

} // namespace jobroster

extern "C" int WINAPI JOBRS_GetTaskList(CStringArray& identifiers, CStringArray& names) {
    using namespace jobroster;
    for (const std::string& id : sectionNames(listFile)) {
        std::string displayName;
        if (installedCatalogue(id, displayName)) {
            identifiers.Add(id.c_str());
            names.Add(displayName.c_str());
        }
    }
    return identifiers.GetSize();
}
