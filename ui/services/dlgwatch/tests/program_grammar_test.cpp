// The main program's grammar as the build compiled it: every name it uses answered by the
// test host from the manifest, then runs of scripted event sequences judged by the host
// calls they make, each made with its manifest's argument count.
#include "monitor.h"
#include "monitor_fixture.h"

#include "dlgwatch_testhost/manifest.h"

#include <algorithm>
#include <map>

using namespace dlgwatch_testhost;
using Names = std::vector<std::string>;
using dlgwatch_tests::messageBoxes;

namespace {

const std::string kGrammarDir = BUSPLAN_GRAMMAR_DIR;

enum : WORD {
    NOUVEAU = 57600, OUVRIR = 57601, FERMER = 57602, ENREGISTRER = 57603, QUITTER = 57665,
    ZOOM_BOITE = 32801, CLIC = 0xFF02, GLISSE = 0xFF03, PRESSION = 0xFF04, ECHAP = 0xFF06, PLACEMENT = 63490,
    ACTIVATION_VUE = 0xFF00,
    PAGE_TOPOLOGIE = 32810, PAGE_REFERENCES = 32811, PAGE_MONTAGE = 32812, PAGE_CONSO = 32813, PAGE_SYSTEME = 32814,
    CATALOGUE_ELECTRONIK = 32820, CATALOGUE_ADDITIONNEL = 32821, EXPORT_REFS = 5082, EXPORT_CONSO = 32830,
    EXPORT_TOPOLOGIE = 32831, IMPRIMER_PAGE = 32832, IMPRIMER = 57607, APERCU = 57609, CABLE_PLAT = 57347,
    CABLE_AUXILIAIRE = 57348, RECTANGLE = 32840, VUE_PRECEDENTE = 32803, EDITION_EFFACER = 0x13F0,
};

HostEvent ev(WORD code, std::function<void()> before = nullptr)
{
    HostEvent e{code, {0, 0, 0, 0}, nullptr};
    e.before = std::move(before);
    return e;
}

// A press and a release at a point of the view: the events a click gives the grammar.
std::vector<HostEvent> clickAt(HDC dc, LONG x, LONG y)
{
    return {ev(PRESSION, [=] { MO_MouseDown(dc, x, y, MK_LBUTTON); }), ev(CLIC, [=] { MO_MouseUp(dc, x, y, 0); })};
}

class ProgramGrammarTest : public dlgwatch_tests::MonitorTest {
protected:
    void SetUp() override
    {
        MonitorTest::SetUp();
        manifest = readManifest(kGrammarDir + "/busplan.manifest");
        ASSERT_GT(manifest.size(), 400u);
        for (const auto& [name, entry] : manifest) host.addNames({{name, entry.arguments, entry.role}});
        // Start-up: the welcome box chooses nothing unless a test says otherwise.
        host.script("ComparerVariableEx", {{0}, {0}});
        // The active drawing is no topology sheet unless a test says otherwise: the sheet's
        // AS-i symbol tool makes nothing there.
        host.script("FolCreateStandardObject", {{0}, {0}, {0}, {0}});
    }

    // Runs the grammar on the events; the calls after start-up.
    Names run(std::vector<HostEvent> events)
    {
        for (HostEvent& e : events) host.post(e.code, e.before);
        CMoniteur* m = track(host.createMonitor(kGrammarDir + "/busplan.d32"));
        EXPECT_TRUE(m->m_valid);
        EXPECT_TRUE(messageBoxes().empty()) << "every name resolves, no message";
        MO_LancerMoniteur(m);
        for (const HostCall& c : host.calls) {
            auto entry = manifest.find(c.name);
            if (entry == manifest.end()) continue; // the monitor hooks
            EXPECT_EQ(int(c.args.size()), entry->second.arguments + (entry->second.role == Role::EndCallback ? 1 : 0))
                << c.name;
        }
        Names names = host.callNames();
        auto afterStart = std::find(names.begin(), names.end(), "AsiAcceuil");
        EXPECT_NE(afterStart, names.end());
        return Names(afterStart + 1, names.end());
    }

