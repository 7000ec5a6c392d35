// The registry of functional names: reserving, releasing, removing and changing names,
// the questions asked before objects are deleted, and the registry rebuilt from trees.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fake_network.h"
#include "framework/dialog_ids.h"
#include "framework/names_registry.h"
#include "document_fixture.h"

namespace {

using frameworktest::CDonneeEssai;
using frameworktest::DialogRunner;

class NamesRegistry : public frameworktest::DocumentTest {
protected:
    void TearDown() override {
        registry.Vider();
        FrameworkTest::TearDown();
    }
    CInfoNomFonc* used(LPCTSTR name) {
        CObject* record = nullptr;
        return utilises.Lookup(name, record) ? static_cast<CInfoNomFonc*>(record) : nullptr;
    }
    CInfoNomFonc* released(LPCTSTR name) {
        CObject* record = nullptr;
        return liberes.Lookup(name, record) ? static_cast<CInfoNomFonc*>(record) : nullptr;
    }
    CMapNomsFonc utilises, liberes;
    CRegistreNomsFonc registry{utilises, liberes};
    CDonneeEssai first{"premier"}, second{"second"};
};

TEST_F(NamesRegistry, ANameBelongsToOneOwnerWithCase) {
    EXPECT_TRUE(registry.ReserverNomFonc("M1", &first));
    EXPECT_TRUE(registry.ReserverNomFonc("M1", &first)) << "the same owner twice";
    EXPECT_FALSE(registry.ReserverNomFonc("M1", &second));
    EXPECT_TRUE(registry.ReserverNomFonc("m1", &second)) << "names differ by case";
    EXPECT_FALSE(registry.ReserverNomFonc("", &first));
    EXPECT_FALSE(registry.ReserverNomFonc(NULL, &first));
    EXPECT_TRUE(registry.EstNomPrisParAutre("M1", &second));
    EXPECT_FALSE(registry.EstNomPrisParAutre("M1", &first));
    EXPECT_FALSE(registry.EstNomPrisParAutre("", &second));
    ASSERT_NE(used("M1"), nullptr);
    EXPECT_STREQ(used("M1")->m_strPremier, "0");
    EXPECT_STREQ(used("M1")->m_strDescription, "Description de premier");
    EXPECT_EQ(used("M1")->m_pProprietaire, &first);
}

TEST_F(NamesRegistry, AReleasedNameKeepsItsRecordWhenTakenAgain) {
    registry.ReserverNomFonc("M1", &first);
    CInfoNomFonc* record = used("M1");
    EXPECT_TRUE(registry.LibererNomFonc("M1"));
    EXPECT_FALSE(registry.LibererNomFonc("M1"));
    EXPECT_EQ(used("M1"), nullptr);
    ASSERT_EQ(released("M1"), record);
    EXPECT_EQ(record->m_pProprietaire, nullptr);
    EXPECT_FALSE(registry.EstNomPrisParAutre("M1", &second));
    EXPECT_TRUE(registry.ReserverNomFonc("M1", &second));
    EXPECT_EQ(used("M1"), record) << "same record";
    EXPECT_STREQ(record->m_strDescription, "Description de premier") << "description kept";
    EXPECT_EQ(record->m_pProprietaire, &second);
    EXPECT_EQ(released("M1"), nullptr);
}

TEST_F(NamesRegistry, RemovingAndChangingNames) {
    registry.ReserverNomFonc("A", &first);
    registry.ReserverNomFonc("B", &second);
    registry.LibererNomFonc("B");
    EXPECT_TRUE(registry.SupprimerNomFonc("A"));
    EXPECT_TRUE(registry.SupprimerNomFonc("B"));
    EXPECT_TRUE(registry.SupprimerNomFonc("absent"));
    EXPECT_EQ(utilises.GetCount() + liberes.GetCount(), 0);

    struct Case { const char* oldName; const char* newName; BOOL result; const char* inUse; const char* releasedName; };
    const Case cases[] = {
        {"", "X", TRUE, "X", nullptr},
        {"X", "X", FALSE, "X", nullptr},   // equal texts change nothing
        {"X", "Y", TRUE, "Y", "X"},
        {"Y", "", TRUE, nullptr, "Y"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(registry.ChangerNomFonc(c.oldName, c.newName, &first), c.result) << c.oldName << "->" << c.newName;
        if (c.inUse) {
            EXPECT_NE(used(c.inUse), nullptr) << c.inUse;
        }
        if (c.releasedName) {
            EXPECT_NE(released(c.releasedName), nullptr) << c.releasedName;
        }
    }
}

TEST_F(NamesRegistry, RegisteringObjectsClearsNamesTakenByOthers) {
    registry.ReserverNomFonc("PRIS", &second);
    CDonneeEssai a("a", "LIBRE"), b("b", "PRIS"), c("c", "");
    CObArray objects;
    objects.Add(&a);
    objects.Add(&b);
    objects.Add(&c);
    registry.EnregistrerNomsFonc(objects);
    EXPECT_STREQ(a.m_strNomFonc, "LIBRE");
    EXPECT_STREQ(b.m_strNomFonc, "") << "used by another object";
    EXPECT_EQ(used("LIBRE")->m_pProprietaire, &a);
}

TEST_F(NamesRegistry, TreesAreRegisteredDepthFirst) {
    CBasicData root;
    auto* a = new CDonneeEssai("a", "N1");
    auto* a1 = new CDonneeEssai("a1", "N2");
    auto* b = new CDonneeEssai("b", "N2");   // later in the walk: loses the name
    root.AjouterEnfant(a);
    a->AjouterEnfant(a1);
    root.AjouterEnfant(b);
    root.AjouterEnfant(new CDonneeEssai("c", ""));
    registry.EnregistrerArbre(&root);
    EXPECT_EQ(used("N1")->m_pProprietaire, a);
    EXPECT_EQ(used("N2")->m_pProprietaire, a1) << "children before the next sibling";
    EXPECT_EQ(utilises.GetCount(), 2);
    root.SupprimerEnfants(0);
}

TEST_F(NamesRegistry, TakingOverReleasesEveryRecordWithoutOwner) {
    CMapNomsFonc other;
    other.SetAt("R1", new CInfoNomFonc("7", "desc 1", &first));
    other.SetAt("R2", new CInfoNomFonc("8", "desc 2", nullptr));
    registry.ReserverNomFonc("OLD", &first);
    registry.ReprendreNomsLiberes(other);
    EXPECT_EQ(utilises.GetCount(), 0);
    ASSERT_NE(released("R1"), nullptr);
    EXPECT_STREQ(released("R1")->m_strPremier, "7");
    EXPECT_STREQ(released("R1")->m_strDescription, "desc 1");
    EXPECT_EQ(released("R1")->m_pProprietaire, nullptr);
    EXPECT_EQ(released("OLD"), nullptr);
    CRegistreNomsFonc(other, other).Vider();
}

// Deleting named objects: each question shows the name; the for-all answers stand.
TEST_F(NamesRegistry, QuestionsBeforeDeletingAskUntilAForAllAnswer) {
    struct Case { std::vector<int> answers; int questions; const char* inUse; std::vector<const char*> releasedNames; };
    const Case cases[] = {
        {{3}, 1, nullptr, {}},                        // free all at the first question
        {{2}, 1, nullptr, {"N1", "N2", "N3"}},        // keep all
        {{0, 1, 0}, 3, nullptr, {"N1", "N3"}},        // one by one
    };
    for (const Case& c : cases) {
        registry.Vider();
        CDonneeEssai a("a", "N1"), b("b", "N2"), x("x", ""), d("d", "N3");
        CObArray objects;
        for (CDonneeEssai* o : {&a, &b, &x, &d}) {
            objects.Add(o);
            CString name;
            o->GetNomFonc(name);
            registry.ReserverNomFonc(name, o);
        }
        std::vector<std::string> questions;
        std::vector<int> buttonCounts;
        std::deque<DialogRunner::Step> steps;
        for (int answer : c.answers)
            steps.push_back([&, answer](HWND dialog) {
                questions.push_back(DialogRunner::text(dialog, IDC_MESSAGE_TEXTE));
                buttonCounts.push_back(GetDlgItem(dialog, 102) ? 4 : 2);
                DialogRunner::click(dialog, 100 + answer);
            });
        DialogRunner runner(steps);
        registry.LibererNomsFonc(objects);
        EXPECT_EQ(int(questions.size()), c.questions);
        ASSERT_FALSE(questions.empty());
        EXPECT_NE(questions[0].find("\"N1\""), std::string::npos) << questions[0];
        EXPECT_EQ(buttonCounts[0], 4) << "several named objects remain: four buttons";
        if (c.questions == 3) {
            EXPECT_EQ(buttonCounts[2], 2) << "the last named object: two buttons";
        }
        for (CDonneeEssai* o : {&a, &b, &x, &d}) EXPECT_STREQ(o->m_strNomFonc, "");
        EXPECT_EQ(utilises.GetCount(), 0);
        EXPECT_EQ(liberes.GetCount(), int(c.releasedNames.size()));
        for (const char* name : c.releasedNames) EXPECT_NE(released(name), nullptr) << name;
    }
}

// A map's entries in its listing order.
std::vector<std::pair<std::string, CObject*>> listing(const CMapNomsFonc& map) {
    std::vector<std::pair<std::string, CObject*>> entries;
    POSITION position = map.GetStartPosition();
    while (position) {
        CString name;
        CObject* record = nullptr;
        map.GetNextAssoc(position, name, record);
        entries.emplace_back(LPCTSTR(name), record);
    }
    return entries;
}

TEST(NameMaps, MovingANameListsBothMapsAsRemovingItAndSettingItThere) {
    // 40 names over the 17 buckets; the other map holds every third of them already.
    std::vector<std::unique_ptr<CInfoNomFonc>> records;
    for (int i = 0; i < 80; ++i) records.push_back(std::make_unique<CInfoNomFonc>());
    CMapNomsFonc from, to, fromAsBefore, toAsBefore;
    auto name = [](int i) { return "N" + std::to_string(i); };
    for (int i = 0; i < 40; ++i) {
        from.SetAt(name(i).c_str(), records[size_t(i)].get());
        fromAsBefore.SetAt(name(i).c_str(), records[size_t(i)].get());
        if (i % 3 != 0) continue;
        to.SetAt(name(i).c_str(), records[size_t(40 + i)].get());
        toAsBefore.SetAt(name(i).c_str(), records[size_t(40 + i)].get());
    }
    for (int step = 0; step < 40; ++step) {
        const std::string moved = name(step * 7 % 40);
        CObject* replaced = nullptr;
        ASSERT_TRUE(from.MoveKeyTo(moved.c_str(), to, &replaced)) << moved;
        CObject *value = nullptr, *held = nullptr;
        fromAsBefore.Lookup(moved.c_str(), value);
        toAsBefore.Lookup(moved.c_str(), held);
        fromAsBefore.RemoveKey(moved.c_str());
        toAsBefore.SetAt(moved.c_str(), value);
        EXPECT_EQ(replaced, held) << moved;
        ASSERT_EQ(listing(from), listing(fromAsBefore)) << moved;
        ASSERT_EQ(listing(to), listing(toAsBefore)) << moved;
        CObject* found = nullptr;
        EXPECT_TRUE(to.Lookup(moved.c_str(), found) && found == value) << moved;
        EXPECT_FALSE(from.Lookup(moved.c_str(), found)) << moved;
    }
    EXPECT_EQ(from.GetCount(), 0);
    EXPECT_EQ(to.GetCount(), 40);
    EXPECT_FALSE(from.MoveKeyTo("N1", to)) << "a name the map does not hold";
}

TEST(InfoNomFonc, StoresItsDescriptionOnly) {
    CInfoNomFonc record("0", "Moteur", reinterpret_cast<CBasicData*>(0x10));
    auto bytes = frameworktest::archiveBytes([&](CArchive& ar) { record.Serialize(ar); });
    EXPECT_EQ(bytes, (std::vector<BYTE>{6, 'M', 'o', 't', 'e', 'u', 'r'}));
}

}  // namespace
