// The multi-brand tree and the extra data of the nodes over outside data, on two markets'
// bases built once: the first byte chooses what the rest is.
//   0: a tree state file L66.TMP - read through the tree's creation with START LAST, written
//      back when the tree goes, read once more;
//   1: an access key without its first field - selected in the tree;
//   2, 3: a hidden-model or news cache - loaded while newer than its list;
//   4, 5: a hidden-model or news list - loaded, its cache written and read back.
// Any input must end without a crash, a hang or a leak.
#include "cnavi/configur.h"
#include "cnavi/list_mm_hier.h"
#include "cnavi/mm_base.h"
#include "cnavi/program_start.h"
#include "fuzz_file.h"
#include "mm_text_base.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

const char* const kMarkets[][2] = {
    {"AB", "group|D|102|0|Drives|1|\ngroup|M|102|D|Motors|1|\ngroup|S|102|M|Small motors|1|\n"
           "model|AB-M1|5|S|Motor one|KR|1|1||\nmodel|AB-M2|4|S|Motor two|KR|2|1||\ngroup|E|102|0|Empty|1|\n"},
    {"CD", "group|Q|102|0|Tools|1|\ngroup|R|102|Q|Hand tools|1|\nmodel|CD-M1|1|R|Tool one|PV|1|1||\n"},
};

struct Session {
    Session()
    {
        folder = std::filesystem::path(fuzzFile("markets.txt", nullptr, 0)).parent_path();
        std::string codes, names;
        for (const auto& market : kMarkets) {
            const std::string code = market[0];
            const std::string text = (folder / (code + ".txt")).string();
            std::ofstream(text) << "text|0|" << code << "\nentry|101|FUNCTION\nentry|102|PRODUCT\n" << market[1];
            std::string error;
            MMBuildBaseFromText(text, (folder / "bases" / code).string(), error);
            codes += (codes.empty() ? "" : ",") + code;
            names += code + "=Market " + code + "\n";
        }
        std::filesystem::create_directories(folder / "tmp");
        ini = (folder / "CNAVI.INI").string();
        std::ofstream(ini) << "[PARAM]\nSTART=LAST\n[BASES]\nCODES=" << codes << "\n" << names
                           << "[NEWS]\nTYPES=NEW\nNEW=n1.bmp,n2.bmp,255,0,0\n[PATH]\nBASES=" << (folder / "bases").string()
                           << "/\nTMP=" << (folder / "tmp").string() << "/\n";
        settings.SetIniFile(ini.c_str());
        settings.LoadBases();
        cnavi::SetNavigatorResources(::LoadLibrary(NAVRES32_LIBRARY));
        parent.CreateEx(0, nullptr, "Vue", WS_POPUP, CRect(0, 0, 300, 400), nullptr, 0);
        // The messages of lists that name nothing are answered at once.
        win32SetMessageBoxHook([](HWND, LPCSTR, LPCSTR, UINT) { return IDOK; });
    }
    std::string file(const std::string& name) const { return (folder / name).string(); }
    void write(const std::string& path, const uint8_t* data, size_t size) const
    {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    void openTree(CListMMHier& tree) { tree.Create(&settings, 2, CRect(0, 0, 300, 400), &parent); }

    CWinApp app{"Navigateur"};
    std::filesystem::path folder;
    std::string ini;
    CConfigur settings;
    CWnd parent;
};

Session& session()
{
    static Session s;
    return s;
}

// Loads a list or a cache of market AB into a fresh base and reads every node's marks.
void loadMarks(Session& s, bool news, const std::string& list)
{
    CMMBase base;
    if (!base.Open(s.file("bases/AB").c_str(), "AB", nullptr, 1)) return;
    if (news) base.LoadNews(s.ini.c_str(), list.c_str());
    else base.LoadHiddenModels(s.ini.c_str(), list.c_str());
    base.ShowChildren(2, 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    Session& s = session();
    const uint8_t kind = data[0] % 6;
    ++data;
    --size;
    if (kind == 0) {
        s.write(s.file("tmp/L66.TMP"), data, size);
        for (int run = 0; run < 2; ++run) {
            CListMMHier tree;
            s.openTree(tree);
            tree.DestroyWindow();
        }
    } else if (kind == 1) {
        CListMMHier tree;
        s.openTree(tree);
        CString tail(reinterpret_cast<const char*>(data), int(size));
        tree.SelectByAccessKey(tail);
        tree.GetCurrentBase();
        tree.DestroyWindow();
    } else if (kind == 2 || kind == 3) {
        const bool news = kind == 3;
        const std::string list = s.file(news ? "news.txt" : "hide.txt");
        std::ofstream(list) << (news ? "AB-M1\tNEW\tNew\n" : "AB-M1\n");
        s.write(s.file(news ? "tmp/ab_news.bin" : "tmp/ab_hide.bin"), data, size);
        loadMarks(s, news, list);
    } else {
        const bool news = kind == 5;
        const std::string list = s.file(news ? "news.txt" : "hide.txt");
        std::filesystem::remove(s.file(news ? "tmp/ab_news.bin" : "tmp/ab_hide.bin"));
        s.write(list, data, size);
        loadMarks(s, news, list);
        loadMarks(s, news, list);
    }
    return 0;
}
