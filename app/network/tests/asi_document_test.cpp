// The AS-i document: its store groups, the AS-i part of the project file (hand-written
// bytes after the framework's part, a network saved and loaded again, damaged files), the
// store rebuilt at load with its catalogue check, the interface file, the summary and the
// slave list; the whole project file against one written by hand (tests/data).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <fstream>
#include <set>

#include "bpres_network_doc_ids.h"
#include "document_fixture.h"
#include "hex_fixture.h"
#include "network/app_profile.h"
#include "network/asi_document.h"
#include "network/network_tree.h"
#include "network/segment_consumption.h"

namespace networktest {
namespace {

// Where two files part, for a readable failure.
std::string firstDifference(const std::vector<BYTE>& a, const std::vector<BYTE>& b) {
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    if (at == a.size() && at == b.size()) return "the same";
    char text[96];
    std::snprintf(text, sizeof text, "sizes %zu and %zu, first difference at %zu: %02X against %02X", a.size(), b.size(), at,
                  at < a.size() ? a[at] : 0, at < b.size() ? b[at] : 0);
    return text;
}

class AsiDocTest : public DocumentTest {
protected:
    static std::vector<BYTE> save(CAsiDoc& doc) {
        return archiveBytes([&](CArchive& ar) { doc.Serialize(ar); });
    }
    static void load(CAsiDoc& doc, const std::vector<BYTE>& bytes) {
        readArchive(bytes, [&](CArchive& ar) { doc.Serialize(ar); });
    }
    static int loadFailure(const std::vector<BYTE>& bytes) {
        CAsiDoc doc;
        return readFailure(bytes, [&](CArchive& ar) { doc.Serialize(ar); });
    }
    // A stored product of a type with a maker choice of one part number.
    static CAsiData* stocke(WORD type, const char* part, WORD model, const char* name) {
        auto* product = new CAsiData(type);
        product->SetChoix(makerChoice({{model, 1, "A", name}}, {}, {{part, name, 1}}), TRUE);
        product->SetLibelle(name);
        return product;
    }
    static std::string part(const CBasicData* object) {
        CStringArray parts;
        auto* data = dynamic_cast<const CAsiData*>(object);
        return data && data->GetReferences(parts) && parts.GetSize() ? std::string(LPCTSTR(parts[0])) : "-";
    }
};

TEST_F(AsiDocTest, ANewStoreHasTheCatalogueGroupsAndTheFixedOnes) {
    answers.nodes[""] = {{"Esclaves", 0}};
    answers.nodes["Esclaves"] = {{"Esclave", 110}};
    CAsiDoc doc;
    CRuntimeClass* made = RUNTIME_CLASS(CAsiDoc);
    std::unique_ptr<CObject> dynamic(made->CreateObject());
    EXPECT_TRUE(dynamic->IsKindOf(RUNTIME_CLASS(CDezorodoDoc)));
    CBasicData* root = doc.GetRacineMagasin(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(children(root), (std::vector<std::string>{"CONNEXION", message(IDS_GROUPE_AUTRES), message(IDS_GROUPE_ASI_TIERS), "Esclaves"}));
    CGroupeDonnees* nested = doc.GetGroupe("NON ASI");
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->m_pParent, doc.GetGroupe("NONE"));
    EXPECT_EQ(children(doc.GetGroupe("NONE")), (std::vector<std::string>{message(IDS_GROUPE_NON_ASI_TIERS), message(IDS_GROUPE_NON_ASI)}));
    EXPECT_EQ(doc.GetGroupe("Esclaves")->m_pParent, root);
    EXPECT_EQ(doc.GetGroupe("ASI TIERS")->m_nSousType, 2);
    EXPECT_EQ(doc.GetGroupe("ABSENT"), nullptr);
    EXPECT_EQ(doc.ChercherDansMagasin(LPARAM("CONNEXION")), doc.GetGroupe("CONNEXION"));
    EXPECT_EQ(doc.m_mapGroupes.GetCount(), 6);
    // The parts come on first use.
    EXPECT_EQ(doc.m_pDocMat, nullptr);
    EXPECT_NE(doc.GetDocMat(), nullptr);
    EXPECT_DOUBLE_EQ(doc.GetDocConso()->m_dFacteurVariable, 0.5);
    EXPECT_DOUBLE_EQ(doc.GetDocConso()->m_dFacteurGlobal, 1.0);
    // The hook does nothing for the data root or the id -1.
    CBasicData other;
    doc.CreerGroupes(-1, &other, TRUE);
    doc.CreerGroupes(0, &other, FALSE);
    EXPECT_EQ(other.m_pEnfant, nullptr);
}

// The AS-i part after the framework's: no hardware part, the factors, the map naming the
// group the store brought.
TEST_F(AsiDocTest, TheAsiPartsBytesAfterTheFrameworksPart) {
    CAsiDoc doc;
    doc.m_pRacineMagasin = new CBasicData;
    auto* group = new CGroupeDonnees(2, "ASI TIERS", "Tiers");
    doc.m_pRacineMagasin->AjouterEnfant(group);
    doc.m_mapGroupes.SetAt("ASI TIERS", group);
    doc.GetDocConso()->m_nSegmentSelectionne = 2;
    doc.GetDocConso()->m_dFacteurVariable = 0.75;
    const auto framework = archiveBytes([&](CArchive& ar) { doc.CDezorodoDoc::Serialize(ar); });
    std::vector<BYTE> expected = framework;
    append(expected, {0x00, 0x00});                                  // no hardware part
    append(expected, {0xFF, 0xFF, 0x00, 0x00, 0x0C, 0x00});          // new class, schema 0, name length 12
    for (char c : std::string("CAsiDocConso")) expected.push_back(BYTE(c));
    append(expected, {0x02, 0, 0, 0});                               // selected segment 2
    append(expected, {0, 0, 0, 0, 0, 0, 0xE8, 0x3F});                // 0.75
    append(expected, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F});                // 1.0
    append(expected, {0x01, 0x00});                                  // one group
    appendText(expected, "ASI TIERS");
    append(expected, {0x04, 0x00});                                  // the group, object 4 of the file
    EXPECT_EQ(save(doc), expected);

