// A wired network of the sample catalogue's products in a project window on the real
// catalogue access library: the products taken through a navigator consultation (a result
// file as the navigator writes it, read and refreshed by the program), dragged with the
// mouse from the store into the network tree, and read back on the system, consumption
// and references pages. Only the navigator's window is a double.
#include "project_fixture.h"

#include "catalogue_doubles.h"
#include "sample_installation.h"
#include "sample_products.h"

#include "views/asi_arbre_view.h"
#include "views/asi_store.h"
#include "views/catalogue_access.h"
#include "views/consumption_grid.h"
#include "views/interface_file.h"
#include "views/references_grid.h"
#include "views/references_view.h"
#include "views/system_view.h"

#include "bpres_network_doc_ids.h"
#include "bpres_references_ids.h"
#include "network/asi_data.h"
#include "network/catalogue_task.h"
#include "network/catx_catalogue_queries.h"
#include "network/consumption_view.h"
#include "network/hardware_part.h"
#include "network/network_tree.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace viewstest {
IMPLEMENT_DYNCREATE(CPageTemoin, CView)
IMPLEMENT_DYNCREATE(CCadreAsiTemoin, CAsiSplit)
}  // namespace viewstest

namespace {

using viewstest::Script;
using Texts = std::vector<std::string>;

// The products picked in the navigator, in the order they are dropped into the tree.
const char* const kProduits[] = {"Z2-M30", "Z2-P4A", "Z2-S4I", "Z2-S4O-M8", "Z2-S4I-BK", "Z2-S4I-AB", "Z2-S4I-AB"};

class WiredNetworkTest : public viewstest::ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        // The real catalogue access library behind the network's queries.
        network::SetCatalogueQueries(&network::CatalogueCatx());
        CInfoCat::Exit();
        ASSERT_EQ(installation.Build(), "");
        set("Pathnames", "InfoCat", installation.infoCat.c_str());
        Script() = viewstest::CatalogueScript();
        CSessionNavigation::Instance().Fermer();
        // The navigator hands its picks once, then the user closes it.
        navigator.Configure = [](LONG, LPCSTR, LPCSTR, LPCSTR) { return Script().configure++ == 0 ? LONG(0) : LONG(-1); };
        views::SetNavigateur(&navigator);
        CCatElectronik::SetTacheNavigation("cnavi");
        CTacheCatalogue::SetNomTache("TEST");
        EnregistrerClassesInterface();
        app.OnFileNew();
        split = dynamic_cast<CAsiSplit*>(frame->MDIGetActive());
        ASSERT_NE(split, nullptr);
        split->ShowWindow(SW_SHOWMAXIMIZED);
        working = split->GetAsiWorkingView();
        ASSERT_NE(working, nullptr);
        store = dynamic_cast<CAsiMagView*>(split->GetPaneView(1))->GetAsiMagasin();
        tree = dynamic_cast<CAsiArbreView*>(working->GetView(2));
        system = dynamic_cast<CAsiSystView*>(working->GetView(5));
        conso = dynamic_cast<CAsiConsoView*>(working->GetView(4));
        refs = dynamic_cast<CReferencesView*>(working->GetView(1));
        ASSERT_TRUE(store && tree && system && conso && refs);
        doc = dynamic_cast<CAsiDoc*>(tree->GetDocument());
        ASSERT_NE(doc, nullptr);
    }
    void TearDown() override {
        ProjectTest::TearDown();
        LibererClassesInterface();
        CSessionNavigation::Instance().Fermer();
        views::SetNavigateur(nullptr);
        CTacheCatalogue::SetNomTache(nullptr);
        installation.Remove();
    }
    CRuntimeClass* frameClass() override { return RUNTIME_CLASS(CAsiSplit); }

    // The navigator's result file of the picks, written by the program's own writer.
    static std::string resultFile(const std::string& path) {
        CObArray choices;
        for (const char* part : kProduits) choices.Add(networktest::sampleChoice(part));
        EXPECT_EQ(EcrireFichierInterface(path.c_str(), choices, 1), INT_PTR(std::size(kProduits)));
        for (INT_PTR i = 0; i < choices.GetSize(); ++i) delete choices[i];
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The products of the maker's catalogue through the frame's navigator command.
    void consulter() {
        Script().resultFile = resultFile(path("picks.bin"));
        ASSERT_TRUE(split->AjouterDepuisCatalogue(1));
        win32PumpMessages();
    }

    // The first part number of an element.
    static std::string reference(CBasicData* data) {
        auto* element = dynamic_cast<CAsiData*>(data);
        CStringArray numbers;
        return element && element->GetReferences(numbers) && numbers.GetSize() ? std::string(numbers[0]) : "";
    }
    // The store's products under their groups: family, then part number.
    void produitsDuMagasin(CBasicData* parent, std::vector<std::pair<std::string, std::string>>& out) {
        for (CBasicData* child = parent->m_pEnfant; child; child = child->m_pSuivant) {
            if (child->m_dwEtat & kEtatGroupe) {
                produitsDuMagasin(child, out);
                continue;
            }
            CString family;
            parent->GetFamille(family);
            out.emplace_back(std::string(family), reference(child));
        }
    }
    // The first product of a part number with a line in the store (the connection objects
    // of the tree wait in the store's hidden group, without a line).
    CBasicData* enMagasin(const char* part) {
        CBasicData* found = nullptr;
        std::function<void(CBasicData*)> walk = [&](CBasicData* parent) {
            for (CBasicData* child = parent->m_pEnfant; child && !found; child = child->m_pSuivant) {
                if (child->m_dwEtat & kEtatGroupe) walk(child);
                else if (reference(child) == part && store->GetItemObjet(child) >= 0) found = child;
            }
        };
        walk(store->m_pRacine);
        return found;
    }

    // A store line dragged with the mouse below the tree's last item.
    void glisserDansLArbre(CBasicData* product) {
        ASSERT_NE(product, nullptr);
        const int item = store->GetItemObjet(product);
        ASSERT_GE(item, 0);
        const int line = int(HIWORD(DWORD(store->FindItem(item, 0, 1))));
        store->SetTopIndex(line);
        CRect rect;
        store->GetItemRect(line, &rect);
        CPoint from = rect.CenterPoint();
        store->ClientToScreen(&from);
        CTreeCtrl& control = tree->m_arbre;
        HTREEITEM last = control.GetRootItem();
        for (HTREEITEM i = last; i; i = control.GetNextVisibleItem(i)) last = i;
        control.GetItemRect(last, &rect, FALSE);
        CPoint to(10, rect.bottom + 4);
        control.ClientToScreen(&to);
        // A person's pause between two drags: two presses at one place are no double click.
        win32AdvanceClock(1000);
        win32MouseDown(Win32MouseButton::Left, from.x, from.y);
        win32PumpMessages();
        for (CPoint step : {CPoint(from.x, from.y + 8), to, CPoint(to.x + 1, to.y)}) {
            win32MouseMove(step.x, step.y);
            win32PumpMessages();
        }
        win32MouseUp(Win32MouseButton::Left, to.x + 1, to.y);
        win32PumpMessages();
        EXPECT_EQ(::GetCapture(), nullptr);
    }

    Texts adresses() {
        CObArray slaves;
        doc->GetDocMat()->GetEsclaves(slaves);
        Texts out;
        for (INT_PTR i = 0; i < slaves.GetSize(); ++i) out.emplace_back(LPCTSTR(static_cast<CAsiDataMat*>(slaves[i])->m_strAdresse));
        return out;
    }
    std::string systeme(const char* address, int col) {
        CString text;
        system->GetGrille()->GetCellText(UINT(std::abs(system->ChercherLigne(address))), UINT(col), text);
        return std::string(text);
    }
    // The page's grid among its children (its place holder in the form has the grid's id).
    CAsiGrilleConso* grilleConso() {
        for (CWnd* child = conso->GetWindow(GW_CHILD); child; child = child->GetNextWindow())
            if (auto* grid = dynamic_cast<CAsiGrilleConso*>(CWnd::FromHandlePermanent(child->GetSafeHwnd()))) return grid;
        ADD_FAILURE() << "no consumption grid";
        return nullptr;
    }
    // The rows of a grid from row 1, columns joined by "|".
    template <class Grid> static Texts lignes(Grid* grid, std::vector<int> cols) {
        Texts out;
        for (int row = 1; row < int(grid->GetRowCount()); ++row) {
            std::string line;
            for (size_t i = 0; i < cols.size(); ++i) {
                CString text;
                grid->GetCellText(UINT(row), UINT(cols[i]), text);
                line += (i ? "|" : "") + std::string(text);
            }
            out.push_back(line);
        }
        return out;
    }
    std::string champ(int id) {
        CString text;
        conso->GetDlgItemText(id, text);
        return std::string(text);
    }
    // Whether the page paints a field of its own on red.
    bool enRouge(int id) {
        CWnd* field = conso->GetDlgItem(id);
        if (!field) return false;
        CClientDC dc(field);
        dc.SetBkColor(RGB(255, 255, 255));
        conso->SendMessage(WM_CTLCOLORSTATIC, WPARAM(dc.GetSafeHdc()), LPARAM(field->GetSafeHwnd()));
        return dc.GetBkColor() == RGB(255, 0, 0);
    }
    HTREEITEM itemDuType(WORD type) {
        CTreeCtrl& control = tree->m_arbre;
        for (HTREEITEM i = control.GetRootItem(); i; i = control.GetNextVisibleItem(i))
            if (CAsiData* data = tree->m_pArbreReseau->GetData(i); data && data->m_nType == type) return i;
        return nullptr;
    }
    // The references grid's first section (up to its empty row): part number and quantity.
    static Texts premiereSection(CGrilleRefs* grid) {
        Texts out;
        for (const std::string& line : lignes(grid, {1, 2})) {
            if (line == "|") break;
            out.push_back(line);
        }
        return out;
    }
    // A click of the mouse on a control, through the input driver.
    static void cliquer(CWnd* control) {
        ASSERT_NE(control, nullptr);
        CRect rect;
        control->GetWindowRect(&rect);
        win32AdvanceClock(1000);
        win32MouseClick(Win32MouseButton::Left, rect.CenterPoint().x, rect.CenterPoint().y);
        win32PumpMessages();
    }
    // The products taken through the navigator and dropped into the tree in the order of
    // their list: the master, the supply, the standard and the A/B slaves.
    void cablerReseau() {
        consulter();
        working->SelectTab(2, FALSE, TRUE);
        for (const char* part : kProduits) glisserDansLArbre(enMagasin(part));
    }

    networktest::SampleInstallation installation;
    NavigatorCalls navigator = viewstest::RecordingNavigator();
    CAsiSplit* split = nullptr;
    CAsiWorkingView* working = nullptr;
    CAsiMagasin* store = nullptr;
    CAsiArbreView* tree = nullptr;
    CAsiSystView* system = nullptr;
    CAsiConsoView* conso = nullptr;
    CReferencesView* refs = nullptr;
    CAsiDoc* doc = nullptr;
};

