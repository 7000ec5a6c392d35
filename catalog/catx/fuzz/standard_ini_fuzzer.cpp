// Fuzz target: any STANDARD.INI in the task's catalogue root through the search of a
// standard equipment's maker module, for a few names.
#include "task_support.h"

#include "catx/catx_standard_model.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace catx_fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool opened = prepareInstallation() && CATX_CtrlOpenTask("FUZZ") == 0 && CATX_CtrlActivDbms(1000) == 0;
    if (!opened) abort();
    writeFile(scratch() + "/STANDARD.INI", std::string(reinterpret_cast<const char*>(data), size));
    std::string named(reinterpret_cast<const char*>(data), std::min<size_t>(size, 12));
    if (named.size() > 1 && named[0] == '[') named = named.substr(1, named.find(']') - 1);
    for (const std::string& name : {std::string("PUMP"), std::string(), named}) {
        CatxEquipmentRecord record;
        const short status = CATX_StdGetModFromEpm(name.c_str(), &record);
        if (status == 0 && record.module == 0) abort();
    }
    return 0;
}
