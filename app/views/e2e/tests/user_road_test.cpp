// The road as a person drives it, in French, every step through the X server (the script
// player's `input x`: clicks, drags, keys and typing sent as X input, coming back through
// the presenter as a hand's do): a new project from the welcome dialog; a master, a supply,
// three standard and four A/B slaves chosen in the navigator (F2, its menus) and its
// configurator; dragged from the store into the network tree, reached by its page's tab;
// the pages by their keys; the consumption report and the references exported under names
// typed into the file dialog and checked; every page printed (Ctrl+P) and previewed, the
// system page also through Fichier > Imprimer la page, each PDF checked through poppler's
// text; the store's context menu (copy, paste, rename) and Edition > Coller; the project
// saved (Ctrl+S, its name typed); an export named over the project refused, another
// written; the program quit from its menu. Then the program started again on the same
// Windows folder: the project opened through Fichier > Ouvrir... (its name typed), its
// slaves in the tree with their addresses, its reports the same as before the save, saved
// again (Ctrl+S) to the same bytes, opened once more from the recent files of the Fichier
// menu, the program quit by its keys (Alt+F, Q).
#include "road_fixture.h"

#include "busplan/outside_reader.h"


namespace {

using namespace e2e;

// From the welcome dialog to a new project with the flat cable and the console, each
// confirmed in its model's dialog.
std::string newProjectByHand() {
    return "limit 30000\n"
           "input x\n"
           "wait caption Bienvenue\n"
           "click caption " + quoted(w1252("Câble plat")) + "\n"
           "click caption \"Console d'adressage\"\n"
           "click id 1120\n"  // "Nouveau projet" (the group box has the same text)
           "answer OK\n"
           "answer OK\n"
           "wait caption Projet1\n";
}

// The road's picks: the A/B master, the supply, the standard slave three times (M12, M8,
// black wire), the A/B slave four times.
std::vector<NavigatorPick> userRoadPicks() {
    std::vector<NavigatorPick> picks = roadPicks();
    picks.push_back(picks.back());
    picks.push_back(picks.back());
    return picks;
}

// Projet > Produits du catalogue (F2); each pick in the navigator's "Par fonction" tree, its
// row of the list chosen with Enter, the model's dialog and the validation confirmed; the
// navigator left by Fichier > Quitter.
std::string fillStoreByHand() {
    std::string script = "key f2\n";
    for (const NavigatorPick& pick : userRoadPicks())
        script += "wait caption \"Catalogue Electronique*\"\n" + menuPath({"Navigation", "Par fonction"}) +
                  "click id 101 line " + std::to_string(pick.treeLine) + "\n"
                  "click id 129 point 30 " + std::to_string(28 + 20 * (pick.row - 1)) + "\n"
                  "key enter\n" + pick.configure +
                  "answer OK\n"
                  "answer OK\n";
    return script + "wait caption \"Catalogue Electronique*\"\n" + menuPath({"Fichier", "Quitter"}) +
           "gone caption \"Catalogue Electronique*\"\n"
           "wait caption Projet1\n";
}

// The store's lines once the picks are in: the supply under "Infrastructure", the seven
// slaves under "Esclaves", the master under "Maîtres" (a group emptied keeps its line).
constexpr int kMasterLine = 21, kSupplyLine = 11, kFirstSlaveLine = 12;

// The Montage page; the master, the supply (the question about a segment without supply
// answered) and the seven slaves dragged from the store onto the network.
std::string wireByHand() {
    std::string script = pageTab("Montage") + dragStoreLineIntoTreeScript(kMasterLine, 60) + "answer OK\n" +
                         dragStoreLineIntoTreeScript(kSupplyLine, 60);
    for (int i = 0; i < 7; ++i) script += dragStoreLineIntoTreeScript(kFirstSlaveLine, i % 2 ? 120 : 60);
    // The last slave is in the tree with its address.
    return script + "click id 1136 item \"Z2-S4I-AB*@5A\"\n";
}

// Every page reached by a click on its tab, the network tree's page last.
std::string everyPageByTab() {
    std::string script;
    for (const char* label : {"Système", "Consommation", "Références", "Schéma", "Montage"}) script += pageTab(label);
    return script;
}

// A page by its key (Ctrl+1 to Ctrl+5), printed through Fichier > Imprimer la page to the
// PDF file ("Print to file" of the print dialog); back in the project's window.
std::string printPageByHand(const char* key, const std::string& pdf) {
    return std::string("key ") + key + "\n" + menuPath({"Fichier", "Imprimer la page"}) + printDialogToFileScript(pdf);
}

// A page by its key, printed with Ctrl+P as above, then shown in the print preview and the
// preview closed by its Fermer button.
std::string printAndPreviewByHand(const char* key, const std::string& pdf) {
    return std::string("key ") + key + "\n"
           "key ctrl+p\n" +
           printDialogToFileScript(pdf) + menuPath({"Fichier", "Aperçu avant impression"}) +
           "wait caption \"&Fermer\"\n"  // the preview's bar
           "click\n"
           "gone caption \"&Fermer\"\n"
           "wait caption Projet1\n";
}

// The store's line of the welcome's console, above the picks' groups.
constexpr int kConsoleLine = 7;

// The store's context menu on a line: "Renommer...", the name typed into the object's name
// dialog.
std::string renameInStoreByHand(int line, const std::string& name) {
    return "rclick id 1 line " + std::to_string(line) + "\n"
           "click menu \"Renommer...\"\n"
           "wait class \"#32770\"\n"
           "text " + quoted(name) + "\n"
           "answer OK\n";
}

// From the network tree's page (the topology page shows the connections to place in the
// store's pane), the store's context menu on the console: copied, pasted there, pasted again through
// Edition > Coller (grey until the store's copy), then named anew in the object's name
// dialog. The store then holds three consoles, one of them named "atelier".
std::string storeEditsByHand() {
    const std::string console = "rclick id 1 line " + std::to_string(kConsoleLine) + "\n";
    return "key ctrl+3\n"
           "click id 1 line " + std::to_string(kConsoleLine) + "\n" + console + "click menu Copier\n"
           "wait caption Projet1\n" + console + "click menu Coller\n"
           "wait caption Projet1\n"
           "click id 1 line " + std::to_string(kConsoleLine) + "\n" + menuPath({"Edition", "Coller"}) +
           "wait caption Projet1\n" + renameInStoreByHand(kConsoleLine, "atelier") + "wait caption Projet1\n";
}

// The slaves by address: the standard ones take 1 to 3, the A/B ones the halves of 4 and
// 5; five addresses make a cycle of seven slots of 156 us, twice that for the A/B halves.
struct Slave {
    const char* address;
    const char* part;
    const char* profile;
    const char* cycleUs;
};
const Slave kSlaves[] = {{"1", "Z2-S4I", "7.F.E", "1092"},     {"2", "Z2-S4O-M8", "7.F.E", "1092"},
                         {"3", "Z2-S4I-BK", "7.F.E", "1092"},  {"4A", "Z2-S4I-AB", "7.A.E", "2184"},
                         {"4B", "Z2-S4I-AB", "7.A.E", "2184"}, {"5A", "Z2-S4I-AB", "7.A.E", "2184"},
                         {"5B", "Z2-S4I-AB", "7.A.E", "2184"}};

// The network tree's page by its tab, and each slave's item there, found by its part
// number and address.
std::string slavesInTreeByHand() {
    std::string script = pageTab("Montage");
    for (const Slave& s : kSlaves)
        script += "click id 1136 item " + quoted(std::string(s.part) + "*@" + s.address) + "\n";
    return script;
}

// Opened again, the store lists each group in the project's order, where each pasted
// product went first (its line went last): the console named "atelier", the console the
// two pastes were made from, is the last of the three lines.
constexpr int kRenamedConsoleLine = kConsoleLine + 2;

// The program started again: the welcome dialog closed; the project opened through
// Fichier > Ouvrir... with its name typed, its network seen in the tree, the two reports
// exported again; the renamed console named otherwise, then back (Enregistrer is grey
// while the project is as opened), and the project saved (Ctrl+S); closed, a new project
// made by Ctrl+N (the Fichier menu of a project lists the recent files) and the project opened
// again as the first recent file, its network seen again; the program quit by its keys
// (Alt+F, then Quitter's mnemonic), with nothing to ask.
std::string openAgainByHand(const std::string& project, const std::string& consumption,
                            const std::string& references) {
    return "limit 30000\n"
           "input x\n"
           "wait caption Bienvenue\n"
           "click caption Annuler\n"
           "gone caption Bienvenue\n" +
           menuPath({"Fichier", "Ouvrir..."}) + "file " + quoted(project) + "\n"
           "wait caption reseau.bpl\n" +
           slavesInTreeByHand() + exportsByHand(consumption, references) +
           renameInStoreByHand(kRenamedConsoleLine, "poste") + "wait caption reseau.bpl\n" +
           renameInStoreByHand(kRenamedConsoleLine, "atelier") + "wait caption reseau.bpl\n"
           "key ctrl+s\n" +
           menuPath({"Fichier", "Fermer"}) + "gone caption reseau.bpl\n"
           "key ctrl+n\n"  // the main frame's own key, with no project open
           "wait caption Projet1\n" + menuPath({"Fichier", "1 *reseau.bpl"}) + "wait caption reseau.bpl\n" +
           slavesInTreeByHand() +
           "key alt+f\n"
           "key q\n";
}

// The printed row that begins with this word (blanks before it aside), empty when none does.
std::string rowBeginningWith(const std::string& text, const std::string& word) {
    for (const std::string& line : textLines(text)) {
        const size_t start = line.find_first_not_of(' ');
        if (start != std::string::npos && line.compare(start, word.size() + 1, word + " ") == 0) return line;
    }
    return {};
}

TEST_F(RoadTest, ANetworkBuiltByHandThroughTheXServerIsExportedPrintedSavedAndOpenedAgain) {
    const std::string project = path("reseau.bpl"), consumption = path("conso.txt"), references = path("refs.txt"),
                      treePdf = path("montage.pdf"), systemPdf = path("systeme.pdf"),
                      consumptionPdf = path("conso.pdf"), referencesPdf = path("refs.pdf"),
                      systemCtrlPPdf = path("systeme_ctrl_p.pdf"), topologyPdf = path("schema.pdf"),
                      editedReferences = path("refs_magasin.txt"), savedConsumption = path("conso_enregistre.txt"),
                      savedReferences = path("refs_enregistre.txt");
    const std::string script = newProjectByHand() + fillStoreByHand() + wireByHand() + everyPageByTab() +
                               exportsByHand(consumption, references) + printAndPreviewByHand("ctrl+3", treePdf) +
                               printPageByHand("ctrl+5", systemPdf) + printAndPreviewByHand("ctrl+5", systemCtrlPPdf) +
                               printAndPreviewByHand("ctrl+4", consumptionPdf) +
                               printAndPreviewByHand("ctrl+2", referencesPdf) +
                               printAndPreviewByHand("ctrl+1", topologyPdf) + storeEditsByHand() +
                               exportsByHand(savedConsumption, savedReferences) +
                               "key ctrl+s\n"  // a new project: its name is asked
                               "file " + quoted(project) + "\n"
                               "wait file " + quoted(project) + "\n"
                               "wait caption reseau.bpl\n" +
                               // The references exported over the project's own file: refused.
                               menuPath({"Fichier", "Exporter", "Références (texte)..."}) +
                               "wait caption \"Enregistrer sous\"\n"
                               "wait text id 1152 reseau.txt\n"
                               "file " + quoted(project) + "\n"
                               "answer YES\n"  // the file exists: replace it
                               "answer OK\n"   // refused: it is the open project's
                               "wait caption reseau.bpl\n" +
                               menuPath({"Fichier", "Exporter", "Références (texte)..."}) +
                               "file " + quoted(editedReferences) + "\n"
                               "wait file " + quoted(editedReferences) + "\n"
                               "answer OK\n" +
                               menuPath({"Fichier", "Quitter"});
    RunResult run = play("by_hand", script, {}, 3 * kRunLimit);
    ASSERT_TRUE(run.ended && run.played()) << run.log;
    EXPECT_EQ(run.status, 0) << run.log;
    // The project was saved, and stays what was saved: the export over it was refused.
    const std::string saved = readFile(project);
    EXPECT_GT(saved.size(), 1000u);
    EXPECT_EQ(saved.find("Z2-M30\t1\t"), std::string::npos) << "the project holds no export";
    EXPECT_TRUE(run.hasBox("est celui d'un projet ouvert")) << run.log;
    // The catalogue sessions of the run (the program's and the navigator's) left no empty
    // error log in the Windows folder.
    for (const auto& entry : std::filesystem::directory_iterator(windows)) {
        if (entry.path().extension() == ".err") {
            EXPECT_GT(entry.file_size(), 0u) << entry.path();
        }
    }
    // The store's edits are in it: the renamed console, and three consoles in all.
    EXPECT_NE(saved.find("atelier"), std::string::npos);
    EXPECT_NE(readFile(editedReferences).find("\nZ2-CONS\t3\t"), std::string::npos) << readFile(editedReferences);

    // The system page: each slave's row, with its address, cycle time, profile and part number.
    const std::string plan = pdfText(systemPdf);
    for (const Slave& s : kSlaves) {
        const std::string row = rowBeginningWith(plan, s.address);
        for (const std::string& part : {s.cycleUs + std::string(" us"), std::string(s.profile), std::string(s.part)})
            EXPECT_NE(row.find(part), std::string::npos) << s.address << ": " << part << "\n" << plan;
    }

    // The consumption report: the supply's capacity, the segment's full current and its
    // demand, each element's current on the yellow cable in the order of the tree.
    const std::string report = readFile(consumption);
    for (const char* value :
         {"(A) : 4.000\r\n", "Courant total (A) : 0.580\r\n", " (A) : 0.292\r\n",
          "1\tMa\xEEtre AS-i A/B\tZ2-M30\tjaune\t0.250\r\n", "2\tEsclave standard\tZ2-S4I\tjaune\t0.045\r\n",
          "3\tEsclave standard\tZ2-S4O-M8\tjaune\t0.060\r\n", "4\tEsclave standard\tZ2-S4I-BK\tjaune\t0.045\r\n",
          "5\tEsclave A/B\tZ2-S4I-AB\tjaune\t0.045\r\n", "8\tEsclave A/B\tZ2-S4I-AB\tjaune\t0.045\r\n"})
        EXPECT_NE(report.find(value), std::string::npos) << value << "\n" << report;

    // The references: each part number with the quantity the project holds.
    const std::string rows = "\n" + readFile(references);
    for (const char* row : {"Z2-M30\t1\t", "Z2-P4A\t1\t", "Z2-S4I\t1\t", "Z2-S4I-AB\t4\t", "Z2-S4I-BK\t1\t",
                            "Z2-S4O-M8\t1\t", "Z2-CAB-YE\t1\t", "Z2-CONS\t1\t"})
        EXPECT_NE(rows.find(std::string("\n") + row), std::string::npos) << row << "\n" << rows;

    // On paper: the tree with every slave's address, the consumption page's figures, the
    // references page's part numbers.
    const struct {
        std::string pdf;
        std::vector<std::string> texts;
    } printed[] = {{treePdf, {"Ma\xC3\xAEtre AS-i A/B", "Z2-P4A", "@1", "@3", "@4A", "@4B", "@5A", "@5B"}},
                   {consumptionPdf, {"4.000", "0.580", "0.292", "Z2-S4I-BK"}},
                   {referencesPdf, {"Z2-M30", "Z2-S4I-AB", "Z2-CONS"}},
                   {systemCtrlPPdf, {"1092 us", "2184 us", "Z2-S4I-AB"}},
                   {topologyPdf, {}}};
    for (const auto& p : printed) {
        SCOPED_TRACE(p.pdf);
        EXPECT_EQ(busplan::commandOutput("qpdf --check '" + p.pdf + "' >/dev/null 2>&1; echo $?"), "0\n");
        const std::string text = pdfText(p.pdf);
        for (const std::string& t : p.texts) EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    }

    // Started again on the same Windows folder, the project opened by hand: the same
    // network, the same reports, and saved again the same bytes. The file is given an old
    // time first, so that its new time shows the save was made.
    const auto saveTime = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(project, saveTime);
    const std::string reopenedConsumption = path("conso_rouvert.txt"), reopenedReferences = path("refs_rouvert.txt");
    RunResult again =
        play("again", openAgainByHand(project, reopenedConsumption, reopenedReferences), {}, 2 * kRunLimit);
    ASSERT_TRUE(again.ended && again.played()) << again.log;
    EXPECT_EQ(again.status, 0) << again.log;
    EXPECT_FALSE(again.hasBox("Unexpected file format")) << again.log;
    for (const char* text : kOpeningComplaints) EXPECT_FALSE(again.hasBox(text)) << text << "\n" << again.log;
    EXPECT_EQ(again.log.find("== ", again.log.find("script: done")), std::string::npos) << "asked at the quit\n"
                                                                                        << again.log;
    EXPECT_EQ(readFile(reopenedConsumption), readFile(savedConsumption));
    EXPECT_EQ(readFile(reopenedReferences), readFile(savedReferences));
    EXPECT_GT(std::filesystem::last_write_time(project), saveTime) << "the project was not saved again";
    EXPECT_TRUE(readFile(project) == saved) << "the project saved again differs from its file";
}

} // namespace