// The navigator's picks reach the store, each under the group of its model's family.
TEST_F(WiredNetworkTest, TheNavigatorsPicksReachTheStoreInTheirGroups) {
    consulter();
    std::vector<std::pair<std::string, std::string>> products;
    produitsDuMagasin(store->m_pRacine, products);
    std::sort(products.begin(), products.end());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Esclaves", "Z2-S4I"},    {"Esclaves", "Z2-S4I-AB"},      {"Esclaves", "Z2-S4I-AB"}, {"Esclaves", "Z2-S4I-BK"},
        {"Esclaves", "Z2-S4O-M8"}, {"Infrastructure", "Z2-P4A"}, {"Ma\xEEtres", "Z2-M30"}};
    EXPECT_EQ(products, expected);
    // Each has its line, and the navigator's session stays open for the next consultation.
    for (const char* part : kProduits) EXPECT_NE(enMagasin(part), nullptr) << part;
    EXPECT_GT(CSessionNavigation::Instance().GetSession(), 0);
}

// Dropped into the tree with the mouse, the A/B master, the supply and the slaves leave the
// store; the standard slaves take whole addresses, the A/B ones the two halves of the next,
// and the system page shows the cycle of each.
TEST_F(WiredNetworkTest, ProductsDroppedIntoTheTreeGetTheirAddressesAndCycleTimes) {
    cablerReseau();
    EXPECT_EQ(adresses(), (Texts{"1", "2", "3", "4A", "4B"}));
    for (const char* part : kProduits) EXPECT_EQ(enMagasin(part), nullptr) << part << " left in the store";
    // The one message: the master's segment has no supply until the supply follows it.
    CString format, warning;
    format.LoadString(IDS_CONSO_SANS_ALIMENTATION);
    warning.Format(format, 1);
    ASSERT_EQ(frameworktest::boxes().size(), 1u);
    EXPECT_EQ(frameworktest::boxes()[0].text, std::string(warning));

    working->SelectTab(5, FALSE, TRUE);
    const struct {
        const char* address;
        const char* cycle;
        const char* profile;
        const char* part;
    } rows[] = {{"1", "936 us", "7.F.E", "Z2-S4I "},     {"2", "936 us", "7.F.E", "Z2-S4O-M8 "},
                {"3", "936 us", "7.F.E", "Z2-S4I-BK "},  {"4A", "1872 us", "7.A.E", "Z2-S4I-AB "},
                {"4B", "1872 us", "7.A.E", "Z2-S4I-AB "}};
    for (const auto& row : rows) {
        EXPECT_EQ(systeme(row.address, 1), row.cycle) << row.address;
        EXPECT_EQ(systeme(row.address, 2), row.profile) << row.address;
        EXPECT_EQ(systeme(row.address, 4), row.part) << row.address;
    }
    EXPECT_EQ(systeme("5", 1), "");
}

