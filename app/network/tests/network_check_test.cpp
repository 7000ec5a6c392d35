// The catalogue check of a network before its tree is filled, with the catalogue's answers
// faked: refreshed, removed with what hangs below, replaced from an old part number.
#include <gtest/gtest.h>

#include <map>

#include "network/app_profile.h"

#include "network_tree_fixture.h"

namespace networktest {
namespace {

// The catalogue's look-ups by part number and its old part numbers.
class CheckCatalogue : public FakeCatalogue {
public:
    short ResultatReference(LPCTSTR, LPCTSTR partNumber, WORD& model) override {
        auto found = references.find(partNumber);
        model = found == references.end() ? 0 : found->second.second;
        return found == references.end() ? 305 : found->second.first;
    }
    short StatutModele(LPCTSTR, WORD model) override { return model == 99 ? -317 : 0; }
    LONG ValeursCaract(LPCTSTR, WORD caract, BYTE* records, LONG room) override {
        if (caract != 14) return -1;
        if (room <= 0) return LONG(oldValues.size());
        LONG n = 0;
        for (; n < room && n < LONG(oldValues.size()); ++n) {
            network::poser16(records + 34 * n, 0, WORD(n + 1));
            network::poserTexte(records + 34 * n, 2, 32, oldValues[size_t(n)].c_str());
        }
        return n;
    }
    BOOL DeclarerHeritages(const BYTE* records, int) override {
        declared.push_back(std::string(LPCTSTR(network::champTexte(records, 40, 32))));
        return TRUE;
    }
    std::map<std::string, std::pair<short, WORD>> references;
    std::vector<std::string> oldValues;
    std::vector<std::string> declared;
};

class CheckHost : public NetworkHost {
public:
    short PreparerConsultation(HWND, CChoixCatalogue*& choice, LPCTSTR, WORD model, WORD) override {
        consulted.push_back(model);
        choice = offer ? makerChoice({{190, 1, "A", "Interface"}}, {}, {{"NEW-1", "", 1}}) : nullptr;
        return offer ? 0 : -324;
    }
    short PreparerModification(HWND, CChoixCatalogue& choice, WORD) override {
        CString name;
        choice.GetNomModele(name);
        refreshed.push_back(std::string(LPCTSTR(name)));
        return 0;
    }
    bool offer = true;
    std::vector<WORD> consulted;
    std::vector<std::string> refreshed;
};

class NetworkCheckTest : public HardwareTest {
protected:
    void SetUp() override {
        HardwareTest::SetUp();
        network::SetCatalogueQueries(&answers);
        network::SetHost(&host);
        ASSERT_TRUE(window.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 300, 300), NULL, 0));
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 3000), &window, 100));
    }
    void TearDown() override {
        tree.DestroyWindow();
        window.DestroyWindow();
        CWnd::DeleteTempMap();
        HardwareTest::TearDown();
    }
    CAsiDataVueMat* element(const char* part, WORD model, CAsiData* parent = nullptr, WORD type = kTypeEsclave) {
        answers.references[part] = {0, model};
        CAsiDataVueMat* e = produit({type, 30, 0, "S-3.F", part, part});
        if (!*part) answers.references.erase(part);
        doc.AjouterNoeud(parent, last(parent), nullptr, nullptr, e);
        lastChild[parent] = e;
        return e;
    }
    // The last child inserted under each parent (null: the first level).
    CAsiData* last(CAsiData* parent) {
        auto found = lastChild.find(parent);
        return found == lastChild.end() ? nullptr : found->second;
    }
    std::map<CAsiData*, CAsiData*> lastChild;
    std::vector<std::string> parts() {
        CObArray all;
        doc.GetTousElements(all);
        std::vector<std::string> out;
        for (int i = 0; i < all.GetSize(); ++i) {
            CStringArray p;
            static_cast<CAsiData*>(all[i])->GetReferences(p);
            out.push_back(p.GetSize() ? std::string(LPCTSTR(p[0])) : "-");
        }
        return out;
    }
    void verifier() {
        CArbreReseau arbre(&tree);
        arbre.Init(&doc);
    }

    CheckCatalogue answers;
    CheckHost host;
    CAsiDocMat doc;
    CWnd window;
    CTreeCtrl tree;
};

TEST_F(NetworkCheckTest, CurrentPartNumbersAreRefreshedTopLevelFirst) {
    CAsiDataVueMat* master = element("ZM", 100, nullptr, kTypeMaitre);
    element("ZD-1", 110, master);
    element("ZD-2", 110);
    verifier();
    EXPECT_EQ(parts(), (std::vector<std::string>{"ZM", "ZD-1", "ZD-2"}));
    EXPECT_EQ(host.refreshed, (std::vector<std::string>{"ZM", "ZD-2"})) << "the subtree of a refreshed element is skipped";
    EXPECT_TRUE(BoxRecorder::boxes().empty());
}

