// The program's menus: the project windows' menus 3 and 4 offer every command of the
// project (products, hand-over, options, pages, exports, the page's printout, the frame's
// bars, help, about) with a French text, their keys reach the same commands, and every
// command the grammar's document menu asks of a dictionary has its text there.
#include "views_fixture.h"

#include "views/topology_palettes.h"

#include "bpres_ids.h"

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

// Every command of a menu and its submenus, with its text.
void collect(HMENU menu, std::map<UINT, std::string>& out) {
    for (int i = 0, n = ::GetMenuItemCount(menu); i < n; ++i) {
        if (HMENU sub = ::GetSubMenu(menu, i)) {
            collect(sub, out);
            continue;
        }
        UINT id = ::GetMenuItemID(menu, i);
        if (id == 0 || id == UINT(-1)) continue;
        char text[128] = "";
        ::GetMenuString(menu, i, text, sizeof text, MF_BYPOSITION);
        out[id] = text;
    }
}

std::map<UINT, std::string> menuCommands(UINT resource) {
    std::map<UINT, std::string> commands;
    HMENU menu = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(resource));
    if (!menu) return commands;
    collect(menu, commands);
    ::DestroyMenu(menu);
    return commands;
}

std::set<UINT> acceleratorCommands(UINT resource) {
    std::set<UINT> commands;
    HACCEL table = ::LoadAccelerators(AfxGetResourceHandle(), MAKEINTRESOURCE(resource));
    ACCEL entries[64];
    int n = table ? ::CopyAcceleratorTable(table, entries, 64) : 0;
    for (int i = 0; i < n; ++i) commands.insert(entries[i].cmd);
    return commands;
}

class ProgramMenusTest : public viewstest::ViewsTest {};

TEST_F(ProgramMenusTest, TheProjectMenusOfferEveryCommandWithAFrenchText) {
    const UINT project[] = {5118, 5119, 5151, 5152, 5157, 5170, 5171, 5172, 5173, 5174, 5175,
                            32810, 32811, 32812, 32813, 32814,  // pages
                            32820, 32821,                       // the catalogues
                            5082, 32830, 32831, 32832,          // exports, the page's printout
                            ID_PALETTE_TOPOLOGIE,               // the topology page's drawing tools
                            ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR,  // the frame's bars
                            ID_HELP, ID_APP_ABOUT, ID_FILE_SAVE, ID_FILE_PRINT, ID_APP_EXIT};
    for (UINT resource : {UINT(IDR_DEZORODO_TYPE), UINT(IDR_MODELE_INTEGRE)}) {
        std::map<UINT, std::string> commands = menuCommands(resource);
        for (UINT id : project) {
            ASSERT_TRUE(commands.count(id)) << "menu " << resource << " lacks " << id;
            EXPECT_FALSE(commands[id].empty()) << id;
        }
        EXPECT_EQ(commands[32813], "&Consommation\tCtrl+4");
        EXPECT_EQ(commands[5172], "&Transf\xE9rer au devis"); // Windows-1252
        // The integrated mode's projects come from the quotation program.
        EXPECT_EQ(commands.count(ID_FILE_NEW), resource == IDR_DEZORODO_TYPE ? 1u : 0u);
        std::set<UINT> keys = acceleratorCommands(resource);
        for (UINT id : {32810u, 32811u, 32812u, 32813u, 32814u, 32820u, UINT(ID_HELP)})
            EXPECT_TRUE(keys.count(id)) << "accelerators " << resource << " lack " << id;
        for (UINT id : keys) EXPECT_TRUE(commands.count(id)) << "key of command " << id << " not on menu " << resource;
    }
}

// The names of the identifiers file the grammar and the resources share.
std::map<std::string, UINT> grammarIdentifiers() {
    std::map<std::string, UINT> ids;
    std::ifstream header(PROGRAM_GRAMMAR_SOURCE "/busplan_ids.h");
    std::regex define(R"(#define\s+(\w+)\s+(\d+))");
    for (std::string line; std::getline(header, line);) {
        std::smatch m;
        if (std::regex_search(line, m, define)) ids[m[1]] = UINT(std::stoul(m[2]));
    }
    return ids;
}

// Without a project the main frame's keys reach what its menus show beside them: Ctrl+N,
// Ctrl+O and F1.
TEST_F(ProgramMenusTest, WithoutAProjectTheFramesKeysReachNewOpenAndHelp) {
    const std::set<UINT> keys = acceleratorCommands(IDR_MAINFRAME);
    EXPECT_EQ(keys, (std::set<UINT>{ID_FILE_NEW, ID_FILE_OPEN, ID_HELP}));
    std::map<UINT, std::string> menu = menuCommands(grammarIdentifiers()["IDR_MENU_FICHIER"]);
    EXPECT_EQ(menu[ID_FILE_NEW], "&Nouveau\tCtrl+N");
    EXPECT_EQ(menu[ID_FILE_OPEN], "&Ouvrir...\tCtrl+O");
}

// The application shows the grammar's palettes by their numbers.
TEST_F(ProgramMenusTest, TheTopologyPalettesAreTheGrammars) {
    std::map<std::string, UINT> ids = grammarIdentifiers();
    EXPECT_EQ(ids["PALETTE_VUE"], UINT(views::kPaletteVue));
    EXPECT_EQ(ids["PALETTE_TOPOLOGIE"], UINT(views::kPaletteTopologie));
}

TEST_F(ProgramMenusTest, EveryCommandOfTheGrammarsMenusHasATextInItsDictionary) {
    std::map<std::string, UINT> ids = grammarIdentifiers();
    ASSERT_FALSE(ids.empty());
    std::ifstream grammar(PROGRAM_GRAMMAR_SOURCE "/busplan.dg");
    ASSERT_TRUE(grammar.good());
    std::regex submenu(R"(DebutSousMenu\((\w+)\))"), item(R"(AjouterElementMenu\((\w+)\))"), end(R"(FinSousMenu)");
    std::regex call(R"(DebutSousMenu\(\w+\)|AjouterElementMenu\(\w+\)|FinSousMenu)");
    std::vector<UINT> open; // the dictionaries of the submenus being built
    int asked = 0;
    for (std::string line; std::getline(grammar, line);) {
        for (std::sregex_iterator it(line.begin(), line.end(), call), stop; it != stop; ++it) {
            std::string text = it->str();
            std::smatch m;
            if (std::regex_match(text, m, submenu)) {
                ASSERT_TRUE(ids.count(m[1])) << m[1];
                open.push_back(ids[m[1]]);
            } else if (std::regex_match(text, m, item)) {
                ASSERT_FALSE(open.empty()) << text;
                ASSERT_TRUE(ids.count(m[1])) << m[1];
                std::map<UINT, std::string> dictionary = menuCommands(open.back());
                EXPECT_TRUE(dictionary.count(ids[m[1]])) << m[1] << " has no text in dictionary " << open.back();
                ++asked;
            } else if (std::regex_match(text, end) && !open.empty()) {
                open.pop_back();
            }
        }
    }
    EXPECT_TRUE(open.empty());
    EXPECT_EQ(asked, 72); // both menus: without and with a document
}

} // namespace