// On the topology drawing each product takes its own symbol of the drawing library, named
// by the catalogue's topology symbol base: the master, the supply and every slave (standard
// or A/B), none the default box.
TEST_F(WiredNetworkTest, EachProductOfTheTreeNamesItsOwnTopologySymbol) {
    cablerReseau();
    auto symbole = [](CAsiData* data) {
        CString name;
        if (data) data->GetNomSymbole(name);
        return std::string(name);
    };
    const HTREEITEM master = itemDuType(kTypeMaitre), supply = itemDuType(kTypeAlim);
    ASSERT_TRUE(master && supply);
    EXPECT_EQ(symbole(tree->m_pArbreReseau->GetData(master)), "TMAITRE");
    EXPECT_EQ(symbole(tree->m_pArbreReseau->GetData(supply)), "TALIM");
    CObArray slaves;
    doc->GetDocMat()->GetEsclaves(slaves);
    ASSERT_EQ(slaves.GetSize(), 5);
    for (INT_PTR i = 0; i < slaves.GetSize(); ++i)
        EXPECT_EQ(symbole(dynamic_cast<CAsiData*>(slaves[i])), "TESCL") << reference(dynamic_cast<CAsiData*>(slaves[i]));
}

// The consumption page: each element's current, the supply's capacity, the full current
// and the weighted demand (a fixed part plus half the rest, each cut to whole milliamperes);
// once the supply goes back to the store, the capacity and the demand are shown red.
TEST_F(WiredNetworkTest, TheConsumptionPageShowsEachCurrentAndTheSegmentsDemand) {
    cablerReseau();
    working->SelectTab(4, FALSE, TRUE);
    CAsiGrilleConso* grid = grilleConso();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(lignes(grid, {2, 3, 4}), (Texts{"Z2-M30|jaune|0.250", "Z2-S4I|jaune|0.045", "Z2-S4O-M8|jaune|0.060",
                                               "Z2-S4I-BK|jaune|0.045", "Z2-S4I-AB|jaune|0.045", "Z2-S4I-AB|jaune|0.045"}));
    EXPECT_EQ(champ(IDC_CONSO_CAPACITE), "4.000 A");
    EXPECT_EQ(champ(IDC_CONSO_COURANT), "0.490 A");
    // 125 + 22 + (10 + 25) + 22 + 22 + 22 mA.
    EXPECT_EQ(champ(IDC_CONSO_DEMANDE), "0.248 A");
    for (int id : {IDC_CONSO_CAPACITE, IDC_CONSO_DEMANDE}) EXPECT_FALSE(enRouge(id)) << id;

    working->SelectTab(2, FALSE, TRUE);
    HTREEITEM supply = itemDuType(kTypeAlim);
    ASSERT_NE(supply, nullptr);
    tree->m_arbre.SelectItem(supply);
    frameworktest::boxes().clear();
    tree->SendMessage(WM_COMMAND, CTreeCtrlEx::kCmdRetirerAuMagasin);
    win32PumpMessages();
    EXPECT_EQ(itemDuType(kTypeAlim), nullptr);
    EXPECT_NE(enMagasin("Z2-P4A"), nullptr) << "the supply is back in the store";
    working->SelectTab(4, FALSE, TRUE);
    EXPECT_EQ(champ(IDC_CONSO_CAPACITE), "0.000 A");
    EXPECT_EQ(champ(IDC_CONSO_DEMANDE), "0.248 A");
    for (int id : {IDC_CONSO_CAPACITE, IDC_CONSO_DEMANDE}) EXPECT_TRUE(enRouge(id)) << id;
    EXPECT_FALSE(enRouge(IDC_CONSO_COURANT));
}

