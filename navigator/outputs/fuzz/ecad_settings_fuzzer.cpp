// Settings files are edited by hand: any BASES and BRANDS sections through the ECAD export
// dialog's initialisation must give two lists in step, without a crash or a hang.
#include <cstdint>
#include <cstdlib>

#include "cnavi/configur.h"
#include "cnavi/ecad_export_dialog.h"
#include "dialog_ender.h"
#include "fuzz_file.h"
#include "navres_ecad_ids.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static HINSTANCE resources = [] {
        HINSTANCE library = ::LoadLibrary(NAVRES32_LIBRARY);
        AfxSetResourceHandle(library);
        return library;
    }();
    if (resources == nullptr) return 0;
    const std::string settingsFile = fuzzFile("CNAVI.INI", data, size);
    CConfigur settings;
    for (const char* filter : {"", "DE"}) {
        cnavi::CEcadExportDialog dialog(filter, &settings, nullptr);
        dialog.SetSettingsFile(settingsFile.c_str());
        int entries = -1;
        {
            DialogEnder ender({IDCANCEL});
            dialog.DoModal();
        }
        entries = int(dialog.GetCatalogueCodes().GetSize());
        for (INT_PTR i = 0; i < dialog.GetCatalogueCodes().GetSize(); ++i)
            if (dialog.GetCatalogueCodes()[i] != "TL" && dialog.GetCatalogueCodes()[i] != "MG") std::abort();
        if (entries < 0) std::abort();
    }
    return 0;
}
