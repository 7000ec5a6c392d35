// Reference lists come from users' files: any bytes as the file of the column choice fill
// its grid, which is then painted.
#include "cnavi/column_choice_dialog.h"
#include "cnavi/navigator_resources.h"
#include "cnavi/program_start.h"
#include "fuzz_file.h"
#include "fuzz_windows.h"

#include <navres_controls_ids.h>

namespace {

// The satellite library of the build, loaded once for the whole run.
bool satelliteLoaded()
{
    static const bool loaded = [] {
        HINSTANCE library = ::LoadLibrary(NAVRES32_LIBRARY);
        cnavi::SetNavigatorResources(library);
        return library != nullptr;
    }();
    return loaded;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!satelliteLoaded()) return 0;
    const std::string path = fuzzFile("liste.txt", data, size);
    cnavi::CColumnChoiceDialog dialog(path.c_str(), fuzzFrame());
    if (!dialog.CreateIndirect(cnavi::NavigatorDialogTemplate(IDD_NAV_COLUMN_CHOICE), fuzzFrame())) return 0;
    dialog.ShowWindow(SW_SHOW);
    dialog.UpdateWindow();
    dialog.DestroyWindow();
    return 0;
}