    // The calls of interest: no tool hooks, no start-up comparisons.
    static Names without(Names calls, const Names& dropped)
    {
        calls.erase(std::remove_if(calls.begin(), calls.end(),
                                   [&](const std::string& n) {
                                       return std::find(dropped.begin(), dropped.end(), n) != dropped.end();
                                   }),
                    calls.end());
        return calls;
    }
    static Names essential(const Names& calls)
    {
        return without(calls, {"__ActiveOutil", "__DesactiveOutil", "__SauvegardeOutil", "__RestaureOutil",
                               "ComparerVariableEx", "SelectInit", "RefreshSelectGhost"});
    }

    // A fresh run on these command events with these scripted answers: its calls of interest.
    using Scripts = std::vector<std::pair<std::string, std::vector<ScriptedResult>>>;
    Names runCommands(const std::vector<WORD>& codes, const Scripts& scripts)
    {
        host.calls.clear();
        host.clearScripts();
        host.script("ComparerVariableEx", {{0}, {0}});
        for (const auto& [name, results] : scripts) host.script(name, results);
        std::vector<HostEvent> events;
        for (WORD e : codes) events.push_back(ev(e));
        return essential(run(events));
    }

    std::map<std::string, ManifestEntry> manifest;
};

} // namespace

TEST_F(ProgramGrammarTest, StartUpBuildsTheWindowThenWaitsForCommands)
{
    Names all = run({});
    const Names startup = host.callNames();
    auto at = [&](const char* n) { return std::find(startup.begin(), startup.end(), n) - startup.begin(); };
    for (const char* hook : {"SetPaint", "SetNew", "SetSerialize", "SetActivate", "SetDelete", "SetIsClipboardEmpty"})
        EXPECT_LT(at(hook), at("CreerFenetrePrincipale")) << hook;
    // The project document writes and reads its file itself (the sheet through the
    // serialise hook): no open or save hook takes the file from it.
    for (const char* hook : {"SetOpen", "SetSave", "SetCreate"})
        EXPECT_EQ(at(hook), std::ptrdiff_t(startup.size())) << hook;
    EXPECT_LT(at("CreerFenetrePrincipale"), at("InitMenuSansDoc"));
    EXPECT_LT(at("FinMenuSansDoc"), at("CreerBarreOutils"));
    EXPECT_LT(at("CreerBoutonPalette"), at("SetBitmapBarreEtat"));
    EXPECT_LT(at("SetBitmapBarreEtat"), at("AfficherFenetrePrincipale"));
    EXPECT_LT(at("AfficherFenetrePrincipale"), at("AsiAcceuil"));
    // The document hooks are handed the functions the resolver gave for their names.
    const HostCall& setPaint = host.calls[size_t(at("SetPaint"))];
    EXPECT_EQ(setPaint.args[0], reinterpret_cast<MonitorCell>(host.resolve("DocPaint")));
    EXPECT_EQ(essential(all), Names{}) << "no input: the run ends";
}

// The tips of the tool bar and the palettes' buttons are French, with their accents, in the
// program's code page as its resources are; each names its command as the menus and the
// pages' tabs do.
TEST_F(ProgramGrammarTest, TheToolBarsTipsAreFrenchInTheProgramsCodePage)
{
    run({});
    std::map<WORD, std::string> tips;
    for (const HostCall& c : host.calls)
        if ((c.name == "CreerBoutonOutil" || c.name == "CreerBoutonPalette") && !c.args.empty())
            tips[*reinterpret_cast<const WORD*>(c.args.back())] = reinterpret_cast<const char*>(c.args.front());
    const std::pair<WORD, const char*> expected[] = {
        {NOUVEAU, "Nouveau projet"},
        {OUVRIR, "Ouvrir un projet"},
        {ENREGISTRER, "Enregistrer"},
        {IMPRIMER, "Imprimer"},
        {CATALOGUE_ELECTRONIK, "Produits du catalogue"},
        {PAGE_TOPOLOGIE, "Sch\xE9ma"},
        {PAGE_REFERENCES, "R\xE9" "f\xE9rences"},
        {PAGE_MONTAGE, "Montage"},
        {PAGE_CONSO, "Consommation"},
        {PAGE_SYSTEME, "Syst\xE8me"},
        {VUE_PRECEDENTE, "Vue pr\xE9" "c\xE9" "dente"},
        {CABLE_PLAT, "C\xE2" "ble plat"},
        {CABLE_AUXILIAIRE, "C\xE2" "ble auxiliaire"},
        {RECTANGLE, "Rectangle"},
    };
    for (const auto& [command, tip] : expected) EXPECT_EQ(tips[command], tip) << "command " << command;
}

