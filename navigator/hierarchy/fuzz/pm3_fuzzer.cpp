// A brand's product-code hierarchy file is edited by hand: any text must build the tree
// (both brands reading it), and every line, expanded and asked for its contents (families
// included, whose catalogue is missing), without a crash, a hang or a leak.
#include "cnavi/configur.h"
#include "cnavi/list_pm3_hier.h"
#include "fuzz_file.h"

#include <afxwin.h>

namespace {

// Lines walked per input: an input of the fuzzer's size gives far fewer.
const int kMostLines = 4000;

struct Installation {
    Installation()
    {
        const std::string file = fuzzFile("pm3.ini", nullptr, 0);
        const std::string folder = file.substr(0, file.rfind('/'));
        ::WritePrivateProfileString("CNAVI", "PATH", folder.c_str(), "CATX.INI");
        ::WritePrivateProfileString("BRANDS", "CODES", "KR,PV", "CNAVI.INI");
        ::WritePrivateProfileString("PM3", "KR", "pm3.ini,ART", "CNAVI.INI");
        ::WritePrivateProfileString("PM3", "PV", "pm3.ini,ART", "CNAVI.INI");
        ::WritePrivateProfileString("DELAY", "NEW", "NEW", "CNAVI.INI");
    }
    CWinApp app{"Navigateur"};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Installation installation;
    fuzzFile("pm3.ini", data, size);
    CWnd parent;
    if (!parent.CreateEx(0, nullptr, "Hierarchie", WS_POPUP, CRect(0, 0, 200, 400), nullptr, 0)) return 0;
    {
        CConfigur settings;
        cnavi::CListPM3Hier tree;
        if (tree.Create(&settings, CRect(0, 0, 200, 400), 116, &parent)) {
            for (int line = 0; line < tree.CListBox::GetCount() && line < kMostLines; ++line) {
                tree.SetCurSel(line);
                CStringArray labels;
                CWordArray kinds;
                tree.GetSelectionContents(labels, kinds);
                tree.Expand(tree.GetItemId(line), TRUE);
                CString code;
                tree.GetSelectedCode(code);
                tree.LoadPathToCode(code);
            }
            tree.DestroyWindow();
        }
    }
    parent.DestroyWindow();
    return 0;
}
