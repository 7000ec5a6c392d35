// The hardware part of the AS-i document: the node tree and its walks, the slave list, the
// network summary, and both parts in the project file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "hardware_fixture.h"

namespace networktest {
namespace {

class HardwarePartTest : public HardwareTest {
protected:
    CAsiDataVueMat* ajouter(CAsiDocMat& doc, const Produit& p, CAsiData* parent = nullptr, CAsiData* sibling = nullptr) {
        CAsiDataVueMat* e = produit(p);
        EXPECT_EQ(doc.AjouterNoeud(parent, sibling, nullptr, nullptr, e), 1);
        return e;
    }
    static std::vector<CObject*> liste(const CObArray& array) {
        return std::vector<CObject*>(array.GetData(), array.GetData() + array.GetSize());
    }
};

TEST_F(HardwarePartTest, InsertionOrderChainsAndSlaveCount) {
    CAsiDocMat doc;
    CAsiDataVueMat* first = ajouter(doc, {kTypeAlim});
    CAsiDataVueMat* second = ajouter(doc, {kTypeMaitre});
    CObArray all;
    doc.GetDescendants(second, all);
    EXPECT_EQ(all.GetSize(), 0);
    // Without a sibling, a new element goes first; with one, right after it.
    CAsiDataVueMat* third = ajouter(doc, {kTypeEsclave}, nullptr, second);
    POSITION pos = doc.GetPremierePosition(nullptr);
    CAsiData *extension, *element;
    std::vector<CAsiData*> order;
    while (pos) {
        doc.GetSuivant(pos, extension, element);
        order.push_back(element);
    }
    EXPECT_EQ(order, (std::vector<CAsiData*>{second, third, first}));
    EXPECT_EQ(doc.GetNbEsclaves(), 1);

    // A chain of connector, extension and element under a parent: connector on top.
    auto* connector = produit({kTypeConnecteur});
    auto* cable = produit({kTypeRallonge});
    auto* slave = produit({kTypeEsclave});
    EXPECT_EQ(doc.AjouterNoeud(second, nullptr, connector, cable, slave), 1);
    EXPECT_EQ(doc.GetNbEsclaves(), 2);
    CObArray below;
    ASSERT_EQ(doc.GetDescendants(second, below), 1);
    EXPECT_EQ(liste(below), (std::vector<CObject*>{connector, cable, slave}));
    // Stepping over the connector's children passes the extension and gives its element.
    pos = doc.GetPremierePosition(doc.GetRacine().m_listeEnfants.GetCount() ? nullptr : nullptr);
    CNoeudMat* masterNode = doc.GetSuivant(pos, extension, element);
    POSITION inner = doc.GetPremierePosition(masterNode);
    CNoeudMat* connectorNode = doc.GetSuivant(inner, extension, element);
    EXPECT_EQ(element, connector);
    inner = doc.GetPremierePosition(connectorNode);
    CNoeudMat* slaveNode = doc.GetSuivant(inner, extension, element);
    EXPECT_EQ(extension, cable);
    EXPECT_EQ(element, slave);
    ASSERT_NE(slaveNode, nullptr);
    EXPECT_EQ(slaveNode->m_pData, slave);

    // Failures: no element, an unknown parent, a sibling that is not a child of the parent.
    std::unique_ptr<CAsiDataVueMat> stray(produit({kTypeEsclave}));
    EXPECT_EQ(doc.AjouterNoeud(nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(doc.AjouterNoeud(stray.get(), nullptr, nullptr, nullptr, stray.get()), 0);
    EXPECT_EQ(doc.AjouterNoeud(nullptr, slave, nullptr, nullptr, stray.get()), 0);
    EXPECT_EQ(doc.GetNbEsclaves(), 2);
}

TEST_F(HardwarePartTest, ExtensionWithoutChildEndsTheStep) {
    CAsiDocMat doc;
    CAsiDataVueMat* cable = ajouter(doc, {kTypeRallonge});
    POSITION pos = doc.GetPremierePosition(nullptr);
    CAsiData *extension, *element;
    EXPECT_EQ(doc.GetSuivant(pos, extension, element), nullptr);
    EXPECT_EQ(extension, cable);
    EXPECT_EQ(element, cable);
    EXPECT_EQ(pos, nullptr);
}

TEST_F(HardwarePartTest, RemovingAMasterTakesEverythingBelow) {
    CAsiDocMat doc;
    CAsiDataVueMat* master = ajouter(doc, {kTypeMaitre});
    CAsiDataVueMat* active = ajouter(doc, {kTypeRepActif}, master);
    ajouter(doc, {kTypeNonAsi}, active);
    ajouter(doc, {kTypeEsclave}, master);
    CAsiDataVueMat* supply = ajouter(doc, {kTypeAlim});
    ajouter(doc, {kTypeEsclave}, nullptr, supply);
    EXPECT_EQ(doc.GetNbEsclaves(), 3);
    EXPECT_EQ(doc.SupprimerNoeud(master), 1);
    EXPECT_EQ(doc.GetNbEsclaves(), 1);
    CObArray consumers;
    doc.GetConsommateurs(consumers);
    EXPECT_EQ(consumers.GetSize(), 1);
    EXPECT_EQ(doc.SupprimerNoeud(master), 0);
}

TEST_F(HardwarePartTest, ListsInTreeOrder) {
    CAsiDocMat doc;
    CAsiDataVueMat* supply = ajouter(doc, {kTypeAlim});
    CAsiDataVueMat* master = ajouter(doc, {kTypeMaitre}, nullptr, supply);
    CAsiDataVueMat* slave = ajouter(doc, {kTypeEsclave}, master);
    CAsiDataVueMat* deepSupply = ajouter(doc, {kTypeAlim}, master, slave);
    CAsiDataVueMat* repeater = ajouter(doc, {kTypeRepeteur}, nullptr, master);
    CAsiDataVueMat* other = ajouter(doc, {kTypeAsiTiers}, nullptr, repeater);
    CAsiDataVueMat* nonAsi = ajouter(doc, {kTypeNonAsi}, other);
    CObArray list;
    doc.GetConsommateurs(list);
    EXPECT_EQ(liste(list), (std::vector<CObject*>{master, slave, repeater, other, nonAsi}));
    list.RemoveAll();
    doc.GetEsclaves(list);
    EXPECT_EQ(liste(list), (std::vector<CObject*>{slave, other}));
    list.RemoveAll();
    doc.GetAlimentations(list);
    EXPECT_EQ(liste(list), (std::vector<CObject*>{supply}));
    (void)deepSupply;
}

std::string exporter(const CAsiDocMat& doc, const std::filesystem::path& folder) {
    const std::string path = (folder / "esclaves.txt").string();
    {
        CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        EXPECT_EQ(doc.ExporterEsclaves(file), 1);
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Through the text-mode file, each line ends with a carriage return and a line feed.
TEST_F(HardwarePartTest, SlaveListSortedByAddressText) {
    CAsiDocMat doc;
    CAsiDataVueMat* master = ajouter(doc, {kTypeMaitre});
    CAsiData* previous = nullptr;
    for (auto [address, part] : {std::pair{"2", "ZD-4I"}, {"10", "ZD-4O"}, {"1A", "ZD-AB"}, {"2", "ZD-DUP"}}) {
        CAsiDataVueMat* s = ajouter(doc, {kTypeEsclave, 30, 0, "S-7.F", part}, master, previous);
        s->m_strAdresse = address;
        s->SetLibelle(CString("E") + part);
        previous = s;
    }
    doc.GetTableAdresses()->AffecterAdresse("2");
    const std::string text = exporter(doc, folder);
    EXPECT_EQ(text,
              "10\tZD-4O\tS-7.F\tEZD-4O\t\t0.000000\r\n"
              "1A\tZD-AB\tS-7.F\tEZD-AB\t\t0.000000\r\n"
              "2\tZD-4I\tS-7.F\tEZD-4I\t\t468.000000\r\n"
              "2\tZD-DUP\tS-7.F\tEZD-DUP\t\t468.000000\r\n");
}

TEST_F(HardwarePartTest, SummaryOfANetwork) {
    CAsiDocMat doc;
    // Master 100 mA; supplies and other elements are not consumers; two slaves of 30 mA (one analogue); a repeater of 50 mA counted twice.
    CAsiDataVueMat* master = ajouter(doc, {kTypeMaitre, 100, 100, "", "ZM-2100", "Maitre AS-i", "Passerelle"});
    CAsiDataVueMat* s1 = ajouter(doc, {kTypeEsclave, 30, 30, "S-7.F", "ZD-4I"}, master);
    ajouter(doc, {kTypeEsclave, 30, 30, "S-7.3.D", "ZA-2AI"}, master, s1);
    ajouter(doc, {kTypeRepeteur, 25, 25}, nullptr, master);
    ajouter(doc, {kTypeAlim, 4000}, nullptr, nullptr);
    ajouter(doc, {kTypeAlim, 2400}, nullptr, master);
    CStringArray out;
    ASSERT_EQ(doc.CalculerResume(out, 0.5, 1.0), 1);
    std::vector<std::string> texts;
    for (int i = 0; i < out.GetSize(); ++i) texts.emplace_back(LPCTSTR(out[i]));
    EXPECT_EQ(texts, (std::vector<std::string>{"Maitre AS-i: Passerelle [ZM-2100]", "2", "4", "4", "0", "1", "2",
                                               "4000 mA, 2400 mA", "210 mA"}));
    out.RemoveAll();
    doc.CalculerResume(out, 0.5, 0.5);
    EXPECT_EQ(out[8], "105 mA");
}

TEST_F(HardwarePartTest, VariableCurrentIsWeighedAndTruncated) {
    CAsiDocMat doc;
    ajouter(doc, {kTypeMaitre, 100, 0});
    ajouter(doc, {kTypeEsclave, 33, 10, "S-7.F"});
    ajouter(doc, {kTypeRepeteur, 51, 0});
    CStringArray out;
    doc.CalculerResume(out, 0.5, 1.0);
    // 50 + (10 + trunc(23 x 0.5) = 21) + 2 x trunc(25.5) = 121.
    EXPECT_EQ(out[8], "121 mA");
    out.RemoveAll();
    doc.CalculerResume(out, 1.0, 1.0);
    EXPECT_EQ(out[8], "235 mA");
}

TEST_F(HardwarePartTest, TheExampleNetworkOfTheSummary) {
    CAsiDocMat doc;
    CAsiDataVueMat* master = ajouter(doc, {kTypeMaitre, 100, 100});
    CAsiDataVueMat* s1 = ajouter(doc, {kTypeEsclave, 30, 30, "S-3.F"}, master);
    ajouter(doc, {kTypeEsclave, 30, 30, "S-3.F"}, master, s1);
    ajouter(doc, {kTypeRepeteur, 50, 50}, nullptr, master);
    CStringArray out;
    doc.CalculerResume(out, 0.5, 1.0);
    EXPECT_EQ(out[8], "260 mA");
    EXPECT_EQ(out[6], "2");
    EXPECT_EQ(out[2], "4");  // [CODE IO] S-3=2 for each slave
    out.RemoveAll();
    doc.CalculerResume(out, 0.5, 0.5);
    EXPECT_EQ(out[8], "130 mA");
}

std::vector<BYTE> ecrire(CObject& part) {
    return archiveBytes([&](CArchive& ar) { part.Serialize(ar); });
}

TEST_F(HardwarePartTest, FramingOfTheNodeTreeByHand) {
    CAsiDocMat empty;
    EXPECT_EQ(ecrire(empty), (std::vector<BYTE>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    CAsiDocMat doc;
    CAsiDataVueMat* master = ajouter(doc, {kTypeMaitre});
    CAsiDataVueMat* slave = ajouter(doc, {kTypeEsclave}, master);
    // Each node: its child count, its children, then its element; the root last with none.
    const std::vector<BYTE> slaveBytes = archiveBytes([&](CArchive& ar) { ar.WriteObject(slave); });
    std::vector<BYTE> expected = {1, 0, 1, 0, 0, 0};
    expected.insert(expected.end(), slaveBytes.begin(), slaveBytes.end());
    // The master is the second object of class CAsiDataVueMat: a class reference (0x8001).
    const std::vector<BYTE> masterBoth = archiveBytes([&](CArchive& ar) {
        ar.WriteObject(slave);
        ar.WriteObject(master);
    });
    expected.insert(expected.end(), masterBoth.begin() + slaveBytes.size(), masterBoth.end());
    append(expected, {0, 0});
    appendDword(expected, 0);
    appendDword(expected, 1);
    EXPECT_EQ(ecrire(doc), expected);
}

TEST_F(HardwarePartTest, SavedAndLoadedAgain) {
    CAsiDocMat doc;
    CAsiDataVueMat* master = ajouter(doc, {kTypeMaitre, 100});
    CAsiData* previous = nullptr;
    for (int i = 0; i < 5; ++i) {
        auto* s = ajouter(doc, {kTypeEsclave, 30, 0, "S-7.F"}, master, previous);
        CString address;
        doc.GetTableAdresses()->AffecterPremiereLibre(address, TRUE);
        s->m_strAdresse = address;
        previous = s;
    }
    auto* cable = produit({kTypeRallonge});
    auto* far = produit({kTypeEsclave});
    far->m_strAdresse = "9";
    doc.AjouterNoeud(nullptr, master, nullptr, cable, far);
    doc.GetTableAdresses()->AffecterAdresse("9");
    const std::vector<BYTE> bytes = ecrire(doc);

    CAsiDocMat loaded;
    readArchive(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(ecrire(loaded), bytes);
    EXPECT_EQ(loaded.GetNbEsclaves(), 6);
    const CTableAdresses& table = *loaded.GetTableAdresses();
    EXPECT_EQ(table.GetEtat(1), CTableAdresses::Pleine);
    EXPECT_EQ(table.GetEtat(3), CTableAdresses::MoitieA);
    EXPECT_EQ(table.GetEtat(9), CTableAdresses::Simple);
    EXPECT_EQ(table.GetNbUtilisees(), 6);
    CObArray slaves;
    loaded.GetEsclaves(slaves);
    ASSERT_EQ(slaves.GetSize(), 6);
    EXPECT_EQ(static_cast<CAsiDataMat*>(slaves[5])->m_strAdresse, "9");
}

// A slave whose address the table refuses at load gets the first free one of its kind;
// none free empties it. The document learns it changed.
TEST_F(HardwarePartTest, RefusedAddressesAreRepairedAtLoad) {
    struct Case {
        std::vector<const char*> addresses;
        std::vector<const char*> after;
    };
    const Case cases[] = {
        {{"3", "3", "1"}, {"3", "1", "2"}},
        {{"40", "x"}, {"1", "2"}},
        {{"2A", "2A", "12AB"}, {"2A", "1", "3"}},
    };
    for (const Case& c : cases) {
        CAsiDocMat doc;
        CAsiData* previous = nullptr;
        for (const char* address : c.addresses) {
            auto* s = ajouter(doc, {kTypeEsclave}, nullptr, previous);
            s->m_strAdresse = address;
            previous = s;
        }
        const std::vector<BYTE> bytes = ecrire(doc);
        CAsiDocMat loaded;
        CDocument document;
        readArchive(bytes, [&](CArchive& ar) {
            ar.m_pDocument = &document;
            loaded.Serialize(ar);
        });
        CObArray slaves;
        loaded.GetEsclaves(slaves);
        std::vector<std::string> addresses;
        for (int i = 0; i < slaves.GetSize(); ++i) addresses.emplace_back(LPCTSTR(static_cast<CAsiDataMat*>(slaves[i])->m_strAdresse));
        EXPECT_EQ(addresses, std::vector<std::string>(c.after.begin(), c.after.end()));
        EXPECT_TRUE(document.IsModified());
        EXPECT_EQ(loaded.GetTableAdresses()->GetNbUtilisees(), int(c.after.size()));
    }
}

TEST_F(HardwarePartTest, FullTableEmptiesARefusedAddress) {
    AfxGetApp()->WriteProfileInt("ASI_SETTING", "NbMaxEsclaves", 2);
    CAsiDocMat doc;
    CAsiData* previous = nullptr;
    for (const char* address : {"1", "2", "1"}) {
        auto* s = ajouter(doc, {kTypeEsclave}, nullptr, previous);
        s->m_strAdresse = address;
        previous = s;
    }
    const std::vector<BYTE> bytes = ecrire(doc);
    CAsiDocMat loaded;
    readArchive(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    AfxGetApp()->WriteProfileInt("ASI_SETTING", "NbMaxEsclaves", 31);
    CObArray slaves;
    loaded.GetEsclaves(slaves);
    ASSERT_EQ(slaves.GetSize(), 3);
    EXPECT_EQ(static_cast<CAsiDataMat*>(slaves[2])->m_strAdresse, "");
}

TEST_F(HardwarePartTest, DamagedFilesFailTheLoad) {
    // The slave count of the file is not trusted; a wrong class, a deep tree, a cut file fail.
    CAsiDocMat doc;
    ajouter(doc, {kTypeEsclave});
    std::vector<BYTE> bytes = ecrire(doc);
    bytes[bytes.size() - 4] = 77;
    CAsiDocMat loaded;
    readArchive(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.GetNbEsclaves(), 1);

    const std::vector<BYTE> wrongClass = archiveBytes([&](CArchive& ar) {
        ar.WriteCount(1);
        ar.WriteCount(0);
        CAsiData plain(kTypeEsclave);
        ar.WriteObject(&plain);
        ar.WriteObject(nullptr);
        ar << DWORD(0) << DWORD(1);
    });
    CAsiDocMat other;
    EXPECT_EQ(readFailure(wrongClass, [&](CArchive& ar) { other.Serialize(ar); }), CArchiveException::badClass);

    std::vector<BYTE> deep;
    for (int i = 0; i <= CAsiDocMat::kProfondeurMax + 1; ++i) append(deep, {1, 0});
    CAsiDocMat third;
    EXPECT_EQ(readFailure(deep, [&](CArchive& ar) { third.Serialize(ar); }), CArchiveException::badIndex);
    EXPECT_EQ(third.GetNbEsclaves(), 0);
    EXPECT_EQ(third.GetTableAdresses()->GetTaille(), 31);
    EXPECT_EQ(third.GetTableAdresses()->GetNbUtilisees(), 0);

    std::vector<BYTE> cut(bytes.begin(), bytes.begin() + bytes.size() / 2);
    CAsiDocMat fourth;
    EXPECT_NE(readFailure(cut, [&](CArchive& ar) { fourth.Serialize(ar); }), -1);
    POSITION pos = fourth.GetPremierePosition(nullptr);
    EXPECT_EQ(pos, nullptr);
}

TEST_F(HardwarePartTest, OneElementTwiceInTheFileFails) {
    // The second node refers back to the first node's element: two owners are refused.
    CAsiDocMat doc;
    CAsiDataVueMat* a = ajouter(doc, {kTypeEsclave});
    ajouter(doc, {kTypeEsclave}, nullptr, a);
    std::vector<BYTE> bytes = archiveBytes([&](CArchive& ar) {
        ar.WriteCount(2);
        ar.WriteCount(0);
        ar.WriteObject(a);
        ar.WriteCount(0);
        ar.WriteObject(a);
        ar.WriteObject(nullptr);
        ar << DWORD(0) << DWORD(2);
    });
    CAsiDocMat loaded;
    EXPECT_NE(readFailure(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), -1);
}

TEST_F(HardwarePartTest, ConsumptionFactorsInTheFile) {
    CAsiDocConso conso;
    EXPECT_EQ(conso.m_nSegmentSelectionne, -1);
    EXPECT_DOUBLE_EQ(conso.m_dFacteurVariable, 0.5);
    EXPECT_DOUBLE_EQ(conso.m_dFacteurGlobal, 1.0);
    conso.m_nSegmentSelectionne = 2;
    conso.m_dFacteurGlobal = 0.75;
    std::vector<BYTE> expected = {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xE0, 0x3F, 0, 0, 0, 0, 0, 0, 0xE8, 0x3F};
    const std::vector<BYTE> bytes = ecrire(conso);
    EXPECT_EQ(bytes, expected);
    CAsiDocConso loaded;
    readArchive(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.m_nSegmentSelectionne, 2);
    EXPECT_DOUBLE_EQ(loaded.m_dFacteurGlobal, 0.75);
    CAsiDocConso none;
    none.m_nSegmentSelectionne = -1;
    const std::vector<BYTE> noneBytes = ecrire(none);
    EXPECT_EQ(std::vector<BYTE>(noneBytes.begin(), noneBytes.begin() + 4), (std::vector<BYTE>{0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(HardwarePartTest, PartsAreCreatedByName) {
    for (const char* name : {"CAsiDocMat", "CAsiDocConso"}) {
        CRuntimeClass* type = CRuntimeClass::FromName(name);
        ASSERT_NE(type, nullptr) << name;
        std::unique_ptr<CObject> object(type->CreateObject());
        EXPECT_NE(object, nullptr) << name;
        EXPECT_EQ(type->m_wSchema, 0u);
    }
}

}  // namespace
}  // namespace networktest
