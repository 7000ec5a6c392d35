// Real AS-i networks built the way the view builds them: addresses, cycle times, the
// network's limits, master changes with address conversion, removals and segments.
#include <gtest/gtest.h>

#include "bpres_network_ids.h"
#include "network/address_table.h"
#include "network_tree_fixture.h"

namespace networktest {
namespace {

const Produit kMaitre{kTypeMaitre, 100, 0, "M2"};
const Produit kMaitreAB{kTypeMaitre, 100, 0, "M3"};
const Produit kEsclave{kTypeEsclave, 30, 0, "S-3.F"};
const Produit kEsclaveAB{kTypeEsclave, 30, 0, "7.A.E"};
const Produit kAlim{kTypeAlim, 4000};
const Produit kRepeteur{kTypeRepeteur, 50, 0};

std::vector<std::string> suite(int from, int to, const char* letter = "") {
    std::vector<std::string> out;
    for (int n = from; n <= to; ++n) out.push_back(std::to_string(n) + letter);
    return out;
}

double cycle(const CAsiDocMat& doc, int index) {
    CObArray slaves;
    doc.GetEsclaves(slaves);
    return doc.GetTableAdresses()->GetTempsCycle(static_cast<CAsiData*>(slaves[index]));
}

TEST_F(NetworkTreeTest, ThirtyOneStandardSlavesUnderAMasterWithoutAB) {
    poser(kMaitre);
    EXPECT_FALSE(doc->GetTableAdresses()->m_bAdressageAB);
    for (int i = 0; i < 29; ++i) poser(kEsclave);
    // Slaves able of A/B addressing get whole addresses under this master.
    poser(kEsclaveAB);
    poser(kEsclaveAB);
    EXPECT_EQ(adresses(), suite(1, 31));
    EXPECT_EQ(deposer(kEsclave), 1);
    EXPECT_EQ(messages(), std::vector<std::string>{message(IDS_PLUS_D_ADRESSE)});
    for (int i = 0; i < 31; ++i) EXPECT_DOUBLE_EQ(cycle(*doc, i), 5148.0);
    EXPECT_EQ(arbre->m_nEsclaves, 31);
    EXPECT_EQ(doc->GetNbEsclaves(), 31);
    verifierComptes();
}

TEST_F(NetworkTreeTest, SixtyTwoABSlavesUnderAnABMaster) {
    poser(kMaitreAB);
    for (int i = 0; i < 62; ++i) poser(kEsclaveAB);
    std::vector<std::string> expected;
    for (int n = 1; n <= 31; ++n) {
        expected.push_back(std::to_string(n) + "A");
        expected.push_back(std::to_string(n) + "B");
    }
    EXPECT_EQ(adresses(), expected);
    EXPECT_EQ(deposer(kEsclaveAB), 1);
    for (int i = 0; i < 62; ++i) EXPECT_DOUBLE_EQ(cycle(*doc, i), 10296.0);
    verifierComptes();
}

TEST_F(NetworkTreeTest, AnalogueSlaveSeesItsOwnCycle) {
    poser(kMaitreAB);
    poser(kEsclave);
    poser({kTypeEsclave, 60, 0, "S-7.3.D"});
    EXPECT_DOUBLE_EQ(cycle(*doc, 1), 50000.0);
}

TEST_F(NetworkTreeTest, TenStandardThenTwentyABSlaves) {
    poser(kMaitreAB);
    for (int i = 0; i < 10; ++i) poser(kEsclave);
    for (int i = 0; i < 20; ++i) poser(kEsclaveAB);
    std::vector<std::string> expected = suite(1, 10);
    for (int n = 11; n <= 20; ++n) {
        expected.push_back(std::to_string(n) + "A");
        expected.push_back(std::to_string(n) + "B");
    }
    EXPECT_EQ(adresses(), expected);
    for (int i = 0; i < 10; ++i) EXPECT_DOUBLE_EQ(cycle(*doc, i), 3432.0);
    for (int i = 10; i < 30; ++i) EXPECT_DOUBLE_EQ(cycle(*doc, i), 6864.0);
    verifierComptes();
}

TEST_F(NetworkTreeTest, MasterWithoutABOverTooManyABSlavesIsRefused) {
    CAsiDataVueMat* master = poser(kMaitreAB);
    for (int i = 0; i < 40; ++i) poser(kEsclaveAB);
    ASSERT_EQ(retirer(master), 0);
    EXPECT_TRUE(doc->GetTableAdresses()->m_bAdressageAB);
    EXPECT_FALSE(arbre->m_bMaitre);
    BoxRecorder::boxes().clear();
    EXPECT_EQ(deposer(kMaitre), 1);
    CString text;
    AfxFormatString1(text, IDS_TROP_D_ESCLAVES, "31");
    ASSERT_EQ(BoxRecorder::boxes().size(), 1u);
    EXPECT_EQ(BoxRecorder::boxes()[0].first, std::string(LPCTSTR(text)));
    EXPECT_EQ(BoxRecorder::boxes()[0].second & MB_ICONMASK, UINT(MB_ICONSTOP));
    EXPECT_TRUE(doc->GetTableAdresses()->m_bAdressageAB);
    EXPECT_FALSE(arbre->m_bMaitre);
    verifierComptes();
}

TEST_F(NetworkTreeTest, MasterChangesConvertTheABSlaves) {
    CAsiDataVueMat* master = poser(kMaitreAB);
    for (int i = 0; i < 20; ++i) poser(kEsclaveAB);
    ASSERT_EQ(retirer(master), 0);
    verifierComptes();

    // No keeps the network as it is.
    BoxRecorder::answers() = {IDNO};
    EXPECT_EQ(deposer(kMaitre), 1);
    EXPECT_EQ(messages(), std::vector<std::string>{message(IDS_CONVERTIR_ADRESSES)});
    EXPECT_EQ(adresses().front(), "1A");

    BoxRecorder::answers() = {IDYES};
    CAsiDataVueMat* plain = produit(kMaitre);
    ASSERT_EQ(deposer(plain, dessous()), 0);
    std::vector<std::string> expected;
    for (int n = 1; n <= 10; ++n) {
        expected.push_back(std::to_string(10 + n));
        expected.push_back(std::to_string(n));
    }
    EXPECT_EQ(adresses(), expected);
    EXPECT_FALSE(doc->GetTableAdresses()->m_bAdressageAB);
    verifierComptes();

    // Without that master the network returns to A/B addressing.
    ASSERT_EQ(retirer(plain), 0);
    EXPECT_TRUE(doc->GetTableAdresses()->m_bAdressageAB);
    std::vector<std::string> back;
    for (const std::string& a : expected) back.push_back(a + "A");
    EXPECT_EQ(adresses(), back);
    verifierComptes();
}

TEST_F(NetworkTreeTest, LimitsOfTheNetwork) {
    poser({kTypeMaitre, 100, 0, "M3", "", "", "", 100, 21});
    EXPECT_EQ(deposer(kMaitreAB), 1);
    poser(kAlim);
    EXPECT_EQ(deposer(kAlim), 1);
    poser(kRepeteur);
    poser(kAlim);
    poser(kRepeteur);
    EXPECT_EQ(deposer(kRepeteur), 1);
    EXPECT_EQ(deposer({kTypeEsclave, 30, 0, "S-7.A.E"}), 1);
    EXPECT_EQ(messages(), (std::vector<std::string>{message(IDS_MAITRE_PRESENT), message(IDS_SEGMENT_ALIMENTE),
                                                    message(IDS_TROP_DE_SEGMENTS), message(IDS_PROFIL_NON_GERE)}));
    EXPECT_EQ(arbre->GetDernierSegment(), 3);
    // Warnings that let the element in: a safety product without a monitor, a product fed
    // from the black cable.
    BoxRecorder::boxes().clear();
    EXPECT_EQ(deposer({kTypeEsclave, 30, 0, "S-3.F", "", "", "", 111}), 0);
    EXPECT_EQ(deposer({kTypeEsclave, 30, 0, "S-3.F", "", "", "", 100, 0, true}), 0);
    EXPECT_EQ(messages(), (std::vector<std::string>{message(IDS_MONITEUR_ABSENT), message(IDS_PRODUIT_FIL_NOIR)}));
    EXPECT_EQ(BoxRecorder::boxes()[1].second & MB_ICONMASK, UINT(MB_ICONINFORMATION));
    EXPECT_EQ(doc->GetNbEsclaves(), 2);
    // With a monitor in the network a safety product passes without a word.
    poser({kTypeEsclave, 30, 0, "S-3.F", "", "", "", 230});
    BoxRecorder::boxes().clear();
    EXPECT_EQ(deposer({kTypeEsclave, 30, 0, "S-3.F", "", "", "", 111}), 0);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(arbre->m_nMoniteursSecurite, 1);
}

TEST_F(NetworkTreeTest, RepeatersOpenSegmentsAndTheirSuppliesAreKept) {
    CAsiDataVueMat* supply1 = poser(kAlim);
    CAsiDataVueMat* master = poser(kMaitreAB);
    CAsiDataVueMat* s1 = poser(kEsclave);
    CAsiDataVueMat* repeater = poser(kRepeteur);
    CAsiDataVueMat* supply2 = poser(kAlim);
    CAsiDataVueMat* s2 = poser(kEsclave);
    for (CAsiDataVueMat* e : {supply1, master, s1}) EXPECT_EQ(e->m_nSegment, 1);
    for (CAsiDataVueMat* e : {repeater, supply2, s2}) EXPECT_EQ(e->m_nSegment, 2);
    EXPECT_EQ(arbre->m_phAlimentations[0], arbre->TrouverItem(arbre->GetItemRacine(), supply1));
    EXPECT_EQ(arbre->m_phAlimentations[1], arbre->TrouverItem(arbre->GetItemRacine(), supply2));

    // A repeater dropped in front of the first slave renumbers what follows it.
    auto* inserted = produit(kRepeteur);
    ASSERT_EQ(deposer(inserted, sur(arbre->TrouverItem(arbre->GetItemRacine(), s1))), 0);
    EXPECT_EQ(inserted->m_nSegment, 2);
    EXPECT_EQ(s1->m_nSegment, 2);
    EXPECT_EQ(repeater->m_nSegment, 3);
    EXPECT_EQ(s2->m_nSegment, 3);

    // Cancel keeps the repeater and the supply of its segment.
    CAsiDataVueMat *gone = nullptr, *supply = nullptr;
    CObArray changed;
    HTREEITEM item = arbre->TrouverItem(arbre->GetItemRacine(), repeater);
    BoxRecorder::answers() = {IDCANCEL};
    EXPECT_EQ(arbre->SupprimerRepeteur(item, gone, supply, changed), 1);
    EXPECT_EQ(messages().back(), message(IDS_RETIRER_ALIMENTATION));
    EXPECT_NE(arbre->TrouverItem(arbre->GetItemRacine(), supply2), nullptr);
    // OK removes both; what followed returns to the segment in front.
    EXPECT_EQ(arbre->SupprimerRepeteur(item, gone, supply, changed), 0);
    EXPECT_EQ(gone, repeater);
    EXPECT_EQ(supply, supply2);
    doc->SupprimerNoeud(gone);
    doc->SupprimerNoeud(supply);
    EXPECT_EQ(s2->m_nSegment, 2);
    EXPECT_EQ(arbre->m_phAlimentations[2], nullptr);
    EXPECT_EQ(arbre->GetDernierSegment(), 2);
}

TEST_F(NetworkTreeTest, RemovingARepeaterWithoutSupplyAsksNothing) {
    poser(kMaitreAB);
    CAsiDataVueMat* repeater = poser(kRepeteur);
    CAsiDataVueMat* slave = poser(kEsclave);
    CAsiDataVueMat *gone = nullptr, *supply = nullptr;
    CObArray changed;
    EXPECT_EQ(arbre->SupprimerRepeteur(arbre->TrouverItem(arbre->GetItemRacine(), repeater), gone, supply, changed), 0);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(supply, nullptr);
    EXPECT_EQ(slave->m_nSegment, 1);
    EXPECT_EQ(changed.GetSize(), 1);
    doc->SupprimerNoeud(gone);
    // Not a repeater, or nothing selected: refused.
    EXPECT_EQ(arbre->SupprimerRepeteur(arbre->TrouverItem(arbre->GetItemRacine(), slave), gone, supply, changed), 1);
}

TEST_F(NetworkTreeTest, DropTargetsFromPoints) {
    HTREEITEM item;
    int mode;
    ASSERT_TRUE(arbre->GetCibleDepot(dessous(), item, mode));
    EXPECT_EQ(item, arbre->GetItemRacine());
    EXPECT_EQ(mode, 0);
    ASSERT_TRUE(arbre->GetCibleDepot(sur(arbre->GetItemRacine()), item, mode));
    EXPECT_EQ(mode, 2);
    CAsiDataVueMat* first = poser(kAlim);
    CAsiDataVueMat* master = poser(kMaitreAB);
    // Dropped on the root: first on the first level.
    auto* other = produit(kEsclave);
    ASSERT_EQ(deposer(other, sur(arbre->GetItemRacine())), 0);
    EXPECT_EQ(tree.GetChildItem(arbre->GetItemRacine()), arbre->TrouverItem(arbre->GetItemRacine(), other));
    HTREEITEM masterItem = arbre->TrouverItem(arbre->GetItemRacine(), master);
    ASSERT_TRUE(arbre->GetCibleDepot(sur(masterItem), item, mode));
    EXPECT_EQ(item, masterItem);
    EXPECT_EQ(mode, 1);
    // A non-AS-i product never goes on the root or on a first-level element.
    EXPECT_FALSE(arbre->GetCibleDepotNonAsi(sur(arbre->GetItemRacine()), item, mode));
    EXPECT_FALSE(arbre->GetCibleDepotNonAsi(dessous(), item, mode));
    EXPECT_FALSE(arbre->GetCibleDepotNonAsi(sur(masterItem), item, mode));
    (void)first;
}

TEST_F(NetworkTreeTest, RemovingUnderAnActiveDistributorTakesIt) {
    CAsiDataVueMat* active = poser({kTypeRepActif, 20, 0, "S-3.F"});
    active->m_nNbVoies = 2;
    HTREEITEM activeItem = arbre->TrouverItem(arbre->GetItemRacine(), active);
    HTREEITEM target;
    int mode;
    ASSERT_TRUE(arbre->GetCibleDepotNonAsi(sur(activeItem), target, mode));
    EXPECT_EQ(mode, 0);
    auto* io = produit({kTypeNonAsi, 10});
    ASSERT_EQ(deposer(io, sur(activeItem)), 0);
    EXPECT_EQ(active->m_nNbVoies, 1);
    EXPECT_EQ(arbre->m_nEsclaves, 1);
    ASSERT_EQ(retirer(io), 0);
    EXPECT_EQ(arbre->TrouverItem(arbre->GetItemRacine(), active), nullptr);
    EXPECT_EQ(arbre->m_nEsclaves, 0);
    EXPECT_EQ(doc->GetNbEsclaves(), 0);
    EXPECT_EQ(doc->GetTableAdresses()->GetNbUtilisees(), 0);
}

// A tap is known by its catalogue designation in any letter case.
TEST_F(NetworkTreeTest, RemovingUnderAFlatCableTapTakesIt) {
    for (const char* designation : {"D\xE9rivations pour c\xE2" "ble plat", "d\xC9RIVATIONS POUR C\xC2" "BLE PLAT"}) {
        Produit p{kTypeDivers};
        p.designation = designation;
        CAsiDataVueMat* tap = poser(p);
        CAsiDataVueMat* slave = produit(kEsclave);
        ASSERT_EQ(doc->AjouterNoeud(tap, nullptr, nullptr, nullptr, slave), 1);
        HTREEITEM tapItem = arbre->TrouverItem(arbre->GetItemRacine(), tap);
        arbre->InsererItem(tapItem, slave, 0);
        ASSERT_EQ(retirer(slave), 0);
        EXPECT_EQ(arbre->TrouverItem(arbre->GetItemRacine(), tap), nullptr) << designation;
        EXPECT_EQ(doc->GetNbEsclaves(), 0);
    }
}

TEST_F(NetworkTreeTest, RemovingUnderAPassiveDistributorGivesAChannelBack) {
    CAsiDataVueMat* connector = poser({kTypeConnecteur});
    connector->m_nNbVoies = 3;
    auto* cable = produit({kTypeRallonge});
    auto* slave = produit(kEsclave);
    ASSERT_EQ(doc->AjouterNoeud(connector, nullptr, nullptr, cable, slave), 1);
    HTREEITEM item = arbre->TrouverItem(arbre->GetItemRacine(), connector);
    HTREEITEM first = arbre->InsererItems(item, nullptr, cable, slave, 0);
    EXPECT_EQ(first, arbre->TrouverItem(arbre->GetItemRacine(), cable));
    HTREEITEM c, e;
    EXPECT_TRUE(arbre->GetConnecteurRallonge(arbre->TrouverItem(arbre->GetItemRacine(), slave), c, e));
    EXPECT_EQ(c, item);
    EXPECT_EQ(e, first);
    ASSERT_EQ(retirer(slave), 0);
    EXPECT_EQ(connector->m_nNbVoies, 4);
    EXPECT_NE(arbre->TrouverItem(arbre->GetItemRacine(), connector), nullptr);
    EXPECT_EQ(arbre->TrouverItem(arbre->GetItemRacine(), cable), nullptr);
}

TEST_F(NetworkTreeTest, FillingFollowsTheHardwareTree) {
    CAsiDataVueMat* supply = poser(kAlim);
    poser(kMaitreAB);
    CAsiDataVueMat* connector = poser({kTypeConnecteur});
    auto* cable = produit({kTypeRallonge});
    auto* slave = produit(kEsclaveAB);
    slave->m_strAdresse = "4B";
    ASSERT_EQ(doc->AjouterNoeud(connector, nullptr, nullptr, cable, slave), 1);
    CTreeCtrl second;
    ASSERT_TRUE(second.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 600), &host, 101));
    CArbreReseau other(&second);
    other.Init(doc.get());
    HTREEITEM slaveItem = other.TrouverItem(other.GetItemRacine(), slave);
    ASSERT_NE(slaveItem, nullptr);
    EXPECT_EQ(other.GetData(second.GetParentItem(slaveItem)), cable);
    EXPECT_EQ(other.GetData(second.GetParentItem(second.GetParentItem(slaveItem))), connector);
    EXPECT_EQ(other.m_phAlimentations[0], other.TrouverItem(other.GetItemRacine(), supply));
    EXPECT_EQ(other.m_nEsclaves, 1);
    EXPECT_TRUE(other.m_bMaitre);
    EXPECT_EQ(other.TrouverItem(other.GetItemRacine(), nullptr), nullptr);
    EXPECT_EQ(other.GetDernierDescendant(other.TrouverItem(other.GetItemRacine(), connector)), slave);
    // Every parent comes out open, as a first expansion leaves it, so the slave is a row.
    constexpr UINT ouvert = TVIS_EXPANDED | TVIS_EXPANDEDONCE;
    for (HTREEITEM parent = second.GetParentItem(slaveItem); parent; parent = second.GetParentItem(parent))
        EXPECT_EQ(second.GetItemState(parent, ouvert), ouvert) << LPCTSTR(second.GetItemText(parent));
    EXPECT_EQ(second.GetItemState(slaveItem, TVIS_EXPANDED), 0u) << "a leaf stays closed";
    bool rowShown = false;
    for (HTREEITEM row = second.GetFirstVisibleItem(); row; row = second.GetNextVisibleItem(row)) rowShown |= row == slaveItem;
    EXPECT_TRUE(rowShown);
    second.SelectItem(other.GetItemRacine());
    EXPECT_EQ(other.MajConnecteur(nullptr), 1);
    second.DestroyWindow();
}

