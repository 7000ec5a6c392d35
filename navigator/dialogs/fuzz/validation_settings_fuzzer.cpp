// A settings file is written by users and other programs: any bytes open a one-result
// validation dialog and the parameters dialog, which close again without harm.
#include "cnavi/configur.h"
#include "cnavi/list_result.h"
#include "cnavi/param_tab_dialog.h"
#include "cnavi/program_start.h"
#include "cnavi/result.h"
#include "cnavi/tab_valid.h"

#include <win32/msgbox.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Library {
    Library()
    {
        resources = ::LoadLibrary(NAVRES32_LIBRARY);
        cnavi::SetNavigatorResources(resources);
        win32SetMessageBoxHook([](HWND, LPCSTR, LPCSTR, UINT) { return IDOK; });
    }
    HINSTANCE resources;
};

// Closes the dialog on top as soon as its loop waits.
void closeWhenIdle(void* dialog) { static_cast<CWnd*>(dialog)->PostMessage(WM_COMMAND, IDCANCEL); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CWinApp app("Fuzz");
    static Library library;
    char folder[MAX_PATH] = {};
    ::GetWindowsDirectory(folder, sizeof folder);
    const std::string ini = std::string(folder) + "/FUZZ.INI";
    if (FILE* file = std::fopen(ini.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    CConfigur settings;
    settings.SetIniFile(ini.c_str());
    settings.SetViewQty(TRUE);
    auto* request = new CRequete(FALSE);
    short counts[8] = {0, 0, 0, 0, 0, 1, 0, 0};
    request->SetCounts(counts);
    request->AllocateLists();
    std::strcpy(request->GetPartModel(0)->code, "AB12");
    request->GetPartModel(0)->type = QREQ_REF_COMMERCIAL;
    CResult result;
    result.SetRequest(request);
    {
        cnavi::CTabValid dialog(&settings, &result, nullptr, TRUE);
        win32SetIdleHook(closeWhenIdle, &dialog);
        dialog.DoModal();
    }
    {
        cnavi::CParamTabDialog dialog(&settings, nullptr);
        win32SetIdleHook(closeWhenIdle, &dialog);
        dialog.DoModal();
    }
    win32SetIdleHook(nullptr, nullptr);
    return 0;
}