// The references page lists the network's part numbers, one line an element in detail and
// summed by part number otherwise, the detail box switching between the two.
TEST_F(WiredNetworkTest, TheReferencesPageListsThePartNumbersDetailedAndCumulated) {
    cablerReseau();
    working->SelectTab(1, FALSE, TRUE);
    CGrilleRefs* grid = refs->GetGrille();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->m_bCumule) << "a new project's page is cumulated";
    const Texts cumulated = {"Z2-M30|1",    "Z2-P4A|1",    "Z2-S4I|1",    "Z2-S4I-AB|2",
                             "Z2-S4I-BK|1", "Z2-S4O-M8|1"};
    EXPECT_EQ(premiereSection(grid), cumulated);
    cliquer(refs->GetDlgItem(IDC_REFS_DETAIL));
    EXPECT_FALSE(grid->m_bCumule);
    EXPECT_EQ(premiereSection(grid), (Texts{"Z2-M30|1", "Z2-P4A|1", "Z2-S4I|1", "Z2-S4I-AB|1", "Z2-S4I-AB|1",
                                            "Z2-S4I-BK|1", "Z2-S4O-M8|1"}));
    cliquer(refs->GetDlgItem(IDC_REFS_DETAIL));
    EXPECT_TRUE(grid->m_bCumule);
    EXPECT_EQ(premiereSection(grid), cumulated);
}

}  // namespace
