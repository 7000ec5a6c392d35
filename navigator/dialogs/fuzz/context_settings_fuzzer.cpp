// The context dialog reads its rows, choices, type and place from the settings file, which
// users and installers edit: any bytes as that file open the dialog and close it.
#include "cnavi/configur.h"
#include "cnavi/context_dialog.h"
#include "cnavi/navigator_resources.h"
#include "cnavi/program_start.h"

#include <navres_search_ids.h>

#include <cstdio>
#include <string>

namespace {

bool satelliteLoaded()
{
    static const bool loaded = [] {
        HINSTANCE library = ::LoadLibrary(NAVRES32_LIBRARY);
        cnavi::SetNavigatorResources(library);
        return library != nullptr;
    }();
    return loaded;
}

// A dialog made modeless from its template, so that one input opens and closes it.
class ContextUnderTest : public cnavi::CContextDialog {
public:
    using CContextDialog::CContextDialog;
    BOOL Open() { return CreateIndirect(cnavi::NavigatorDialogTemplate(IDD_NAV_CONTEXT), nullptr); }
};

} // namespace

// The window layer's standard cursors are shared for the life of the process and made when
// the library loads (their bitmaps drawn through the graphics library); in this process one
// of them is reported as a leak at exit, seen only through the graphics library's frame.
// They are no part of what this target reads.
extern "C" const char* __lsan_default_suppressions() { return "leak:libcairo.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!satelliteLoaded()) return 0;
    char windows[4096] = {};
    ::GetWindowsDirectory(windows, sizeof windows);
    const std::string path = std::string(windows) + "/CNAVIFUZ.INI";
    if (std::FILE* out = std::fopen(path.c_str(), "wb")) {
        if (size > 0) std::fwrite(data, 1, size, out);
        std::fclose(out);
    }
    CConfigur settings;
    settings.SetIniFile("CNAVIFUZ.INI");
    ContextUnderTest dialog(&settings, nullptr);
    if (dialog.Open()) {
        if (dialog.GetSafeHwnd() != nullptr) dialog.DestroyWindow();
    }
    return 0;
}