    // Read back: the factors, and the store rebuilt from today's catalogue information.
    CAsiDoc back;
    load(back, expected);
    EXPECT_EQ(back.m_pDocMat, nullptr);
    ASSERT_NE(back.m_pDocConso, nullptr);
    EXPECT_EQ(back.m_pDocConso->m_nSegmentSelectionne, 2);
    EXPECT_DOUBLE_EQ(back.m_pDocConso->m_dFacteurVariable, 0.75);
    EXPECT_EQ(back.m_mapGroupes.GetCount(), 5);
    EXPECT_NE(back.GetGroupe("NON ASI TIERS"), nullptr);
    // A file written before the hardware part existed: an empty one on first use.
    EXPECT_NE(back.GetDocMat(), nullptr);
    EXPECT_EQ(back.GetDocMat()->GetNbEsclaves(), 0);
}

TEST_F(AsiDocTest, DamagedAsiPartsAreRefused) {
    CAsiDoc doc;
    doc.m_pRacineMagasin = new CBasicData;
    auto* group = new CGroupeDonnees(2, "ASI TIERS", "Tiers");
    doc.m_pRacineMagasin->AjouterEnfant(group);
    const auto framework = archiveBytes([&](CArchive& ar) { doc.CDezorodoDoc::Serialize(ar); });
    auto withPart = [&](std::function<void(CArchive&)> part) {
        auto tail = archiveBytes(part);
        std::vector<BYTE> bytes = framework;
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        return bytes;
    };
    CAsiDocConso conso;
    const struct { const char* what; std::vector<BYTE> bytes; int cause; } cases[] = {
        {"factors where the hardware part stands",
         withPart([&](CArchive& ar) { ar.WriteObject(&conso); ar.WriteObject(nullptr); ar.WriteCount(0); }), CArchiveException::badClass},
        {"a part naming an earlier object", [&] { auto b = framework; append(b, {0x02, 0x00}); return b; }(), CArchiveException::badIndex},
        {"a group that is the store root", [&] { auto b = framework; append(b, {0, 0, 0, 0, 1, 0}); appendText(b, "X"); append(b, {0x02, 0x00}); return b; }(),
         CArchiveException::badIndex},
        {"a group made in the map", [&] {
             auto tail = archiveBytes([&](CArchive& ar) { ar.WriteObject(nullptr); ar.WriteObject(nullptr); ar.WriteCount(1); ar << CString("X"); CGroupeDonnees g; ar.WriteObject(&g); });
             auto b = framework; b.insert(b.end(), tail.begin(), tail.end()); return b; }(), CArchiveException::badIndex},
        {"a group beyond the objects read", [&] { auto b = framework; append(b, {0, 0, 0, 0, 1, 0}); appendText(b, "X"); append(b, {0x7F, 0x00}); return b; }(),
         CArchiveException::badIndex},
        {"a big tag beyond them", [&] { auto b = framework; append(b, {0, 0, 0, 0, 1, 0}); appendText(b, "X"); append(b, {0xFF, 0x7F, 0x04, 0, 0, 0x80}); return b; }(),
         CArchiveException::badIndex},
        {"a count without entries", [&] { auto b = framework; append(b, {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}); return b; }(),
         CArchiveException::endOfFile},
    };
    for (const auto& c : cases) EXPECT_EQ(loadFailure(c.bytes), c.cause) << c.what;
    // A store root that is not the top of its tree (an earlier sibling) is refused whole.
    {
        CAsiDoc damaged;
        auto* before = new CGroupeDonnees(2, "AVANT", "Avant");
        damaged.m_pRacineMagasin = new CBasicData;
        before->InsererApres(damaged.m_pRacineMagasin);
        const auto bytes = save(damaged);
        EXPECT_EQ(loadFailure(bytes), CArchiveException::badIndex);
        damaged.m_pRacineMagasin->Detacher();
        delete before;
    }
    // Every truncation of a whole project fails cleanly.
    doc.GetDocConso();
    doc.m_mapGroupes.SetAt("ASI TIERS", group);
    const auto whole = save(doc);
    for (size_t cut = framework.size(); cut < whole.size(); ++cut)
        EXPECT_NE(loadFailure(std::vector<BYTE>(whole.begin(), whole.begin() + long(cut))), -1) << cut;
    EXPECT_EQ(loadFailure(whole), -1);
}

// A network of a supply, a master, a connector with a slave below it and a repeater, and a
// store of two products in one group: what was saved comes back, the products of a group in
// their order, and saved again it is the same file.
TEST_F(AsiDocTest, ANetworkAndAStoreSavedAndLoadedAgain) {
    answers.references["ZS-1"] = {0, 110};
    CAsiDoc doc;
    CGroupeDonnees* thirdParty = doc.GetGroupe("ASI TIERS");
    ASSERT_EQ(thirdParty, nullptr) << "groups come with the store";
    doc.GetRacineMagasin(0);
    thirdParty = doc.GetGroupe("ASI TIERS");
    thirdParty->AjouterEnfant(stocke(kTypeAsiTiers, "ZT-1", 0, "Tiers 1"));
    thirdParty->AjouterEnfant(stocke(kTypeAsiTiers, "ZT-2", 0, "Tiers 2"));
    doc.GetGroupe("NON ASI")->AjouterEnfant(stocke(kTypeNonAsi, "ZN-1", 0, "Moteur"));
    CAsiDocMat* hardware = doc.GetDocMat();
    CAsiDataVueMat* supply = produit({kTypeAlim, 0, 0, "", "ZA-1", "Alim"});
    CAsiDataVueMat* master = produit({kTypeMaitre, 0, 0, "M3", "ZM-1", "Maitre"});
    CAsiDataVueMat* connector = produit({kTypeConnecteur, 0, 0, "", "ZC-1", "Connecteur", "", 170});
    CAsiDataVueMat* slave = produit({kTypeEsclave, 30, 0, "S-7.F", "ZS-1", "Esclave"});
    slave->m_strAdresse = "5";
    CAsiDataVueMat* repeater = produit({kTypeRepeteur, 0, 0, "", "ZR-1", "Repeteur"});
    ASSERT_EQ(hardware->AjouterNoeud(nullptr, nullptr, nullptr, nullptr, supply), 1);
    ASSERT_EQ(hardware->AjouterNoeud(nullptr, supply, nullptr, nullptr, master), 1);
    ASSERT_EQ(hardware->AjouterNoeud(master, nullptr, connector, nullptr, slave), 1);
    ASSERT_EQ(hardware->AjouterNoeud(nullptr, master, nullptr, nullptr, repeater), 1);
    doc.GetDocConso()->m_nSegmentSelectionne = 1;
    const auto first = save(doc);

    CAsiDoc back;
    load(back, first);
    ASSERT_NE(back.m_pDocMat, nullptr);
    std::vector<std::string> network;
    CObArray all;
    back.m_pDocMat->GetTousElements(all);
    for (int i = 0; i < all.GetSize(); ++i) network.push_back(part(static_cast<CBasicData*>(all[i])));
    EXPECT_EQ(network, (std::vector<std::string>{"ZA-1", "ZM-1", "ZC-1", "ZS-1", "ZR-1"}));
    EXPECT_STREQ(static_cast<CAsiDataMat*>(all[3])->GetAdresse(), "5");
    EXPECT_EQ(back.m_pDocMat->GetNbEsclaves(), 1);
    EXPECT_DOUBLE_EQ(back.m_pDocConso->m_dFacteurVariable, 0.5);
    EXPECT_DOUBLE_EQ(back.m_pDocConso->m_dFacteurGlobal, 1.0);
    EXPECT_EQ(back.m_pDocConso->m_nSegmentSelectionne, 1);
    EXPECT_EQ(children(back.GetGroupe("ASI TIERS")), (std::vector<std::string>{"Tiers 1", "Tiers 2"}));
    EXPECT_EQ(children(back.GetGroupe("NON ASI")), (std::vector<std::string>{"Moteur"}));
    EXPECT_TRUE(save(back) == first);
}

// Products of three groups stored in turns come back each group in its own order, the
// products of one group behind one another however the others come between them.
TEST_F(AsiDocTest, ProductsOfGroupsStoredInTurnsKeepTheirOrder) {
    CAsiDoc doc;
    doc.GetRacineMagasin(0);
    const char* groups[] = {"ASI TIERS", "NON ASI", "NON ASI TIERS"};
    const WORD types[] = {kTypeAsiTiers, kTypeNonAsi, kTypeNonAsiTiers};
    std::vector<std::string> expected[3];
    for (int i = 0; i < 12; ++i) {
        const std::string name = "Produit " + std::to_string(i);
        doc.GetGroupe(groups[i % 3])->AjouterEnfant(stocke(types[i % 3], ("ZP-" + std::to_string(i)).c_str(), 0, name.c_str()));
        expected[i % 3].push_back(name);
    }
    const auto first = save(doc);
    CAsiDoc back;
    load(back, first);
    for (int g = 0; g < 3; ++g) EXPECT_EQ(children(back.GetGroupe(groups[g])), expected[g]) << groups[g];
    EXPECT_TRUE(save(back) == first);
}

// A whole network wired as the program wires one, and products waiting in the store: each
// element dropped on the network joins the store's connection group (at its head, as the
// store adds), and a slave hung from a connector is the connector's data child, so the
// project file writes every element in the store and only mentions it in the tree.
class WiredNetworkTest : public AsiDocTest {
protected:
    static void build(CAsiDoc& doc) {
        doc.GetRacineMagasin(0);
        doc.GetGroupe("ASI TIERS")->AjouterEnfant(stocke(kTypeAsiTiers, "ZT-1", 0, "Tiers 1"));
        doc.GetGroupe("ASI TIERS")->AjouterEnfant(stocke(kTypeAsiTiers, "ZT-2", 0, "Tiers 2"));
        CGroupeDonnees* connected = doc.GetGroupe("CONNEXION");
        CAsiDocMat* hardware = doc.GetDocMat();
        CAsiData* last = nullptr;
        auto place = [&](CAsiDataVueMat* element, const char* address) {
            element->m_strAdresse = address;
            ASSERT_EQ(hardware->AjouterNoeud(nullptr, last, nullptr, nullptr, element), 1);
            element->SetFamilleConnexion();
            connected->AjouterEnfant(element, TRUE);
            last = element;
        };
        place(produit({kTypeMaitre, 250, 0, "M3", "Z2-M30", "Maitre AS-i A/B"}), "");
        place(produit({kTypeAlim, 0, 0, "", "Z2-P4A", "Alimentation"}), "");
        place(produit({kTypeEsclave, 45, 0, "7.F.E", "Z2-S4I", "Esclave standard"}), "1");
        place(produit({kTypeEsclave, 60, 0, "7.F.E", "Z2-S4O-M8", "Esclave standard"}), "2");
        place(produit({kTypeEsclave, 45, 0, "7.A.E", "Z2-S4I-AB", "Esclave A/B"}), "4A");
        place(produit({kTypeEsclave, 45, 0, "7.A.E", "Z2-S4I-AB", "Esclave A/B"}), "4B");
        // A connector on the network with a slave below it: the slave is the connector's.
        CAsiDataVueMat* connector = produit({kTypeConnecteur, 0, 0, "", "ZC-1", "Connecteur"});
        CAsiDataVueMat* slave = produit({kTypeEsclave, 45, 0, "7.F.E", "Z2-S4I-BK", "Esclave standard"});
        slave->m_strAdresse = "3";
        ASSERT_EQ(hardware->AjouterNoeud(nullptr, last, connector, nullptr, slave), 1);
        connector->SetFamilleConnexion();
        connected->AjouterEnfant(connector, TRUE);
        connector->AjouterEnfant(slave, TRUE);
    }
    // Each element of the tree with its address, and whether the store lists it.
    static std::vector<std::string> network(CAsiDoc& doc) {
        std::vector<std::string> out;
        CObArray all;
        doc.GetDocMat()->GetTousElements(all);
        CBasicData* store = doc.GetRacineMagasin(-1);
        for (int i = 0; i < all.GetSize(); ++i) {
            auto* e = static_cast<CAsiDataVueMat*>(all[i]);
            out.push_back(part(e) + " " + LPCTSTR(e->GetAdresse()) + (e->IsDescendantDe(store) ? " stored" : ""));
        }
        return out;
    }
};

TEST_F(WiredNetworkTest, AWholeNetworkSavedLoadsAndSavesTheSameFile) {
    CAsiDoc doc;
    build(doc);
    const std::vector<std::string> wired = network(doc);
    ASSERT_EQ(wired.size(), 8u);
    const auto first = save(doc);

    CAsiDoc back;
    ASSERT_EQ(loadFailure(first), -1);
    load(back, first);
    EXPECT_EQ(network(back), wired);
    EXPECT_EQ(back.GetDocMat()->GetNbEsclaves(), 5);
    CTableAdresses* addresses = back.GetDocMat()->GetTableAdresses();
    EXPECT_EQ(addresses->GetNbUtilisees(), 5) << "1, 2, 3, 4A and 4B";
    EXPECT_EQ(addresses->GetEtat(4), CTableAdresses::Pleine);
    EXPECT_EQ(children(back.GetGroupe("ASI TIERS")), (std::vector<std::string>{"Tiers 1", "Tiers 2"}));
    EXPECT_TRUE(messages().empty());
    const auto second = save(back);
    EXPECT_TRUE(second == first) << "saved again: sizes " << second.size() << " and " << first.size();
    CAsiDoc again;
    load(again, second);
    EXPECT_TRUE(save(again) == first);
}

// The configured variants of one model (its M8 and black-wire combinations beside the
// first) saved, opened again and put through the catalogue checks at load, with a model
// logic that renews every product (its model's name) but answers a variant with the
// model's first combination: each element and stored product keeps the part number and
// current it was saved with, so the references and the consumption are those saved; a
// refresh that keeps the part number is taken.
TEST_F(WiredNetworkTest, ConfiguredVariantsComeBackFromTheChecksAtLoad) {
    for (const char* part : {"Z2-M30", "Z2-P4A", "Z2-S4I", "Z2-S4O-M8", "Z2-S4I-AB", "Z2-S4I-BK", "ZC-1"})
        answers.references[part] = {0, 100};
    host.refresh = [](CChoixCatalogue& choice) {
        auto& maker = dynamic_cast<CChoixConstructeur&>(choice);
        network::poserTexte(maker.Enregistrement(CChoixConstructeur::Modeles, 0), 26, 32, "Renouvele");
        BYTE* part = maker.Enregistrement(CChoixConstructeur::ModelesPieces, 0);
        const CString number = network::champTexte(part, 20, 20);
        if (number != "Z2-S4O-M8" && number != "Z2-S4I-BK") return;
        network::poserTexte(part, 20, 20, "Z2-S4I");
        if (BYTE* current = maker.Enregistrement(CChoixConstructeur::Caracts, 0)) network::poserTexte(current, 18, 32, "45");
    };
    answers.nodes[""] = {{"Esclaves", 0}};
    answers.nodes["Esclaves"] = {{"Esclave standard", 100}};
    CAsiDoc doc;
    build(doc);
    // A variant waiting in the store is checked at load too.
    CAsiData* waiting = stocke(kTypeEsclave, "Z2-S4O-M8", 100, "Esclave M8");
    waiting->SetFamille("Esclaves");
    doc.GetGroupe("Esclaves")->AjouterEnfant(waiting);
    const std::vector<std::string> wired = network(doc);
    const auto bytes = save(doc);

    CAsiDoc back;
    load(back, bytes);
    CArbreReseau tree(nullptr);  // the check the tree makes before it is filled; no control needed
    tree.VerifierCatalogue(back.GetDocMat());
    EXPECT_EQ(network(back), wired);
    // Every product once; the slave below the connector goes with the connector's check.
    EXPECT_EQ(host.refreshed, (std::vector<std::string>{"Esclave M8", "Maitre AS-i A/B", "Alimentation", "Esclave standard",
                                                        "Esclave standard", "Esclave A/B", "Esclave A/B", "Connecteur"}));
    // What the network orders, by part number, and each element's model name.
    std::map<std::string, int> ordered;
    std::vector<std::string> renewed;
    CObArray all;
    back.GetDocMat()->GetTousElements(all);
    for (int i = 0; i < all.GetSize(); ++i) {
        auto* e = static_cast<CAsiDataVueMat*>(all[i]);
        ++ordered[part(e)];
        CString name;
        e->GetChoix(FALSE)->GetNomModele(name);
        renewed.push_back(part(e) + " " + LPCTSTR(name));
    }
    EXPECT_EQ(ordered, (std::map<std::string, int>{{"Z2-M30", 1}, {"Z2-P4A", 1}, {"Z2-S4I", 1}, {"Z2-S4O-M8", 1},
                                                   {"Z2-S4I-BK", 1}, {"Z2-S4I-AB", 2}, {"ZC-1", 1}}));
    EXPECT_EQ(renewed[2], "Z2-S4I Renouvele");
    EXPECT_EQ(renewed[3], "Z2-S4O-M8 Esclave standard") << "a variant keeps the choice it was saved with";
    EXPECT_EQ(part(back.GetGroupe("Esclaves")->m_pEnfant), "Z2-S4O-M8");
    // The segment's consumption: the master and the five slaves, the M8 slave at 60 mA.
    CConsoSegment segment;
    for (int i = 0; i < all.GetSize(); ++i) {
        auto* e = static_cast<CAsiDataVueMat*>(all[i]);
        if (e->m_nType == kTypeAlim) segment.AjouterAlimentation(e);
        else if (e->m_nType != kTypeConnecteur) segment.AjouterConsommateur(e);
    }
    EXPECT_DOUBLE_EQ(segment.m_dCourantTotal, 250.0 + 45 + 60 + 45 + 45 + 45);
    EXPECT_TRUE(messages().empty());
}

// Open and save without a change, the way the program does it: the store list keys every
// object it lists from one counter of the process (a group comes back with key 0 and is
// keyed again), and the checks at load refresh each product through a consultation that
// shows no dialog, so the result's quantity visibility is the refresh's own. The file
// saved again is the file.
TEST_F(WiredNetworkTest, OpenedCheckedAndSavedAgainItIsTheSameFile) {
    for (const char* part : {"Z2-M30", "Z2-P4A", "Z2-S4I", "Z2-S4O-M8", "Z2-S4I-AB", "Z2-S4I-BK", "ZC-1"})
        answers.references[part] = {0, 100};
    host.refresh = [](CChoixCatalogue& choice) {
        network::poser16(dynamic_cast<CChoixConstructeur&>(choice).m_infoModele, kInfoVisibiliteQuantite, 1374);
    };
    DWORD counter = 0;  // the list shows what is below the store's root
    auto keyAsTheListDoes = [&](CBasicData* root) {
        CObArray objects;
        root->GetDonneesArbre(objects, TRUE, FALSE);
        for (int i = 0; i < objects.GetSize(); ++i)
            if (auto* o = static_cast<CBasicData*>(objects[i]); o != root && o->m_dwCle == 0) o->m_dwCle = ++counter;
    };
    CAsiDoc doc;
    build(doc);
    keyAsTheListDoes(doc.GetRacineMagasin(-1));
    CObArray all;
    doc.GetDocMat()->GetTousElements(all);
    for (int i = 0; i < all.GetSize(); ++i)
        network::poser16(dynamic_cast<CChoixConstructeur*>(static_cast<CAsiData*>(all[i])->m_pChoix)->m_infoModele,
                         kInfoVisibiliteQuantite, 1370);
    const auto first = save(doc);

    CAsiDoc back;
    load(back, first);
    CArbreReseau tree(nullptr);
    tree.VerifierCatalogue(back.GetDocMat());
    EXPECT_EQ(host.refreshed.size(), 7u);
    keyAsTheListDoes(back.GetRacineMagasin(-1));
    const auto second = save(back);
    EXPECT_TRUE(second == first) << "opened and saved again: " << firstDifference(second, first);
}

// The products as the navigator hands them: standard choices whose maker lists the symbol
// refresh has grown by the product's topology symbol (a reference of kind symbol) after the
// standard block counted them. Saved, opened, checked (the catalogue's modification of a
// standard choice counts the lists it holds) and saved again: the same file, the symbol
// reference kept.
TEST_F(WiredNetworkTest, StandardChoicesGrownByTheirSymbolSaveTheSameFileAgain) {
    for (const char* part : {"Z2-M30", "Z2-P4A", "Z2-S4I", "Z2-S4O-M8", "Z2-S4I-AB", "Z2-S4I-BK", "ZC-1"})
        answers.references[part] = {0, 100};
    // The block counting the lists as they are, as the catalogue writes it.
    static const auto countLists = [](CChoixConstStandard& standard) {
        for (int l = 0; l < CChoixConstructeur::NbListes; ++l)
            network::poser16(standard.m_blocStandard, 2 * l, WORD(standard.m_nNb[l]));
    };
    host.refresh = [](CChoixCatalogue& choice) {
        if (auto* standard = dynamic_cast<CChoixConstStandard*>(&choice)) countLists(*standard);
    };
    auto withSymbol = [](const CChoixConstructeur& maker) {
        auto* choice = new CChoixConstStandard(maker);
        countLists(*choice);
        const auto l = CChoixConstructeur::ModelesPieces;
        const int n = choice->m_nNb[l];
        BYTE* grown = new BYTE[size_t(n + 1) * kTailleModelePiece]();
        if (n > 0) std::memcpy(grown, choice->m_pListes[l], size_t(n) * kTailleModelePiece);
        BYTE* symbol = grown + size_t(n) * kTailleModelePiece;
        network::poserTexte(symbol, 0, 10, "4T");
        network::poser32(symbol, 10, 1);
        network::poser16(symbol, 18, kRefSymbole);
        network::poserTexte(symbol, 20, 20, "TESCL");
        delete[] choice->m_pListes[l];
        choice->m_pListes[l] = grown;
        ++choice->m_nNb[l];
        return choice;
    };
    CAsiDoc doc;
    build(doc);
    CObArray all;
    doc.GetDocMat()->GetTousElements(all);
    for (int i = 0; i < all.GetSize(); ++i) {
        auto* element = static_cast<CAsiData*>(all[i]);
        element->SetChoix(withSymbol(dynamic_cast<CChoixConstructeur&>(*element->m_pChoix)), TRUE);
    }
    const auto first = save(doc);

    CAsiDoc back;
    load(back, first);
    CArbreReseau tree(nullptr);
    tree.VerifierCatalogue(back.GetDocMat());
    EXPECT_EQ(host.refreshed.size(), 7u);
    CObArray loaded;
    back.GetDocMat()->GetTousElements(loaded);
    ASSERT_EQ(loaded.GetSize(), all.GetSize());
    CStringArray parts, labels, thirds;
    static_cast<CAsiData*>(loaded[0])->GetChoix(FALSE)->GetReferencesSymboles(parts, labels, thirds, '4');
    EXPECT_EQ(parts.GetSize(), 1);
    const auto second = save(back);
    EXPECT_TRUE(second == first) << "opened and saved again: " << firstDifference(second, first);
}

// What no saved project holds is still refused, with nothing freed twice: an element two
// nodes would own, an element whose data parent's node is not above its own, and every cut
// of the network's part.
TEST_F(WiredNetworkTest, AMentionNoSavedProjectHoldsIsRefused) {
    {
        CAsiDoc doc;
        build(doc);
        CObArray all;
        doc.GetDocMat()->GetTousElements(all);
        // The master's node again, beside the first: one element for two nodes.
        auto* twice = new CNoeudMat;
        twice->m_pData = static_cast<CAsiDataVueMat*>(all[0]);
        doc.GetDocMat()->GetRacine().m_listeEnfants.AddTail(twice);
        const auto bytes = save(doc);
        twice->m_pData = nullptr;
        EXPECT_EQ(loadFailure(bytes), CArchiveException::badIndex);
    }
    {
        CAsiDoc doc;
        build(doc);
        // The connector's slave moved to the first level of the tree, its data still the
        // connector's: the connector's node would delete it.
        CObArray all;
        doc.GetDocMat()->GetTousElements(all);
        auto* slave = static_cast<CAsiDataVueMat*>(all[all.GetSize() - 1]);
        CNoeudMat& connectorNode = *static_cast<CNoeudMat*>(doc.GetDocMat()->GetRacine().m_listeEnfants.GetTail());
        auto* slaveNode = static_cast<CNoeudMat*>(connectorNode.m_listeEnfants.RemoveHead());
        doc.GetDocMat()->GetRacine().m_listeEnfants.AddTail(slaveNode);
        ASSERT_EQ(slaveNode->m_pData, slave);
        const auto bytes = save(doc);
        doc.GetDocMat()->GetRacine().m_listeEnfants.RemoveTail();
        connectorNode.m_listeEnfants.AddHead(slaveNode);
        EXPECT_EQ(loadFailure(bytes), CArchiveException::badIndex);
    }
    CAsiDoc doc;
    build(doc);
    const auto framework = archiveBytes([&](CArchive& ar) { doc.CDezorodoDoc::Serialize(ar); });
    const auto whole = save(doc);
    for (size_t cut = framework.size(); cut < whole.size(); ++cut)
        EXPECT_NE(loadFailure(std::vector<BYTE>(whole.begin(), whole.begin() + long(cut))), -1) << cut;
}

// The store rebuilt at load, with a fake catalogue: unchecked kinds kept, unknown kinds
// dropped with their old group, a checked product dropped, one replaced.
TEST_F(AsiDocTest, TheStoreIsRebuiltFromTodaysCatalogue) {
    answers.nodes[""] = {{"Esclaves", 0}};
    answers.nodes["Esclaves"] = {{"Esclave", 110}};
    answers.references["ZS-KEPT"] = {0, 110};
    answers.references["ZS-GONE"] = {0, 99};
    answers.oldValues = {"ZS-OLD +interface"};
    host.products[190] = [] { return makerChoice({{190, 1, "A", "Interface"}}, {}, {{"ZI-NEW", "Interface", 1}}); };
    CAsiDoc doc;
    CBasicData* root = doc.GetRacineMagasin(0);
    CGroupeDonnees* slaves = doc.GetGroupe("Esclaves");
    for (WORD type : {4, 8, 9, 15, 16, 17}) {
        CAsiData* product = stocke(type, "ZX-UNCHECKED", 0, "Sans controle");
        product->SetFamille("Esclaves");
        slaves->AjouterEnfant(product);
    }
    CAsiData* connection = stocke(kTypeConnecteur, "ZC-1", 0, "Raccord");
    connection->SetFamille("CONNEXION");
    doc.GetGroupe("CONNEXION")->AjouterEnfant(connection);
    slaves->AjouterEnfant(stocke(kTypeEsclave, "ZS-KEPT", 110, "Garde"));
    slaves->AjouterEnfant(stocke(kTypeEsclave, "ZS-GONE", 110, "Perdu"));
    slaves->AjouterEnfant(stocke(kTypeEsclave, "ZS-OLD", 110, "Ancien"));
    auto* stale = new CGroupeDonnees(2, "DISPARU", "Disparu");
    root->AjouterEnfant(stale);
    CAsiData* orphan = stocke(kTypeEsclave, "ZS-ORPHAN", 0, "Orphelin");
    orphan->SetFamille("DISPARU");
    stale->AjouterEnfant(orphan);
    const auto bytes = save(doc);

    CAsiDoc back;
    load(back, bytes);
    std::vector<std::string> kept;
    for (CBasicData* c = back.GetGroupe("Esclaves")->m_pEnfant; c; c = c->m_pSuivant) kept.push_back(part(c) + ":" + std::to_string(c->m_nType));
    EXPECT_EQ(kept, (std::vector<std::string>{"ZX-UNCHECKED:4", "ZX-UNCHECKED:8", "ZX-UNCHECKED:9", "ZX-UNCHECKED:15",
                                              "ZX-UNCHECKED:16", "ZX-UNCHECKED:17", "ZS-KEPT:3", "ZI-NEW:3"}));
    EXPECT_EQ(children(back.GetGroupe("CONNEXION")), (std::vector<std::string>{"Raccord"}));
    EXPECT_EQ(back.GetGroupe("DISPARU"), nullptr);
    // Only the three products of type 3 were checked; the known one refreshed.
    EXPECT_EQ(answers.looked, (std::vector<std::string>{"ZS-KEPT", "ZS-GONE", "ZS-OLD"}));
    EXPECT_EQ(host.refreshed, (std::vector<std::string>{"Garde"}));
    // The replaced product took the replacement's name, kind and choice; 5143 for the lost one.
    CBasicData* replaced = back.GetGroupe("Esclaves")->m_pEnfant->GetDernierFrere();
    CString name;
    replaced->GetLibelleAffiche(name);
    EXPECT_STREQ(name, "Interface");
    CString text, ask;
    AfxFormatString1(text, IDS_REFERENCE_INCONNUE, "ZS-GONE");
    AfxFormatString2(ask, IDS_REMPLACER_REFERENCE, "ZS-OLD", "ZI-NEW");
    EXPECT_EQ(messages(), (std::vector<std::string>{std::string(LPCTSTR(text)), std::string(LPCTSTR(ask))}));
    network::Avertissement() = FALSE;
}

// ---- the catalogue check of one product ----

TEST_F(AsiDocTest, TheCatalogueCheckOfAStoredProduct) {
    CAsiDoc doc;
    CAsiData* replacement = reinterpret_cast<CAsiData*>(1);
    EXPECT_EQ(doc.MettreAJourReference(nullptr, &replacement), 1);
    EXPECT_EQ(replacement, nullptr);
    CAsiData bare(kTypeEsclave);
    EXPECT_EQ(doc.MettreAJourReference(&bare, &replacement), 1) << "no part number";
    host.products[190] = [] { return makerChoice({{190, 2, "A", "Interface"}}, {}, {{"ZI-NEW", "Interface", 2}}); };
    const struct {
        const char* part;
        std::vector<std::string> values;
        int answer;
        int result;
        bool replaced;
        std::vector<std::string> shown;   // "5143" or "5144"
    } cases[] = {
        {"ABC123", {"ABC123 +x"}, IDYES, 1, true, {"5144"}},
        {"ABC123", {"ABC123+x"}, IDYES, 0, false, {"5143"}},
        {"ABC12", {"ABC123+x"}, IDYES, 1, true, {"5144"}},
        {"ABC123", {"ABC123 +x"}, IDNO, 0, false, {"5144"}},
        {"ABC123", {"+ABC123"}, IDYES, 0, false, {"5143"}},
        {"+ABC123", {"+ABC123"}, IDYES, 1, true, {"5144"}},
        {"ABC123", {}, IDYES, 1, false, {}},
        {"OLD99", {"OLD99 +x"}, IDYES, 0, false, {"5143"}},   // its model is gone (-317)
    };
    for (const auto& c : cases) {
        BoxRecorder::boxes().clear();
        BoxRecorder::answers() = {c.answer};
        answers.references.clear();
        answers.references["OLD99"] = {0, 99};
        answers.oldValues = c.values;
        std::unique_ptr<CAsiData> product(stocke(kTypeEsclave, c.part, 110, "Produit"));
        replacement = nullptr;
        EXPECT_EQ(doc.MettreAJourReference(product.get(), &replacement), c.result) << c.part << " " << (c.values.empty() ? "" : c.values[0]);
        std::unique_ptr<CAsiData> owned(replacement);
        EXPECT_EQ(replacement != nullptr, c.replaced) << c.part;
        std::vector<std::string> shown;
        for (auto& box : BoxRecorder::boxes()) shown.push_back(box.first.find("ZI-NEW") != std::string::npos ? "5144" : "5143");
        EXPECT_EQ(shown, c.shown) << c.part;
        if (!replacement) continue;
        // Two units of the interface: the object of the second, named " 2".
        CString name;
        replacement->GetLibelleAffiche(name);
        EXPECT_STREQ(name, "Interface 2");
        EXPECT_EQ(replacement->m_nType, 17);
    }
    // A value inquiry that fails leaves the product as it is.
    answers.failValues = true;
    std::unique_ptr<CAsiData> product(stocke(kTypeEsclave, "ABC123", 110, "Produit"));
    BoxRecorder::boxes().clear();
    EXPECT_EQ(doc.MettreAJourReference(product.get(), &replacement), 1);
    EXPECT_TRUE(BoxRecorder::boxes().empty());
    network::Avertissement() = FALSE;
}

// ---- what the document gives out ----

TEST_F(AsiDocTest, TheInterfaceFileOfTheStoreAndTheNetwork) {
    CAsiDoc doc;
    doc.GetRacineMagasin(0);
    doc.GetGroupe("NON ASI")->AjouterEnfant(stocke(kTypeNonAsi, "ZN-1", 0, "Moteur"));
    doc.GetGroupe("CONNEXION")->AjouterEnfant(stocke(kTypeConnecteur, "ZC-STORED", 170, "Raccord"));
    CAsiDocMat* hardware = doc.GetDocMat();
    CAsiDataVueMat* master = produit({kTypeMaitre, 0, 0, "M3", "ZM-1", "Maitre"});
    ASSERT_EQ(hardware->AjouterNoeud(nullptr, nullptr, nullptr, nullptr, master), 1);
    ASSERT_EQ(hardware->AjouterNoeud(master, nullptr, produit({kTypeConnecteur, 0, 0, "", "ZC-1", "", "", 170}), nullptr,
                                     produit({kTypeEsclave, 30, 0, "S-7.F", "ZS-1"})), 1);
    ASSERT_EQ(hardware->AjouterNoeud(master, nullptr, nullptr, nullptr, produit({kTypeEsclave, 30, 0, "S-7.F", "ZS-1"})), 1);
    CObArray extra;
    std::unique_ptr<CChoixCatalogue> added(makerChoice({{300, 1}}, {}, {{"ZE-1", "", 1}}));
    extra.Add(added.get());
    EXPECT_EQ(doc.EcrireFichierInterface("devis.txt", extra), 4);
    // In the accumulator's order, the extra objects last.
    EXPECT_EQ(host.written, (std::vector<std::pair<std::string, LONG>>{{"ZM-1", 1}, {"ZN-1", 1}, {"ZS-1", 2}, {"ZE-1", 1}}));
    EXPECT_EQ(host.interfacePath, "devis.txt");
    EXPECT_EQ(host.interfaceFlag, 1);
    // Without a connector model, products without a model stay.
    write("MODELES", "CONNECTEUR", "0");
    CAsiDoc store;
    store.GetRacineMagasin(0);
    store.GetGroupe("ASI TIERS")->AjouterEnfant(stocke(kTypeAsiTiers, "ZT-1", 0, "Tiers"));
    EXPECT_EQ(store.EcrireFichierInterface("devis.txt", CObArray()), 1);
}

TEST_F(AsiDocTest, TheSummaryAndTheSlaveList) {
    CAsiDoc doc;
    CAsiDataVueMat* slave = produit({kTypeEsclave, 30, 0, "S-7.F", "ZS-1", "Esclave"});
    slave->m_strAdresse = "5";
    ASSERT_EQ(doc.GetDocMat()->AjouterNoeud(nullptr, nullptr, nullptr, nullptr, slave), 1);
    CStringArray summary, direct;
    doc.GetDocConso()->m_dFacteurVariable = 0.75;
    EXPECT_EQ(doc.GetResume(summary), doc.GetDocMat()->CalculerResume(direct, 0.75, 1.0));
    EXPECT_EQ(summary.GetSize(), 9);
    for (int i = 0; i < summary.GetSize() && i < direct.GetSize(); ++i) EXPECT_STREQ(summary[i], direct[i]);

    const auto folder = std::filesystem::path(testing::TempDir()) / "asidoc_slaves";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "esclaves.txt").string();
    host.fileName = path;
    // Written aside under a name of its own: the user's file at "<name>.tmp" stays.
    std::ofstream(path + ".tmp") << "the user's";
    doc.OnExporterEsclaves();
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("ZS-1"), std::string::npos);
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    EXPECT_EQ(names, (std::set<std::string>{"esclaves.txt", "esclaves.txt.tmp"}));
    EXPECT_TRUE(BoxRecorder::boxes().empty());
    // A folder that does not exist: the path is reported.
    host.fileName = (folder / "absent" / "esclaves.txt").string();
    doc.OnExporterEsclaves();
    CString expected;
    AfxFormatString1(expected, IDS_FICHIER_NON_ECRIT, host.fileName.c_str());
    EXPECT_EQ(messages(), (std::vector<std::string>{std::string(LPCTSTR(expected))}));
    // Cancelled: nothing.
    host.fileName.clear();
    doc.OnExporterEsclaves();
    EXPECT_EQ(BoxRecorder::boxes().size(), 1u);
    std::filesystem::remove_all(folder);
}

