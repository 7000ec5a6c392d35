// The favourites and search trees over outside data, on two markets' bases built once: the
// first byte chooses what the rest is.
//   0: FAV00.BIN - read through the tree's creation (owned-object read, fill), written back
//      when the tree goes, then read once more;
//   1: an access key - added as a favourite and as a last choice, asked for, the folder
//      content built;
//   2: a search text - searched in both bases, every group's nodes read.
// Any input must end without a crash, a hang or a leak.
#include "cnavi/configur.h"
#include "cnavi/list_favoris.h"
#include "cnavi/list_search.h"
#include "cnavi/program_start.h"
#include "fuzz_file.h"
#include "mm_text_base.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

const char* const kMarkets[][2] = {
    {"AB", "group|S|102|0|Sensors|1|\nmodel|M1|5|S|Sensor one|AB|1|1||\nmodel|M2|2|S|Sensor two|AB|2|1||\n"
           "group|F|101|0|Sensor functions|1|\nmodel|M3|4|F|Sensor guide|AB|3|1||\n"},
    {"CD", "group|T|102|0|Tools|1|\nmodel|N1|1|T|Tool one|CD|1|1||\nmodel|N2|6|T|Tool other|CD|2|1||\n"},
};

// The session the trees live in: the bases, the settings file and a parent window.
struct Session {
    Session()
    {
        const std::filesystem::path folder = std::filesystem::path(fuzzFile("markets.txt", nullptr, 0)).parent_path();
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
        const std::string ini = (folder / "CNAVI.INI").string();
        std::ofstream(ini) << "[BASES]\nCODES=" << codes << "\n" << names << "[PATH]\nBASES=" << (folder / "bases").string()
                           << "/\nTMP=" << (folder / "tmp").string() << "/\n";
        favourites = (folder / "tmp" / "FAV00.BIN").string();
        settings.SetIniFile(ini.c_str());
        settings.LoadBases();
        cnavi::SetNavigatorResources(::LoadLibrary(NAVRES32_LIBRARY));
        parent.CreateEx(0, nullptr, "Vue", WS_POPUP, CRect(0, 0, 300, 400), nullptr, 0);
    }
    CWinApp app{"Navigateur"};
    CConfigur settings;
    CWnd parent;
    std::string favourites;
};

Session& session()
{
    static Session* made = new Session;  // lives for the whole run
    return *made;
}

void readFavourites(Session& s, const uint8_t* data, size_t size)
{
    std::ofstream(s.favourites, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    for (int round = 0; round < 2; ++round) {  // the second round reads what the first wrote
        CListFavoris tree;
        if (!tree.Create(&s.settings, CRect(0, 0, 300, 400), &s.parent, 1101)) return;
        tree.GetFolderContent();
        tree.DestroyWindow();
    }
}

void addKey(Session& s, const uint8_t* data, size_t size)
{
    std::remove(s.favourites.c_str());
    const std::string key(reinterpret_cast<const char*>(data), size);
    CListFavoris tree;
    if (!tree.Create(&s.settings, CRect(0, 0, 300, 400), &s.parent, 1101)) return;
    tree.AddFavourite(key.c_str());
    tree.AddLastChoice(key.c_str());
    tree.IsAlreadyPresent(key.c_str(), TRUE);
    for (int line = 0; line < tree.CListBox::GetCount(); ++line) {
        tree.SetCurSel(line);
        tree.GetFolderContent();
    }
    tree.DestroyWindow();
}

void search(Session& s, const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CListSearch tree;
    if (!tree.Create(&s.settings, CRect(0, 0, 300, 400), &s.parent, 1100)) return;
    tree.Search(text.c_str());
    for (int line = 0; line < tree.CListBox::GetCount(); ++line) {
        tree.SetCurSel(line);
        tree.GetSelectedResults();
        tree.GetSelectedBrand();
    }
    tree.DestroyWindow();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    Session& s = session();
    switch (data[0] % 3) {
    case 0: readFavourites(s, data + 1, size - 1); break;
    case 1: addKey(s, data + 1, size - 1); break;
    default: search(s, data + 1, size - 1); break;
    }
    return 0;
}
