// Any settings text under which the navigator window is created, switched through every
// navigation mode and closed: [MENU], [ACCESS], START, LAST, POSCST, the pane fractions,
// BUTBOM, NEWS, the labour and currency keys, whatever else the text holds. The markets'
// bases are built once and named after the text; dialogs are cancelled as they open,
// message boxes answered and no program started. Any input must end without a crash, a
// hang or a leak.
#include "cnavi/catalogue_dialog.h"
#include "cnavi/configur.h"
#include "cnavi/mainwnd_messages.h"
#include "cnavi/navigator_parts.h"
#include "cnavi/program_start.h"
#include "fuzz_file.h"
#include "mm_text_base.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

UINT noStart(LPCSTR, const std::vector<cnavi::ProgramArgument>&) { return 33; }
int answerBox(HWND, LPCSTR, LPCSTR, UINT) { return IDNO; }
void cancelDialogs(void*)
{
    HWND active = ::GetActiveWindow();
    // Every dialog but the navigator window itself goes at its first idle moment.
    if (active != nullptr && ::GetWindowLongPtr(active, GWLP_ID) == 0 && ::GetParent(active) != nullptr)
        ::EndDialog(active, IDCANCEL);
}

struct Environment {
    Environment()
    {
        folder = std::filesystem::path(fuzzFile("markets.txt", nullptr, 0)).parent_path();
        const std::string text = (folder / "AB.txt").string();
        std::ofstream(text) << "text|0|AB\nentry|101|FUNCTION\nentry|102|PRODUCT\nentry|103|RANGE\nentry|104|GUIDE\n"
                               "group|F1|101|0|Move|1|\nmodel|M1|2|F1|Master|M1|1|1||\n";
        std::string error;
        MMBuildBaseFromText(text, (folder / "bases" / "AB").string(), error);
        std::filesystem::create_directories(folder / "tmp");
        HINSTANCE resources = ::LoadLibrary(NAVRES32_LIBRARY);
        cnavi::SetNavigatorResources(resources);
        AfxSetResourceHandle(resources);
        cnavi::SetProgramStarter(&noStart);
        win32SetMessageBoxHook(&answerBox);
        win32SetIdleHook(&cancelDialogs, nullptr);
    }
    // The fuzzed text follows the markets' keys, so its own keys of those sections come
    // second and the bases still open.
    std::string writeSettings(const uint8_t* data, size_t size)
    {
        const std::string ini = (folder / "CNAVI.INI").string();
        std::ofstream out(ini, std::ios::binary);
        out << "[BASES]\nCODES=AB\nAB=Market AB\n[PATH]\nBASES=" << (folder / "bases").string()
            << "/\nTMP=" << (folder / "tmp").string() << "/\n";
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
        return ini;
    }
    CWinApp app{"Navigateur"};
    std::filesystem::path folder;
};

Environment& environment()
{
    static Environment* made = new Environment;
    return *made;
}

void pump()
{
    MSG message;
    while (::PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessage(&message);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Environment& env = environment();
    CConfigur settings;
    settings.SetIniFile(env.writeSettings(data, size).c_str());
    settings.SetModeInterface(0x8FFFFFFF);
    settings.SetSessionNumber(1);
    settings.SetFlags(0x4);
    std::unique_ptr<cnavi::NavigatorWindow> window(cnavi::CreateNavigatorWindow(settings, nullptr));
    if (window->CreateModeless()) {
        HWND handle = window->GetHandle();
        for (UINT id : {cnavi::kCmdModeFunction, cnavi::kCmdModeProduct, cnavi::kCmdModeRange, cnavi::kCmdModeGuide,
                        cnavi::kCmdModePartNumber, cnavi::kCmdModeSearch, cnavi::kCmdModeFavourite,
                        cnavi::kCmdModeResult, cnavi::kCmdPictureView, cnavi::kCmdRefine}) {
            if (!::IsWindow(handle)) break;
            ::SendMessage(handle, WM_COMMAND, id, 0);
            pump();
        }
        if (::IsWindow(handle)) ::SendMessage(handle, WM_COMMAND, cnavi::kCmdExit, 0);
        pump();
    }
    window.reset();
    settings.CloseBases();
    return 0;
}
