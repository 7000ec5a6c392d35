// The [OUTILS] section is edited by hand: any section must open in the editor and be written
// back by its OK, build the menu, and run every tool through the starter (recording nothing)
// with its macros in place.
#include "cnavi/configur.h"
#include "cnavi/program_start.h"
#include "cnavi/tools_dialog.h"
#include "cnavi/tools_menu.h"
#include "fuzz_file.h"

#include <win32/msgbox.h>
#include <win32/shellapi.h>

namespace {

UINT startNothing(LPCSTR, const std::vector<cnavi::ProgramArgument>&) { return 33; }
int openNothing(int, const char* const*) { return 0; }

void pressOk(void* dialog)
{
    auto* editor = static_cast<cnavi::CToolsDialog*>(dialog);
    if (editor->GetSafeHwnd() != nullptr) editor->SendMessage(WM_COMMAND, IDOK);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool hooked = [] {
        cnavi::SetProgramStarter(&startNothing);
        win32SetOpenerHook(&openNothing);
        return true;
    }();
    (void)hooked;
    std::string section = "[PATH]\nTMP=" + fuzzFile("tmp", nullptr, 0) + "\n[OUTILS]\n";
    section.append(reinterpret_cast<const char*>(data), size);
    const std::string settingsFile = fuzzFile("tools.ini", reinterpret_cast<const uint8_t*>(section.data()), section.size());
    {
        cnavi::CToolsDialog editor(nullptr);
        editor.SetSettingsFile(settingsFile.c_str());
        Win32IdleHook previous = win32SetIdleHook(&pressOk, &editor);
        editor.DoModal();
        win32SetIdleHook(previous, nullptr);
    }
    CConfigur settings;
    settings.SetIniFile(settingsFile.c_str());
    CMenu bar, popup;
    bar.CreateMenu();
    popup.CreatePopupMenu();
    bar.AppendMenu(MF_POPUP, UINT_PTR(popup.Detach()), "Tools");
    cnavi::CToolsMenu tools(45500, &settings, &bar, 0, nullptr);
    tools.AddExtraTool("extra.exe", "$L $B");
    for (UINT id = 45500; id <= 45600; ++id) tools.RunTool(id);
    return 0;
}
