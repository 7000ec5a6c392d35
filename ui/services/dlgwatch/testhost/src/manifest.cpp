// Reading the grammar compiler's manifest.
#include "dlgwatch_testhost/manifest.h"

#include <fstream>

namespace dlgwatch_testhost {

std::map<std::string, ManifestEntry> readManifest(const std::string& path)
{
    std::map<std::string, ManifestEntry> entries;
    std::ifstream in(path);
    std::string name, role;
    int count = 0;
    while (in >> name >> count >> role && count >= 0 && count <= 10) {
        if (role == "action") entries[name] = {count, Role::Action};
        else if (role == "callback") entries[name] = {count, Role::ToolCallback};
        else if (role == "end-callback") entries[name] = {count, Role::EndCallback};
        else break;
    }
    return entries;
}

} // namespace dlgwatch_testhost