TEST_F(NetworkTreeTest, EveryItemShowsItsPartNumberAndLabelFromItsInsertionAndAfterAFill) {
    CAsiDataVueMat* master = produit({kTypeMaitre, 100, 0, "M3", "ZM-1"});
    master->SetLibelle("Maitre");
    ASSERT_EQ(deposer(master, dessous()), 0);
    CAsiDataVueMat* slave = produit({kTypeEsclave, 30, 0, "7.A.E", "ZS-1"});
    slave->SetLibelle("Vanne");
    ASSERT_EQ(deposer(slave, dessous()), 0);
    CString masterText, slaveText;
    AfxFormatString1(masterText, IDS_LIGNE_LIBELLE, "Maitre");
    AfxFormatString2(slaveText, IDS_LIGNE_LIBELLE_ADRESSE, "Vanne", "1A");
    const CString expected[] = {"ZM-1 \n" + masterText, "ZS-1 \n" + slaveText};
    auto texts = [&](CTreeCtrl& control, CArbreReseau& controller) {
        return std::vector<CString>{control.GetItemText(controller.TrouverItem(controller.GetItemRacine(), master)),
                                    control.GetItemText(controller.TrouverItem(controller.GetItemRacine(), slave))};
    };
    EXPECT_EQ(texts(tree, *arbre), std::vector<CString>(std::begin(expected), std::end(expected)));
    // A project read again fills its tree from the hardware part: the texts are built anew.
    master->m_strTexteVue.Empty();
    slave->m_strTexteVue.Empty();
    CTreeCtrl second;
    ASSERT_TRUE(second.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 600), &host, 101));
    CArbreReseau other(&second);
    other.Init(doc.get());
    EXPECT_EQ(texts(second, other), std::vector<CString>(std::begin(expected), std::end(expected)));
    second.DestroyWindow();
}

