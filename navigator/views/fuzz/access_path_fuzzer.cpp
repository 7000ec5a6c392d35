// Any text as the session context a navigator opens with: the text before its first comma
// is opened as an access key through the hierarchy view, a "1" after it activates the entry
// found; the whole text is also opened with activation. The four panes live over two
// markets' bases built once; dialogs are cancelled as they open, message boxes answered and
// no program is started. Any input must end without a crash, a hang or a leak.
#include "cnavi/configur.h"
#include "cnavi/program_start.h"
#include "fuzz_file.h"
#include "mm_text_base.h"
#include "pane_host.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

const char* const kMarkets[][2] = {
    {"AB", "group|F1|101|0|Move|1|\ngroup|F11|101|F1|Rotate|1|\nmodel|M1|2|F11|Master|M1|1|1||\n"
           "model|M2|5|F11|Slave|M2|2|1||\ngroup|P1|102|0|Drives|1|\nmodel|M3|5|P1|Drive|M3|3|1||\n"},
    {"CD", "group|T|103|0|Tools|1|\nmodel|N1|1|T|Tool one|N1|1|1||\ngroup|G|104|0|Guides|1|\n"},
};

UINT noStart(LPCSTR, const std::vector<cnavi::ProgramArgument>&) { return 33; }
int answerBox(HWND, LPCSTR, LPCSTR, UINT) { return IDOK; }
void cancelDialogs(void*)
{
    if (HWND active = ::GetActiveWindow()) ::EndDialog(active, IDCANCEL);
}

struct Session {
    Session()
    {
        const std::filesystem::path folder = std::filesystem::path(fuzzFile("markets.txt", nullptr, 0)).parent_path();
        std::string codes, names;
        for (const auto& market : kMarkets) {
            const std::string code = market[0];
            const std::string text = (folder / (code + ".txt")).string();
            std::ofstream(text) << "text|0|" << code
                                << "\nentry|101|FUNCTION\nentry|102|PRODUCT\nentry|103|RANGE\nentry|104|GUIDE\n"
                                << market[1];
            std::string error;
            MMBuildBaseFromText(text, (folder / "bases" / code).string(), error);
            codes += (codes.empty() ? "" : ",") + code;
            names += code + "=Market " + code + "\n";
        }
        std::filesystem::create_directories(folder / "tmp");
        const std::string ini = (folder / "CNAVI.INI").string();
        std::ofstream(ini) << "[BASES]\nCODES=" << codes << "\n" << names << "[PATH]\nBASES=" << (folder / "bases").string()
                           << "/\nTMP=" << (folder / "tmp").string() << "/\n";
        settings.SetIniFile(ini.c_str());
        settings.LoadBases();
        settings.SetModeInterface(0xFFFF);
        HINSTANCE resources = ::LoadLibrary(NAVRES32_LIBRARY);
        cnavi::SetNavigatorResources(resources);
        AfxSetResourceHandle(resources);
        cnavi::SetProgramStarter(&noStart);
        win32SetMessageBoxHook(&answerBox);
        win32SetIdleHook(&cancelDialogs, nullptr);
        host = new PaneHost;  // lives for the whole run
        host->settings = &settings;
        host->Create(nullptr, "Panes", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600));
        CreatePanes(*host);
    }
    CWinApp app{"Navigateur"};
    CConfigur settings;
    PaneHost* host = nullptr;
};

Session& session()
{
    static Session* made = new Session;
    return *made;
}

void pump()
{
    MSG message;
    for (int i = 0; i < 1000 && ::PeekMessage(&message, nullptr, 0, 0, PM_REMOVE); ++i) ::DispatchMessage(&message);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Session& s = session();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string context = text.substr(0, text.find('\0'));
    const size_t comma = context.find(',');
    if (comma != std::string::npos) {
        s.host->hier->OpenAccessPath(context.substr(0, comma).c_str(), FALSE);
        if (context.substr(comma + 1) == "1") s.host->main->SendMessage(cnavi::kMsgActivateCurrent, 0, 0);
    }
    s.host->hier->OpenAccessPath(context.c_str(), TRUE);
    pump();
    s.host->calls.clear();
    s.host->modes.clear();
    s.host->selections.clear();
    return 0;
}