TEST_F(ProgramGrammarTest, TheWelcomeBoxLeadsToANewOrAnOpenedProject)
{
    host.script("ComparerVariableEx", {{1}});
    EXPECT_EQ(essential(run({})), (Names{"AsiFolCreate", "NouveauDocument", "ApminInitIhm"}))
        << "the panes show the new project, its store the prepared objects";
}

TEST_F(ProgramGrammarTest, CommandsOfTheFileMenu)
{
    struct Case {
        const char* what;
        std::vector<WORD> events;
        std::vector<std::pair<std::string, std::vector<ScriptedResult>>> scripts;
        Names expected;
    };
    const Case cases[] = {
        {"new, then exit without documents", {NOUVEAU, QUITTER}, {{"DocumentPresent", {{0}}}},
         {"AsiFolCreate", "NouveauDocument", "ApminInitIhm", "DocumentPresent", "DeleteTabPoints"}},
        // The panes of an opened project show its contents, as a new one's do.
        {"open", {OUVRIR}, {}, {"GetNomOuvrirDefaultDir", "AsiFolCreate", "OuvrirDocument", "AsiDocInitData", "ApminInitIhm"}},
        {"open failing", {OUVRIR}, {{"OuvrirDocument", {{0}}}}, {"GetNomOuvrirDefaultDir", "AsiFolCreate", "OuvrirDocument"}},
        {"open cancelled", {OUVRIR}, {{"GetNomOuvrirDefaultDir", {{0}}}}, {"GetNomOuvrirDefaultDir"}},
        {"save a named document", {ENREGISTRER}, {}, {"DocNomme", "GetNomDocument", "Sauver"}},
        {"save an unnamed document", {ENREGISTRER}, {{"DocNomme", {{0}}}},
         {"DocNomme", "GetNomSauverDefaultDir", "Sauver"}},
        {"close a modified document, saving it", {FERMER}, {},
         {"DocModifie", "DlgDocModifie", "DocNomme", "GetNomDocument", "Sauver", "Fermer"}},
        // No: the question is answered (done) with 0, which is not Yes.
        {"close a modified document without saving", {FERMER}, {{"ComparerVariableEx", {{0}, {0}, {0}}}},
         {"DocModifie", "DlgDocModifie", "Fermer"}},
        // Cancel, or Yes and then no name or a failed save: the document stays open and
        // an exit stops there.
        {"close a modified document, the question cancelled", {FERMER}, {{"DlgDocModifie", {{0}}}},
         {"DocModifie", "DlgDocModifie"}},
        {"close a modified unnamed document, Yes, no name given", {FERMER},
         {{"ComparerVariableEx", {{0}, {0}, {1}}}, {"DocNomme", {{0}}}, {"GetNomSauverDefaultDir", {{0}}}},
         {"DocModifie", "DlgDocModifie", "DocNomme", "GetNomSauverDefaultDir"}},
        {"close a modified document, Yes, the save failed", {FERMER}, {{"ComparerVariableEx", {{0}, {0}, {1}}}, {"Sauver", {{0}}}},
         {"DocModifie", "DlgDocModifie", "DocNomme", "GetNomDocument", "Sauver"}},
        {"exit, the question cancelled, then exit again answering No", {QUITTER, QUITTER},
         {{"DocumentPresent", {{1}, {1}, {0}}}, {"DlgDocModifie", {{0}, {1}}}, {"ComparerVariableEx", {{0}, {0}, {0}}}},
         {"DocumentPresent", "DocModifie", "DlgDocModifie", "DocumentPresent", "DocModifie", "DlgDocModifie", "Fermer",
          "DocumentPresent", "DeleteTabPoints"}},
        {"exit with one modified and one unmodified document", {QUITTER},
         {{"DocumentPresent", {{1}, {1}, {0}}}, {"DocModifie", {{1}, {0}}}, {"ComparerVariableEx", {{0}, {0}, {0}}}},
         {"DocumentPresent", "DocModifie", "DlgDocModifie", "Fermer", "DocumentPresent", "DocModifie", "Fermer",
          "DocumentPresent", "DeleteTabPoints"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(runCommands(c.events, c.scripts), c.expected);
    }
}

TEST_F(ProgramGrammarTest, PagesProductsExportsAndThePagesPrintout)
{
    struct Case {
        const char* what;
        WORD event;
        std::vector<std::pair<std::string, std::vector<ScriptedResult>>> scripts;
        Names expected;
    };
    const Case cases[] = {
        // The store shows what the topology takes (the connection objects) on its page only.
        {"topology page", PAGE_TOPOLOGIE, {}, {"ApminSwitchModeFaceAvant", "ActivationDoc", "AsiSetMagTopoActive"}},
        {"references page", PAGE_REFERENCES, {}, {"AsiSetMagTopoActive", "ApminSwitchModeRefs"}},
        {"network tree page", PAGE_MONTAGE, {}, {"AsiSetMagTopoActive", "AsiSwitchModeMontage"}},
        {"consumption page", PAGE_CONSO, {}, {"AsiSetMagTopoActive", "AsiSwitchModeConso"}},
        {"system page", PAGE_SYSTEME, {}, {"AsiSetMagTopoActive", "AsiSwitchModeSysteme"}},
        {"maker's catalogue", CATALOGUE_ELECTRONIK, {}, {"ApminCatalogueElectronik"}},
        {"additional catalogue, no frame", CATALOGUE_ADDITIONNEL, {{"ApminCatalogueAdditionnel", {{0}}}},
         {"ApminCatalogueAdditionnel"}},
        {"references text", EXPORT_REFS, {}, {"GetNomSauverDefaultDir", "ApminExportRefs"}},
        {"references text, no name", EXPORT_REFS, {{"GetNomSauverDefaultDir", {{0}}}}, {"GetNomSauverDefaultDir"}},
        {"consumption report", EXPORT_CONSO, {}, {"GetNomSauverDefaultDir", "AsiExportCons"}},
        {"topology drawing", EXPORT_TOPOLOGIE, {}, {"AsiGetWmfSauverDefaultDir", "AsiDocExportWmf"}},
        {"topology drawing, no name", EXPORT_TOPOLOGIE, {{"AsiGetWmfSauverDefaultDir", {{0}}}},
         {"AsiGetWmfSauverDefaultDir"}},
        {"the page shown, printed", IMPRIMER_PAGE, {}, {"ApminPrintWorkView", "Print"}},
        // Print and preview of any page: the page shown first (a grid page prints itself),
        // then the drawing view when it is the one shown.
        {"print", IMPRIMER, {}, {"ApminPrintWorkView", "Print"}},
        {"preview", APERCU, {}, {"ApminPrintWorkView", "PrintPreview"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scripts scripts = c.scripts;
        scripts.push_back({"DocumentPresent", {{0}}});
        Names expected = c.expected;
        // The exit that ends the run, freeing the drop area.
        expected.push_back("DocumentPresent");
        expected.push_back("DeleteTabPoints");
        EXPECT_EQ(runCommands({c.event, QUITTER}, scripts), expected);
        // The page previews (1) or prints (null).
        for (const HostCall& call : host.calls) {
            if (call.name != "ApminPrintWorkView") continue;
            EXPECT_EQ(call.args[0] ? *reinterpret_cast<const LONG*>(call.args[0]) : 0, c.event == APERCU ? 1 : 0);
        }
    }
}

// A project is named in the projects' dialog (their folder, the project's extension), a
// text export in the exports' (their folder, ".txt"): a dialog of no kind proposed the
// project's own path for an export and started in the current folder.
TEST_F(ProgramGrammarTest, EachFileDialogIsAskedForItsKind)
{
    constexpr WORD kEnregistrerSous = 57604;
    constexpr LONG kProjets = 1, kExports = 2;
    const struct {
        const char* what;
        WORD event;
        Scripts scripts;
        LONG kind;
    } cases[] = {
        {"save as", kEnregistrerSous, {}, kProjets},
        {"save an unnamed document", ENREGISTRER, {{"DocNomme", {{0}}}}, kProjets},
        {"references text", EXPORT_REFS, {}, kExports},
        {"consumption report", EXPORT_CONSO, {}, kExports},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scripts scripts = c.scripts;
        scripts.push_back({"DocumentPresent", {{0}}});
        runCommands({c.event, QUITTER}, scripts);
        std::vector<LONG> kinds;
        for (const HostCall& call : host.calls)
            if (call.name == "GetNomSauverDefaultDir")
                kinds.push_back(call.args[1] ? *reinterpret_cast<const LONG*>(call.args[1]) : 0);
        EXPECT_EQ(kinds, std::vector<LONG>{c.kind});
    }
}

// What the views post beside the commands: each is taken wherever the run waits, most
// without an action (the drawing's drag notices...), and an input no rule
// takes is traced and dropped. None ends the run: the exit after it still closes.
TEST_F(ProgramGrammarTest, EveryEventTheViewsPostLeavesTheCommandLoopRunning)
{
    struct Case {
        const char* what;
        WORD event;
        Names expected;
    };
    const Case cases[] = {
        {"a page shown: the escape event, which ends any tool", 65286, {}},
        // A page picked by its tab: the topology's drawing becomes the current document
        // and the store hands symbols, the other pages end that, as the Pages menu does.
        {"the topology page's own", 5114, {"ActivationDoc", "AsiSetMagTopoActive"}},
        {"the references page's own", 5115, {"AsiSetMagTopoActive"}},
        {"the network tree page's own", 5116, {"AsiSetMagTopoActive"}},
        {"the schema page's own", 5117, {}},
        {"the consumption and system grids' own", 5130, {"AsiSetMagTopoActive"}},
        {"the layers shown", 5090, {}},
        {"a project window minimised", 62219, {}},
        {"the drawing's selection lost", 0x13F1, {}},
        {"objects chosen by number", 0x13F2, {}},
        {"a drag entering the drawing", 0x13E8, {}},
        {"leaving it", 0x13E9, {}},
        {"moving over it", 0x13EA, {}},
        {"dropped on it", 0x13EB, {}},
        {"a double click", 0xFF05, {}},
        {"tab", 0xFF08, {}},
        {"enter", 0xFF09, {}},
        {"the preview ended", 0xFF0A, {}},
        {"the store's paste", 5078, {"ApminColler"}},
        {"the store's new name", 5109, {"ApminUpdateSelectionCaps", "ApminProprieteSelectData"}},
        {"the store's properties", 5079, {"ApminUpdateSelectionCaps", "ApminProprieteSelectData"}},
        {"the store's information", 5091, {"ApminUpdateSelectionCaps", "ApminProprieteSelectData"}},
        {"a drawing's edit command", 0x13ED, {"EvenementIgnore"}},
        {"a command of no menu", 4242, {"EvenementIgnore"}},
        {"a click with no tool to take it", CLIC, {"EvenementIgnore"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Names expected = c.expected;
        expected.push_back("DocumentPresent");
        expected.push_back("DeleteTabPoints");
        EXPECT_EQ(runCommands({c.event, QUITTER}, {{"DocumentPresent", {{0}}}}), expected);
    }
}

// A view's event that comes while a tool waits for its click is taken without ending the
// tool: the zoom box still zooms (a page shown by its tab would end it, as Escape does).
TEST_F(ProgramGrammarTest, AViewsEventDuringAToolLeavesTheToolWaiting)
{
    HDC dc = host.dc;
    const Names calls = essential(run({
        ev(ZOOM_BOITE),
        ev(5130),
        ev(5090),
        ev(PRESSION, [dc] { MO_MouseDown(dc, 0, 0, MK_LBUTTON); }),
        ev(GLISSE, [dc] {
             MO_MouseMove(dc, 9, 9, MK_LBUTTON);
             MO_MouseUp(dc, 9, 9, 0);
         }),
    }));
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Zoom"), calls.end()) << ::testing::PrintToString(calls);
}

// Each gesture of the selection tool is then applied to the drawing, with the tool's state
// and a fresh area, and the drawing redrawn; a drawing that holds a selection afterwards
// takes the project's edit commands, whose Clear removes what it holds. A gesture the
// drawing refuses leaves the command loop running.
TEST_F(ProgramGrammarTest, AClickAndADragGoToTheSelectionToolThenToTheDrawing)
{
    host.script("DocDoSelection", {{1}, {1}, {0}});
    host.script("DocIsSelectionEmpty", {{0}, {1}});
    host.onCall("CreerVariableInt", [&](const HostCall&) {
        host.script("CreerVariableInt", {{1, 1, reinterpret_cast<MonitorCell>(MO_CreerVariable(4, 0))}});
    });
    HDC dc = host.dc;
    const Names calls = essential(run({
        ev(ACTIVATION_VUE),
        ev(PRESSION, [dc] { MO_MouseDown(dc, 0, 0, MK_LBUTTON); }),
        ev(CLIC, [dc] { MO_MouseUp(dc, 0, 0, 0); }),
        ev(EDITION_EFFACER),
        ev(PRESSION, [dc] { MO_MouseDown(dc, 0, 0, MK_LBUTTON); }),
        ev(GLISSE, [dc] {
             MO_MouseMove(dc, 5, 5, MK_LBUTTON);
             MO_MouseMove(dc, 9, 9, MK_LBUTTON);
             MO_MouseUp(dc, 9, 9, 0);
         }),
        ev(PRESSION, [dc] { MO_MouseDown(dc, 3, 3, MK_LBUTTON); }),
        ev(CLIC, [dc] { MO_MouseUp(dc, 3, 3, 0); }),
        ev(PAGE_CONSO),
    }));
    EXPECT_EQ(calls, (Names{"ActivationVue", "SelectDown", "SelectUp", "InitTabPoints", "GetCoordBoite",
                            "DocDoSelection", "ApminInvaliderDessin", "DocIsSelectionEmpty", "AsiGrfClaimsSelection",
                            "InitTabPoints", "DocDeleteSelection", "ApminInvaliderDessin", "SelectDown", "SelectGhost",
                            "SelectGhost", "SelectUp", "InitTabPoints", "GetCoordBoite", "DocDoSelection",
                            "ApminInvaliderDessin", "DocIsSelectionEmpty", "SelectDown", "SelectUp", "InitTabPoints",
                            "GetCoordBoite", "DocDoSelection", "AsiSetMagTopoActive", "AsiSwitchModeConso"}));
    // The drawing is handed the state the selection tool's gesture left.
    MonitorCell state = 0;
    std::vector<const HostCall*> applied;
    for (const HostCall& c : host.calls) {
        if (c.name == "SelectDown" && !c.args.empty()) state = c.args[0];
        if (c.name == "DocDoSelection") applied.push_back(&c);
    }
    ASSERT_NE(state, 0);
    ASSERT_EQ(applied.size(), 3u);
    for (const HostCall* c : applied) {
        ASSERT_EQ(c->args.size(), 6u);
        EXPECT_EQ(c->args[4], state);
    }
}

TEST_F(ProgramGrammarTest, AZoomBoxADropAndEscape)
{
    HDC dc = host.dc;
    const Names calls = essential(run({
        ev(ZOOM_BOITE),
        ev(PRESSION, [dc] { MO_MouseDown(dc, 0, 0, MK_LBUTTON); }),
        ev(GLISSE, [dc] {
             MO_MouseMove(dc, 20, 20, MK_LBUTTON);
             MO_MouseUp(dc, 20, 20, 0);
         }),
        ev(PLACEMENT),
        ev(PRESSION, [dc] { MO_MouseDown(dc, 0, 0, MK_LBUTTON); }),
        ev(CLIC, [dc] { MO_MouseUp(dc, 0, 0, 0); }),
        ev(PLACEMENT),
        ev(ECHAP),
    }));
    // The store is in its topology-placing state while the product is placed.
    EXPECT_EQ(without(calls, {"InitTabPoints", "ApminGetDragData", "FolCreateStandardObject"}),
              (Names{"BoiteDynamique", "BoiteDynamique", "BoiteDynamique", "BoiteDynamique", "GetCoordBoite", "Zoom",
                     "AsiSetMagTopoActive", "ApminSetGhostData_Doc", "ApminDrawGhost_Doc", "ApminDropDraggedData_Doc",
                     "ApminInvaliderDessin", "AsiSetMagTopoActive", "ApminDrawGhost_Doc", "AsiSetMagTopoActive",
                     "ApminSetGhostData_Doc", "ApminDrawGhost_Doc", "AsiSetMagTopoActive", "ApminDrawGhost_Doc"}));
    std::vector<BYTE> states;
    for (const HostCall& c : host.calls)
        if (c.name == "AsiSetMagTopoActive") states.push_back(*reinterpret_cast<const BYTE*>(c.args[0]));
    EXPECT_EQ(states, (std::vector<BYTE>{1, 0, 1, 0}));
}

// On the topology sheet an element dragged from the store becomes a symbol through the
// sheet's AS-i symbol tool: the symbol follows the cursor (the standard list drawn with the
// creation mode, then the device context), the click lays it where it stands and the element
// leaves the store; a refused place or Escape lays nothing. Each time the rest of the
// standard list goes.
TEST_F(ProgramGrammarTest, OnTheTopologySheetADropLaysTheElementsSymbol)
{
    host.clearScripts();
    host.script("ComparerVariableEx", {{0}, {0}});
    host.script("FolPushStandard", {{1}, {0}});
    HDC dc = host.dc;
    auto drop = [dc](LONG x, LONG y) {
        std::vector<HostEvent> events{ev(PLACEMENT)};
        for (HostEvent& e : clickAt(dc, x, y)) events.push_back(e);
        return events;
    };
    std::vector<HostEvent> events = drop(30, 40);
    for (HostEvent& e : drop(50, 60)) events.push_back(e); // refused by the sheet
    events.push_back(ev(PLACEMENT));
    events.push_back(ev(ECHAP));
    const Names calls = essential(run(events));
    EXPECT_EQ(without(calls, {"InitTabPoints", "FolDrawStandard"}),
              (Names{"FolCreateStandardObject", "GetCoordPoint", "FolPushStandard", "AsiDocMajMagasin",
                     "ApminInvaliderDessin", "FolDestroyStandard", "FolCreateStandardObject", "GetCoordPoint",
                     "FolPushStandard", "FolDestroyStandard", "FolCreateStandardObject", "FolDestroyStandard"}))
        << "the store stays in the topology page's state";
    const HostCall* create = nullptr;
    std::vector<const HostCall*> drawn;
    for (const HostCall& c : host.calls) {
        if (c.name == "FolCreateStandardObject" && !create) create = &c;
        if (c.name == "FolDrawStandard") drawn.push_back(&c);
    }
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(*reinterpret_cast<const LONG*>(create->args[0]), 63490) << "the AS-i symbol tool";
    EXPECT_EQ(create->args[2], 0) << "no library file: the element's symbol is prepared";
    ASSERT_FALSE(drawn.empty()) << "the symbol follows the cursor";
    for (const HostCall* c : drawn) {
        EXPECT_EQ(c->args[0], create->args[1]) << "the creation mode first";
        EXPECT_EQ(c->args[1], reinterpret_cast<MonitorCell>(dc)) << "then the device context";
    }
    for (const HostCall& c : host.calls) {
        if (c.name == "FolPushStandard") {
            EXPECT_EQ(c.args[2], create->args[1]);
        }
    }
}

// The topology palette's tools: a cable tool lays a cable at each second click until another
// input ends it (the rest of what it was drawing goes), on a drawing that is no sheet it does
// nothing; the rectangle tool makes the box drawn with the button held.
TEST_F(ProgramGrammarTest, ThePalettesCableAndRectangleToolsDrawOnTheSheet)
{
    host.clearScripts();
    host.script("ComparerVariableEx", {{0}, {0}});
    host.script("FolCreateStandardObject", {{1}, {0}});
    HDC dc = host.dc;
    std::vector<HostEvent> events{ev(CABLE_PLAT)};
    for (HostEvent& e : clickAt(dc, 10, 10)) events.push_back(e);
    for (HostEvent& e : clickAt(dc, 90, 10)) events.push_back(e);
    events.push_back(ev(ECHAP));
    events.push_back(ev(CABLE_AUXILIAIRE)); // no sheet: nothing is drawn
    events.push_back(ev(RECTANGLE));
    events.push_back(ev(PRESSION, [dc] { MO_MouseDown(dc, 5, 5, MK_LBUTTON); }));
    events.push_back(ev(GLISSE, [dc] {
        MO_MouseMove(dc, 40, 30, MK_LBUTTON);
        MO_MouseUp(dc, 40, 30, 0);
    }));
    const Names calls = essential(run(events));
    EXPECT_EQ(without(calls, {"InitTabPoints", "FolDrawStandard", "RectangleGhost"}),
              (Names{"FolCreateStandardObject", "GetCoordPoint", "FolPushStandard", "ApminInvaliderDessin",
                     "GetCoordPoint", "FolPushStandard", "ApminInvaliderDessin", "FolDestroyStandard",
                     "ApminInvaliderDessin", "FolCreateStandardObject", "GetCoordBoite", "DocCreateRectangle",
                     "ApminInvaliderDessin"}));
    std::vector<LONG> codes;
    for (const HostCall& c : host.calls)
        if (c.name == "FolCreateStandardObject") codes.push_back(*reinterpret_cast<const LONG*>(c.args[0]));
    EXPECT_EQ(codes, (std::vector<LONG>{CABLE_PLAT, CABLE_AUXILIAIRE}));
    EXPECT_NE(std::find(calls.begin(), calls.end(), "FolDrawStandard"), calls.end()) << "the cable follows the cursor";
    EXPECT_NE(std::find(calls.begin(), calls.end(), "RectangleGhost"), calls.end()) << "the box is shown";
}

// The drawing page's drag record, which the framework writes into the grammar's variable, is
// what the ghost is made of; the drop gets the area the grammar made, emptied first.
TEST_F(ProgramGrammarTest, ADropIsHandedTheDragRecordAndTheArea)
{
    const MonitorCell record = MonitorCell(0x7F00) << 32 | 0x1234;
    const MonitorCell area = 0x5678;
    host.onCall("CreerVariableInt", [&](const HostCall&) {
        host.script("CreerVariableInt", {{1, 1, reinterpret_cast<MonitorCell>(MO_CreerVariable(4, 0))}});
    });
    host.onCall("ApminGetDragData", [&](const HostCall& c) { *reinterpret_cast<MonitorCell*>(c.args[0]) = record; });
    host.script("CreateTabPoints", {{1, 1, area}});
    HDC dc = host.dc;
    run({ev(PLACEMENT), ev(PRESSION, [dc] { MO_MouseDown(dc, 0, 0, MK_LBUTTON); }),
         ev(CLIC, [dc] { MO_MouseUp(dc, 0, 0, 0); })});
    std::map<std::string, MonitorCell> argument;
    for (const HostCall& c : host.calls)
        if (c.name == "ApminSetGhostData_Doc" || c.name == "ApminDropDraggedData_Doc" || c.name == "InitTabPoints")
            argument[c.name] = c.args[0];
    EXPECT_EQ(argument["ApminSetGhostData_Doc"], record);
    EXPECT_EQ(argument["InitTabPoints"], area);
    EXPECT_EQ(argument["ApminDropDraggedData_Doc"], area);

    // Without a drag record the product is not placed, and the command loop goes on.
    host.calls.clear();
    host.clearScripts();
    host.script("ComparerVariableEx", {{0}, {0}});
    host.script("FolCreateStandardObject", {{0}});
    host.script("ApminGetDragData", {{0}});
    const Names calls = essential(run({ev(PLACEMENT), ev(PAGE_CONSO)}));
    EXPECT_EQ(without(calls, {"InitTabPoints", "FolCreateStandardObject"}),
              (Names{"AsiSetMagTopoActive", "ApminGetDragData", "AsiSetMagTopoActive", "AsiSetMagTopoActive",
                     "AsiSwitchModeConso"}));
}
