// The sample data of the queries: each database of installation.ini that names a data
// file of a kind the queries read gets that data.
#include <windows.h>

#include "sample_filler.h"
#include "sample_query_data.h"

namespace blobexsamples {
namespace {

} // namespace

bool buildQuerySamples(const std::string& dataFolder, const std::string& targetFolder, std::string& error)
{
    const std::string ini = dataFolder + "/installation.ini";
    for (const std::string& section : split(profileText(ini, "INSTALL", "DATABASES"), ',')) {
        const std::string type = profileText(ini, section, "TYPE");
        const std::string database = targetFolder + "/" + profileText(ini, section, "FOLDER") + "/" + type;
        const std::string standard = profileText(ini, section, "STANDARD");
        const std::string hierarchy = profileText(ini, section, "HIERARCHY");
        const std::string symbols = profileText(ini, section, "SYMBOLS");
        if (standard.empty() && hierarchy.empty() && symbols.empty()) continue;
        Filler db(database, error);
        if (!db.ok()) return false;
        const bool written = !standard.empty() ? writeStandardCatalogue(db, dataFolder + "/" + standard, error)
                             : !hierarchy.empty() ? writeGeneralHierarchy(db, dataFolder + "/" + hierarchy, error)
                                                  : writeSymbolBase(db, dataFolder + "/" + symbols, error);
        if (!written || !db.finish()) {
            error = section + ": " + error;
            return false;
        }
    }
    return true;
}

} // namespace blobexsamples