// ---- the hand-written project file ----

std::vector<BYTE> hexFixture(const char* name) {
    return networktest::readHexFixture((std::filesystem::path(NETWORK_TEST_DATA) / name).string());
}

// The project of golden_project.hex: today's catalogue has one folder "Esclaves" holding
// the slave model 110, and it knows both stored part numbers.
class GoldenProjectTest : public AsiDocTest {
protected:
    void SetUp() override {
        AsiDocTest::SetUp();
        CObjetInterface::SetOrigineParDefaut(nullptr);
        answers.nodes[""] = {{"Esclaves", 0}};
        answers.nodes["Esclaves"] = {{"Esclave", 110}};
        answers.references["ZS-1"] = {0, 110};
        answers.references["ZS-2"] = {0, 110};
        golden = hexFixture("golden_project.hex");
    }
    static CAsiDataVueMat* element(WORD type, WORD model, const char* part, const char* name, const char* profile = "") {
        auto* e = new CAsiDataVueMat;
        e->m_nType = type;
        e->SetChoix(makerChoice({{model, 1, "A", name}}, {}, {{part, name, 1}}), TRUE);
        e->m_strProfil = profile;
        return e;
    }
    static void build(CAsiDoc& doc) {
        doc.GetRacineMagasin(0);
        CGroupeDonnees* slaves = doc.GetGroupe("Esclaves");
        ASSERT_NE(slaves, nullptr);
        slaves->AjouterEnfant(stocke(kTypeEsclave, "ZS-1", 110, "Capteur"));
        slaves->AjouterEnfant(stocke(kTypeEsclave, "ZS-2", 110, "Vanne"));
        CAsiDocMat* hardware = doc.GetDocMat();
        CAsiDataVueMat* supply = element(kTypeAlim, 120, "ZA-1", "Alim");
        CAsiDataVueMat* master = element(kTypeMaitre, 100, "ZM-1", "Maitre", "M3");
        CAsiDataVueMat* connector = element(kTypeConnecteur, 170, "ZC-1", "Connecteur");
        CAsiDataVueMat* slave = element(kTypeEsclave, 110, "ZS-1", "Esclave", "S-7.F");
        slave->m_strAdresse = "5";
        ASSERT_EQ(hardware->AjouterNoeud(nullptr, nullptr, nullptr, nullptr, supply), 1);
        ASSERT_EQ(hardware->AjouterNoeud(nullptr, supply, nullptr, nullptr, master), 1);
        ASSERT_EQ(hardware->AjouterNoeud(master, nullptr, connector, nullptr, slave), 1);
        ASSERT_EQ(hardware->AjouterNoeud(nullptr, master, nullptr, nullptr, element(kTypeRepeteur, 130, "ZR-1", "Repeteur")), 1);
        doc.GetDocConso()->m_nSegmentSelectionne = 1;
    }
    std::vector<BYTE> golden;
};

