// Settings files are edited by hand and by other programs: any text must read through the
// session settings' cached values and comma-separated lists (markets, brands, EAN
// prefixes, the bases' names) and through the rule that turns PARAM/RESOURCE into the
// name of a satellite library, without a crash or a hang; and that name never reaches
// outside the program's folder.
#include "cnavi/cnavi_app.h"
#include "cnavi/configur.h"
#include "fuzz_file.h"

#include <win32/msgbox.h>

#include <cctype>
#include <cstdlib>

namespace {

int silent(HWND, LPCSTR, LPCSTR, UINT) { return IDOK; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool hooked = (win32SetMessageBoxHook(silent), true);
    (void)hooked;
    const std::string file = fuzzFile("SETTINGS.INI", data, size);
    CConfigur settings;
    settings.SetIniFile(file.c_str());
    settings.GetTask();
    settings.GetLogoPath();
    settings.IsAdmin();
    settings.IsRefUtl();
    settings.GetGridIconSize();
    settings.GetBrandNames();
    settings.GetDebEan(0);
    settings.GetDebEan(-1);
    // The bases' folder is the scratch folder's missing "BASES": each market fails alone.
    settings.LoadBases();
    settings.GetBaseNames();
    settings.CloseBases();
    settings.LoadBase("DE");

    char resource[256] = {};
    ::GetPrivateProfileString("PARAM", "RESOURCE", "QCRCFR", resource, sizeof resource, file.c_str());
    const CString library = CCnaviApp::SatelliteLibraryName(resource);
    for (int i = 0; i < library.GetLength(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(library[i])) && library[i] != '.') std::abort();
    return 0;
}