// An item's text leaves out the part numbers of the connector model (the
// catalogue-information file's [MODELES] CONNECTEUR, asked in its [CATALOGUES] ASI
// catalogue) but the first, whether the element is dropped or the tree filled; each fill
// takes the file as it is when the fill starts.
TEST_F(NetworkTreeTest, TextsLeaveOutTheConnectorModelsPartNumbers) {
    AfxGetApp()->WriteProfileString("Pathnames", "InfoCat", path.c_str());
    catalogue.models = {{"ZC-M12", 170}, {"ZC-M8", 170}};
    CAsiDataVueMat* valve = produit({kTypeMaitre, 100, 0, "M3", "ZC-M8"});
    valve->SetChoix(makerChoice({{100, 1}}, {{6, 1, "100"}, {7, 1, "0"}, {5, 1, "M3"}},
                                {{"ZC-M8", "", 1}, {"ZV-2", "", 1}, {"ZC-M12", "", 1}}),
                    TRUE);
    valve->SetLibelle("Vanne");
    ASSERT_EQ(deposer(valve, dessous()), 0);
    CString label;
    AfxFormatString1(label, IDS_LIGNE_LIBELLE, "Vanne");
    auto fill = [&] {
        CTreeCtrl other;
        EXPECT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 600), &host, 101));
        CArbreReseau controller(&other);
        controller.Init(doc.get());
        CString text = other.GetItemText(controller.TrouverItem(controller.GetItemRacine(), valve));
        other.DestroyWindow();
        return text;
    };
    const struct {
        const char* connector;
        const char* catalogueCode;
        const char* parts;
    } cases[] = {{"170", "ASI", "ZC-M8 ZV-2 "}, {"171", "ASI", "ZC-M8 ZV-2 ZC-M12 "}, {"170", "ZK", "ZC-M8 ZV-2 "}};
    EXPECT_EQ(tree.GetItemText(arbre->TrouverItem(arbre->GetItemRacine(), valve)), CString("ZC-M8 ZV-2 \n") + label);
    for (const auto& c : cases) {
        write("MODELES", "CONNECTEUR", c.connector);
        write("CATALOGUES", "ASI", c.catalogueCode);
        catalogue.modelCatalogues.clear();
        EXPECT_EQ(fill(), CString(c.parts) + "\n" + label) << c.connector << " " << c.catalogueCode;
        EXPECT_EQ(catalogue.modelCatalogues, std::vector<std::string>(2, c.catalogueCode)) << c.catalogueCode;
    }
}