TEST_F(GoldenProjectTest, SavingTheProjectWritesTheHandWrittenFile) {
    ASSERT_GT(golden.size(), 2000u);
    CAsiDoc doc;
    build(doc);
    const auto saved = save(doc);
    EXPECT_TRUE(saved == golden) << firstDifference(saved, golden);
}

TEST_F(GoldenProjectTest, LoadingTheFileGivesTheSameObjectsAddressesAndFactors) {
    CAsiDoc doc;
    load(doc, golden);
    // The store: today's groups, both products kept after their check (refreshed from the
    // catalogue), in the file's order.
    EXPECT_EQ(children(doc.GetRacineMagasin(-1)),
              (std::vector<std::string>{"CONNEXION", message(IDS_GROUPE_AUTRES), message(IDS_GROUPE_ASI_TIERS), "Esclaves"}));
    EXPECT_EQ(children(doc.GetGroupe("NONE")), (std::vector<std::string>{message(IDS_GROUPE_NON_ASI_TIERS), message(IDS_GROUPE_NON_ASI)}));
    CGroupeDonnees* slaves = doc.GetGroupe("Esclaves");
    ASSERT_NE(slaves, nullptr);
    EXPECT_EQ(children(slaves), (std::vector<std::string>{"Capteur", "Vanne"}));
    EXPECT_EQ(part(slaves->m_pEnfant), "ZS-1");
    EXPECT_EQ(slaves->m_pEnfant->m_nType, kTypeEsclave);
    EXPECT_EQ(answers.looked, (std::vector<std::string>{"ZS-1", "ZS-2"}));
    EXPECT_EQ(host.refreshed, (std::vector<std::string>{"Capteur", "Vanne"}));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(doc.m_mapGroupes.GetCount(), 6);
    // The network, in wiring order, with the slave's address recorded again.
    ASSERT_NE(doc.m_pDocMat, nullptr);
    CObArray all;
    doc.m_pDocMat->GetTousElements(all);
    std::vector<std::string> network;
    for (int i = 0; i < all.GetSize(); ++i) {
        auto* e = static_cast<CAsiDataVueMat*>(all[i]);
        network.push_back(part(e) + " " + std::to_string(e->m_nType) + " " + LPCTSTR(e->GetProfil()) + " " + LPCTSTR(e->GetAdresse()));
    }
    EXPECT_EQ(network, (std::vector<std::string>{"ZA-1 12  ", "ZM-1 10 M3 ", "ZC-1 6  ", "ZS-1 3 S-7.F 5", "ZR-1 11  "}));
    EXPECT_EQ(static_cast<CAsiDataVueMat*>(all[2])->m_nNbVoies, 1000);
    EXPECT_EQ(doc.m_pDocMat->GetNbEsclaves(), 1);
    CTableAdresses* addresses = doc.m_pDocMat->GetTableAdresses();
    ASSERT_NE(addresses, nullptr);
    EXPECT_EQ(addresses->GetEtat(5), CTableAdresses::Simple);
    EXPECT_EQ(addresses->GetNbUtilisees(), 1);
    // The consumption part.
    ASSERT_NE(doc.m_pDocConso, nullptr);
    EXPECT_EQ(doc.m_pDocConso->m_nSegmentSelectionne, 1);
    EXPECT_DOUBLE_EQ(doc.m_pDocConso->m_dFacteurVariable, 0.5);
    EXPECT_DOUBLE_EQ(doc.m_pDocConso->m_dFacteurGlobal, 1.0);
}

// Loaded and saved again, loaded and saved once more: the file itself each time.
TEST_F(GoldenProjectTest, ALoadSavedAgainWritesTheFileItself) {
    CAsiDoc once;
    load(once, golden);
    const auto again = save(once);
    EXPECT_TRUE(again == golden) << "loaded once: " << firstDifference(again, golden);
    CAsiDoc twice;
    load(twice, again);
    EXPECT_EQ(children(twice.GetGroupe("Esclaves")), (std::vector<std::string>{"Capteur", "Vanne"}));
    const auto third = save(twice);
    EXPECT_TRUE(third == golden) << "loaded twice: " << firstDifference(third, golden);
}

}  // namespace
}  // namespace networktest
