// Any ini bytes as title-block defaults (section "S") and as the tools section of the
// application profile, then the tools menu built: lists and a menu, nothing else.
// The input: the title-block file, a NUL, then the profile.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "infoform/info_gen.h"
#include "infoform/infoform.h"
#include "infoform/outils.h"

namespace {
std::string windowsFolder()
{
    char folder[MAX_PATH] = "";
    GetWindowsDirectory(folder, sizeof folder);
    return folder;
}

CWinApp application("infoform_fuzz");

struct Setting {
    std::string windows = windowsFolder();
    CFrameWnd* frame = new CFrameWnd;
    Setting()
    {
        InitInfoformDll();
        win32SetMessageBoxHook([](HWND, LPCSTR, LPCSTR, UINT) { return IDOK; });
        free(const_cast<char*>(application.m_pszProfileName));
        application.m_pszProfileName = strdup((windows + "/FUZZ.INI").c_str());
        frame->Create(nullptr, "fuzz");
        CMenu bar, popup;
        bar.CreateMenu();
        popup.CreatePopupMenu();
        for (int i = 0; i < 4; ++i) popup.AppendMenu(MF_STRING, 100 + i, "item");
        bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.Detach()), "&Outils");
        frame->SetMenu(&bar);
        bar.Detach();
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Setting setting;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    std::ofstream(setting.windows + "/TITLE.INI", std::ios::binary | std::ios::trunc) << input.substr(0, split);
    std::ofstream(setting.windows + "/FUZZ.INI", std::ios::binary | std::ios::trunc)
        << (split == std::string::npos ? std::string() : input.substr(split + 1));

    CInfoGenListe list;
    list.ChargeIni("TITLE.INI", "S");
    for (int i = 0; i < list.GetElems().GetSize(); ++i) {
        const auto* item = static_cast<CInfoGenElem*>(list.GetElems()[i]);
        if (list.FindGroupe(item->GetGroupe()) == nullptr || item->GetValeur().GetLength() > 255) std::abort();
    }

    COutilsUtilisateur tools(0x8000);
    int first = 3;
    const int count = tools.ConstruitMenu(setting.frame, setting.frame, 0, &first);
    const UINT entries = setting.frame->GetMenu()->GetSubMenu(0)->GetMenuItemCount();
    if (count != tools.GetNombre() || entries != UINT(2 + (count > 0 ? 1 + count : 0))) std::abort();
    return 0;
}