TEST_F(NetworkTreeTest, EmptyTreeHasOneSegment) {
    EXPECT_EQ(arbre->GetDernierSegment(), 1);
    EXPECT_EQ(arbre->GetSegment(arbre->GetItemRacine()), 0);
    EXPECT_EQ(tree.GetItemText(arbre->GetItemRacine()), CString(message(IDS_RACINE_RESEAU).c_str()));
}

}  // namespace
}  // namespace networktest

namespace networktest {
namespace {

// The catalogue keeps the connector's part numbers when asked again: the element suits it.
class ConnectorHost : public NetworkHost {
public:
    short PreparerModification(HWND, CChoixCatalogue&, WORD) override { return 0; }
};

TEST_F(NetworkTreeTest, DroppingOnAPassiveDistributor) {
    ConnectorHost connectorHost;
    network::SetHost(&connectorHost);
    CAsiDataVueMat* tap = poser({kTypeConnecteur, 0, 0, "", "ZT-M12"});
    tap->m_nNbVoies = 1;
    HTREEITEM tapItem = arbre->TrouverItem(arbre->GetItemRacine(), tap);
    CRect rect;
    tree.GetItemRect(tapItem, &rect, FALSE);
    ASSERT_GT(rect.Height(), 11);
    // The lower part of a distributor with a free channel: its last child, one channel less.
    auto* below = produit(kEsclave);
    ASSERT_EQ(deposer(below, CPoint(rect.left + 30, rect.top + 11)), 0);
    EXPECT_EQ(tree.GetParentItem(arbre->TrouverItem(arbre->GetItemRacine(), below)), tapItem);
    EXPECT_EQ(tap->m_nNbVoies, 0);
    CObArray under;
    doc->GetDescendants(tap, under);
    ASSERT_EQ(under.GetSize(), 1);
    EXPECT_EQ(under[0], below);
    // Without a free channel, and on the upper part, the element goes in front of it.
    tree.GetItemRect(tapItem, &rect, FALSE);
    auto* before = produit(kEsclave);
    ASSERT_EQ(deposer(before, CPoint(rect.left + 30, rect.top + 11)), 0);
    EXPECT_EQ(tree.GetNextSiblingItem(arbre->TrouverItem(arbre->GetItemRacine(), before)), tapItem);
    // Under a distributor with no free channel no element is placed in front of another.
    HTREEITEM target;
    int mode;
    EXPECT_FALSE(arbre->GetCibleDepot(sur(arbre->TrouverItem(arbre->GetItemRacine(), below)), target, mode));
    // Removing the element gives the channel back and keeps the distributor.
    ASSERT_EQ(retirer(below), 0);
    EXPECT_EQ(tap->m_nNbVoies, 1);
    EXPECT_NE(arbre->TrouverItem(arbre->GetItemRacine(), tap), nullptr);
    EXPECT_EQ(arbre->m_nEsclaves, 1);
    verifierComptes();
}

}  // namespace
}  // namespace networktest
