// Fuzz target: any tree exchange file through the import of a catalogue's tree state;
// what it writes is exported again.
#include "task_support.h"

#include "catx/catx_settings_exports.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace catx_fuzz;

namespace {

bool openTask()
{
    if (!prepareInstallation()) return false;
    std::filesystem::create_directories(scratch() + "/tree");
    writeFile(windowsFolder() + "/CATX.INI",
              "[FUZZ]\nPATH=" + scratch() + "\nRESSOURCE=res.txt\nARBRE=" + scratch() + "/tree\n");
    return CATX_CtrlOpenTask("FUZZ") == 0 && CATX_CtrlActivDbms(1000) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool opened = openTask();
    if (!opened) abort();
    const std::string in = scratch() + "/in.exc", out = scratch() + "/out.exc";
    writeFile(in, std::string(reinterpret_cast<const char*>(data), size));
    if (CATX_CstrLoadTree(in.c_str()) == 0 && size >= 9) {
        const std::string code(reinterpret_cast<const char*>(data + 4), strnlen(reinterpret_cast<const char*>(data + 4), 5));
        if (CATX_CstrSaveTree(code.c_str(), out.c_str()) != 0) abort();
    }
    return 0;
}