TEST_F(NetworkCheckTest, UnknownPartNumberLeavesWithItsSubtree) {
    answers.oldValues = {"ZD-OTHER +x"};
    element("ZM", 100, nullptr, kTypeMaitre);
    CAsiDataVueMat* gone = element("ZD-GONE", 110);
    answers.references.erase("ZD-GONE");
    element("ZD-BELOW", 110, gone);
    CAsiDataVueMat* unnamed = element("", 110, gone);
    unnamed->SetLibelle("Sans reference");
    element("ZD-3", 110);
    verifier();
    EXPECT_EQ(parts(), (std::vector<std::string>{"ZM", "ZD-3"}));
    CString first, second;
    AfxFormatString1(first, IDS_REFERENCE_INCONNUE, "ZD-GONE");
    AfxFormatString1(second, IDS_ELEMENTS_RETIRES, "\n    ZD-BELOW\n    Sans reference");
    EXPECT_EQ(messages(), (std::vector<std::string>{std::string(LPCTSTR(first)), std::string(LPCTSTR(second))}));
    EXPECT_TRUE(network::Avertissement());
    network::Avertissement() = FALSE;
}

TEST_F(NetworkCheckTest, ModelTheCatalogueNoLongerDescribes) {
    element("ZD-OLDMODEL", 99);
    verifier();
    EXPECT_TRUE(parts().empty());
    EXPECT_EQ(BoxRecorder::boxes().size(), 1u);
}

TEST_F(NetworkCheckTest, OldPartNumberAcceptedOrRefused) {
    answers.oldValues = {"ZD-OLD +cable", "ZD-OLD2+x"};
    CAsiDataVueMat* kept = element("ZD-OLD", 110);
    CAsiDataVueMat* refused = element("ZD-OLD", 110);
    answers.references.erase("ZD-OLD");
    BoxRecorder::answers() = {IDYES, IDNO};
    verifier();
    EXPECT_EQ(parts(), (std::vector<std::string>{"NEW-1"}));
    EXPECT_EQ(answers.declared, (std::vector<std::string>{"ZD-OLD +cable", "ZD-OLD +cable"}));
    CString ask;
    AfxFormatString2(ask, IDS_REMPLACER_REFERENCE, "ZD-OLD", "NEW-1");
    EXPECT_EQ(messages(), (std::vector<std::string>{std::string(LPCTSTR(ask)), std::string(LPCTSTR(ask))})) << "refused without 5143";
    (void)kept;
    (void)refused;
}

TEST_F(NetworkCheckTest, OldPartNumberMatchingNoValue) {
    answers.oldValues = {"ZD-OL +x"};
    element("ZD-OLD", 110);
    answers.references.erase("ZD-OLD");
    verifier();
    EXPECT_TRUE(parts().empty());
    EXPECT_TRUE(host.consulted.empty());
    // Without any old value the element stays as it is.
    answers.oldValues.clear();
    lastChild.clear();
    element("ZD-OLD", 110);
    answers.references.erase("ZD-OLD");
    BoxRecorder::boxes().clear();
    verifier();
    EXPECT_EQ(parts(), (std::vector<std::string>{"ZD-OLD"}));
    EXPECT_TRUE(BoxRecorder::boxes().empty());
}

TEST_F(NetworkCheckTest, AConnectorLeavesWithTheElementBelowIt) {
    answers.oldValues = {"ZD-OTHER +x"};
    CAsiDataVueMat* connector = element("ZT-CON", 170, nullptr, kTypeConnecteur);
    element("ZD-GONE", 110, connector);
    answers.references.erase("ZD-GONE");
    element("ZD-2", 110);
    verifier();
    EXPECT_EQ(parts(), (std::vector<std::string>{"ZD-2"}));
}

TEST_F(NetworkCheckTest, APassedOverElementForgetsTheConnector) {
    answers.oldValues = {"ZD-OTHER +x"};
    CAsiDataVueMat* connector = element("ZT-CON", 170, nullptr, kTypeConnecteur);
    element("ZD-1", 110, connector);
    CAsiDataVueMat* other = element("ZX", 0, nullptr, kTypeAsiTiers);
    (void)other;
    element("ZD-GONE", 110);
    answers.references.erase("ZD-GONE");
    verifier();
    EXPECT_EQ(parts(), (std::vector<std::string>{"ZT-CON", "ZD-1", "ZX"}));
}

}  // namespace
}  // namespace networktest
