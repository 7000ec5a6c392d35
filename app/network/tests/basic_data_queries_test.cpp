// Queries over data object trees: walks in their three orders, searches by key, the label
// shown, family levels, attribute codes, graphic objects and renumbering.
#include <memory>
#include <set>
#include <string>

#include "network_fixture.h"

#include "widgetry/list_hier.h"

namespace {

using namespace networktest;

// A parent with children X, Y, Z; X has X1 and Y has Y1; every object has a choice whose
// key is given.
struct Family {
    CBasicData parent;
    CBasicData *x, *y, *z, *x1, *y1;
    Family() {
        x = add(&parent, "X", 10);
        y = add(&parent, "Y", 20);
        z = add(&parent, "Z", 30);
        x1 = add(x, "X1", 11);
        y1 = add(y, "Y1", 21);
    }
    static CBasicData* add(CBasicData* under, const char* name, DWORD key) {
        auto* o = new CBasicData;
        o->m_strLibelle = name;
        o->m_dwCle = key;
        o->m_pChoix = new CChoixCatalogue;
        o->m_pChoix->m_dwCle = key;
        under->AjouterEnfant(o);
        return o;
    }
};

std::string names(const CObArray& objects) {
    std::string text;
    for (int i = 0; i < objects.GetSize(); ++i) {
        if (auto* o = dynamic_cast<CBasicData*>(objects[i])) text += std::string(o->m_strLibelle) + " ";
        if (auto* c = dynamic_cast<CObjetInterface*>(objects[i]))
            text += std::string(c->m_strLibelle) + "@" + std::to_string(c->m_wNiveau) + " ";
    }
    return text;
}

TEST(BasicDataQueries, WalksInTheirOrders) {
    Family f;
    CObArray objects;
    EXPECT_EQ(f.x->GetDonneesArbre(objects, TRUE, TRUE), 5);
    EXPECT_EQ(names(objects), "X X1 Y Y1 Z ");
    EXPECT_EQ(f.y->GetDonneesArbre(objects, TRUE, FALSE), 2);
    EXPECT_EQ(names(objects), "Y Y1 ");
    EXPECT_EQ(f.x->GetChoixArbre(objects, 0, TRUE, TRUE), 5);
    EXPECT_EQ(names(objects), "Z@0 Y@0 Y1@1 X@0 X1@1 ");
    CDWordArray keys;
    EXPECT_EQ(f.x->GetIdsChoix(keys, TRUE, TRUE), 5);
    std::vector<DWORD> got(keys.GetData(), keys.GetData() + keys.GetSize());
    EXPECT_EQ(got, (std::vector<DWORD>{10, 11, 20, 21, 30}));
    EXPECT_EQ(f.y->GetIdsChoix(keys, TRUE, TRUE), 5);
    got.assign(keys.GetData(), keys.GetData() + keys.GetSize());
    EXPECT_EQ(got, (std::vector<DWORD>{10, 11, 20, 21, 30})) << "previous siblings first, nearest first";
}

TEST(BasicDataQueries, SearchesByKey) {
    Family f;
    EXPECT_EQ(f.y->GetDataByCle(0, TRUE), nullptr);
    EXPECT_EQ(f.y->GetDataByCle(20, FALSE), f.y);
    EXPECT_EQ(f.y->GetDataByCle(11, FALSE), f.x1) << "siblings' subtrees are searched";
    EXPECT_EQ(f.y->GetDataByCle(21, FALSE), nullptr) << "its own subtree only when asked";
    EXPECT_EQ(f.y->GetDataByCle(21, TRUE), f.y1);
    EXPECT_EQ(f.parent.GetDataByCle(30, TRUE), f.z);
    f.z->m_pChoix->m_dwCle = 11;   // a second choice with key 11
    CMapPtrToPtr map;
    CObArray objects;
    EXPECT_EQ(f.x->GetAllDataByCle(map, objects, TRUE, TRUE), 1);
    EXPECT_EQ(objects[0], f.z) << "the first met stays in the map";
    void* found = nullptr;
    EXPECT_TRUE(map.Lookup(reinterpret_cast<void*>(uintptr_t(11)), found));
    EXPECT_EQ(found, f.x1);
}

TEST(BasicDataQueries, TheLabelShownFallsBackThroughTheChoice) {
    CBasicData o;
    CString text;
    o.GetLibelleAffiche(text);
    EXPECT_EQ(text, "");
    auto* choice = makerChoice({{1, 1, "A", ""}}, {}, {{"3RK1", "", 1}});
    o.m_pChoix = choice;
    o.GetLibelleAffiche(text);
    EXPECT_EQ(text, "3RK1") << "the part number when the label is empty";
    network::poserTexte(choice->Enregistrement(CChoixConstructeur::ModelesPieces, 0), 40, 60, "Module");
    o.GetLibelleAffiche(text);
    EXPECT_EQ(text, "Module");
    network::poserTexte(choice->Enregistrement(CChoixConstructeur::Modeles, 0), 26, 32, "ESCLAVE");
    o.GetLibelleAffiche(text);
    EXPECT_EQ(text, "ESCLAVE");
    choice->m_strLibelle = "Nom";
    o.GetLibelleAffiche(text);
    EXPECT_EQ(text, "Nom");
    o.SetLibelle("Le mien");
    o.GetLibelleAffiche(text);
    EXPECT_EQ(text, "Le mien");
}

TEST(BasicDataQueries, CommonFamilyLevels) {
    struct Case { const char* mine; const char* theirs; int levels; };
    const Case cases[] = {
        {"ASI;Esclaves;IP67", "asi;esclaves;IP20", 2}, {"ASI;Esclaves", "ASI;Esclaves;IP20", 2},
        {"", "ASI", 0}, {"ASI;;X", "ASI;;X;", 3}, {"A", "B", 0},
    };
    for (const Case& c : cases) {
        CBasicData o;
        o.SetFamille(c.mine);
        EXPECT_EQ(o.NiveauxCommunsFamille(c.theirs), c.levels) << c.mine << " / " << c.theirs;
    }
}

TEST(BasicDataQueries, AttributeCodes) {
    CBasicData parent;
    auto* child = new CBasicData;
    parent.AjouterEnfant(child);
    EXPECT_EQ(parent.SetAttribut(-3, TRUE), 0) << "without 0x100";
    EXPECT_EQ(parent.m_dwEtat & 0x4000, 0u);
    parent.SetEtat(0x100, TRUE);
    EXPECT_EQ(parent.SetAttribut(-3, TRUE), 1);
    EXPECT_NE(parent.m_dwEtat & 0x4000, 0u);
    EXPECT_EQ(parent.SetAttribut(-6, TRUE), 0);
    EXPECT_EQ(parent.SetAttribut(0, TRUE), 0);
    EXPECT_EQ(parent.AjouterObjetGraphique(0, -1), -1);
    EXPECT_FALSE(parent.APlaceGraphique());
    EXPECT_EQ(parent.AjouterObjetGraphique(0x1234, -1), 0);
    EXPECT_TRUE(parent.APlaceGraphique());
    EXPECT_TRUE(child->APlaceGraphique()) << "the first identifier places the children too";
    EXPECT_EQ(parent.AjouterObjetGraphique(0x99, 3), 3);
    EXPECT_EQ(parent.m_dwaObjets.GetSize(), 4);
    EXPECT_EQ(parent.SetAttribut(-4, 0x99), 1);
    EXPECT_EQ(parent.m_dwaObjets[3], 0u);
    EXPECT_EQ(parent.SetAttribut(-1, FALSE), 1);
    EXPECT_EQ(parent.m_dwaObjets.GetSize(), 0);
    EXPECT_EQ(parent.m_dwEtat & 0x4000, 0u) << "cleared with 0x100 set";
    EXPECT_EQ(parent.SetAttribut(-5, TRUE), 1);
    EXPECT_NE(parent.m_dwEtat & 0x200, 0u);
}

TEST(BasicDataQueries, GraphicObjectsByKind) {
    CBasicData o;
    o.AjouterObjetGraphique(0x10, -1);
    o.AjouterObjetGraphique(0x20, -1);
    struct Case { int kind; DWORD id; int result; int count; };
    const Case cases[] = {{9, 1, 0, 0}, {3, 1, 0, 0}, {4, 1, 0, 0}, {2, 0, 1, 0}, {0, 0, 1, 2}, {6, 5, 1, 2}};
    for (const Case& c : cases) {
        CDWordArray ids;
        EXPECT_EQ(o.GetObjetsGraphiques(c.kind, c.id, ids), c.result) << c.kind;
        EXPECT_EQ(ids.GetSize(), c.count) << c.kind;
    }
    o.SetEtat(0x4000, TRUE);
    CDWordArray ids;
    EXPECT_EQ(o.GetObjetsGraphiques(2, 0x77, ids), 1);
    ASSERT_EQ(ids.GetSize(), 1);
    EXPECT_EQ(ids[0], 0x77u);
}

TEST(BasicDataQueries, Renumbering) {
    CBasicData o;
    o.m_dwCle = 5;
    o.AjouterObjetGraphique(0x10, -1);
    o.AjouterObjetGraphique(0x20, -1);
    EXPECT_TRUE(o.DebutRenumerotation());
    EXPECT_FALSE(o.DebutRenumerotation());
    EXPECT_FALSE(o.Renumeroter(5, 6, TRUE)) << "the key changes, no object matched";
    EXPECT_EQ(o.m_dwCle, 6u);
    EXPECT_TRUE(o.Renumeroter(0x20, 0x21, FALSE));
    EXPECT_TRUE(o.FinRenumerotation());
    EXPECT_FALSE(o.FinRenumerotation());
    std::vector<DWORD> ids(o.m_dwaObjets.GetData(), o.m_dwaObjets.GetData() + o.m_dwaObjets.GetSize());
    EXPECT_EQ(ids, (std::vector<DWORD>{0, 0x21}));
}

TEST(BasicDataQueries, SplittingByQuantity) {
    CBasicData o;
    o.m_pChoix = makerChoice({}, {}, {{"3RK1", "", 3}});
    CObArray parts;
    EXPECT_EQ(o.Eclater(parts), 3);
    EXPECT_EQ(parts[0], &o);
    for (int i = 1; i < 3; ++i) {
        auto* copy = static_cast<CBasicData*>(parts[i]);
        EXPECT_EQ(static_cast<CChoixConstructeur*>(copy->m_pChoix)->GetQuantite(), 1);
        delete copy;
    }
}

TEST(BasicDataQueries, ReferenceLinesAndTexts) {
    networktest::FakeCatalogue catalogue;
    catalogue.texts = {{"3RK1", "Module E/S"}};
    network::SetCatalogueQueries(&catalogue);
    Family f;
    delete f.x->m_pChoix;
    f.x->m_pChoix = makerChoice({}, {}, {{"3RK1", "Module", 2}, {"SYM", "", 1, kRefSymbole}});
    CObArray lines;
    EXPECT_EQ(f.x->GetReferencesDetail(lines, TRUE, TRUE, TRUE, FALSE), 1);
    auto* line = static_cast<CLigneRef*>(lines[0]);
    EXPECT_EQ(line->m_pDonnee, f.x);
    EXPECT_STREQ(line->m_strReference, "3RK1");
    EXPECT_EQ(line->m_nQuantite, 2);
    delete line;
    EXPECT_EQ(f.x->MajReferences(0, FALSE, TRUE, FALSE, FALSE), 0);
    ASSERT_EQ(f.x->m_saReferences.GetSize(), 1);
    EXPECT_STREQ(f.x->m_saReferences[0], "Module E/S");
    network::SetCatalogueQueries(nullptr);
}

// Every item's text of a dump, whatever its place.
std::set<std::string> dumpTexts(const CListHier& list) {
    std::set<std::string> lines;
    CWordArray keys;
    list.GetItems(keys, -1, -1);
    for (int i = 0; i < keys.GetSize(); ++i) {
        char text[128] = {};
        list.GetItemText(keys[i], text, sizeof text);
        lines.insert(text);
    }
    return lines;
}

TEST(BasicDataQueries, TheDebugDumpListsTheFields) {
    CBasicData o(3, 1);
    o.m_strLibelle = "Relais";
    o.m_saReferences.Add("R1");
    CListHier list;
    ASSERT_TRUE(list.Create(WS_CHILD | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(0, 0, 200, 400), CWnd::GetDesktopWindow(), 1));
    o.AfficherDebug(&list, -1);
    o.AfficherDebug(nullptr, -1);
    // Header, ten field lines, the references node with its one line, the choice node.
    EXPECT_EQ(list.GetCount(), 14);
    // The dump's texts are in the program's code page (Windows-1252), as every other text.
    const std::set<std::string> lines = dumpTexts(list);
    for (const char* expected : {"G\xE9n\xE9ral", "libell\xE9 : 'Relais'", "1 r\xE9" "f\xE9rences", "graf \xE9lec @ 0x00000000 (taille 0)"})
        EXPECT_TRUE(lines.count(expected)) << expected;
}

TEST(BasicDataQueries, TheMakerChoiceDumpIsInTheProgramsCodePage) {
    std::unique_ptr<CChoixConstructeur> choice(makerChoice({{7, 2, "A", "Vanne"}}, {}, {{"3RK1", "Module", 3, kRefCoherence}}));
    CListHier list;
    ASSERT_TRUE(list.Create(WS_CHILD | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(0, 0, 200, 400), CWnd::GetDesktopWindow(), 1));
    choice->AfficherProprietes(&list, WORD(-1));
    const std::set<std::string> lines = dumpTexts(list);
    for (const char* expected : {"R\xE9" "f\xE9rences", "type : '1313' (coh\xE9rence)", "qt\xE9 : 3", "Caract\xE9ristiques", "Mod\xE8les",
                                 "qt\xE9 : '2'"})
        EXPECT_TRUE(lines.count(expected)) << expected;
}

}  // namespace
