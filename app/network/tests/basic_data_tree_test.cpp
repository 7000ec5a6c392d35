// Data object trees: linking, the order of the notifications a parent receives, copies,
// exchanges, and deletion of subtrees and sibling chains.
#include "network_fixture.h"

namespace {

using namespace networktest;

// Records every notification it receives, with the name of the object concerned.
class CRecorder : public CBasicData {
public:
    explicit CRecorder(const char* name, std::vector<std::string>* log = nullptr) : log_(log) { m_strLibelle = name; }
    void EnfantRetire(CBasicData* c) override { note("retire", c); }
    void EnfantAjoute(CBasicData* c) override { note("ajoute", c); }
    void EnfantPlace(CBasicData* c) override { note("place", c); }
    void AvantModifChoix(CBasicData* c) override { note("avant", c); }
    void ApresModifChoix(CBasicData* c) override { note("apres", c); }
    void MiseAJour() override { note("maj", nullptr); }
    std::vector<std::string>* log_;

private:
    void note(const char* what, CBasicData* c) {
        if (log_) log_->push_back(std::string(m_strLibelle) + ":" + what + (c ? std::string(" ") + (LPCTSTR)c->m_strLibelle : ""));
    }
};

CBasicData* named(const char* name) {
    auto* o = new CBasicData;
    o->m_strLibelle = name;
    return o;
}

std::string children(const CBasicData* parent) {
    std::string text;
    for (CBasicData* c = parent->m_pEnfant; c; c = c->m_pSuivant) text += (LPCTSTR)c->m_strLibelle;
    return text;
}

TEST(BasicDataTree, LinkingAndItsNotifications) {
    std::vector<std::string> log;
    CRecorder p("P", &log), q("Q", &log);
    CBasicData* a = named("a");
    CBasicData* b = named("b");
    CBasicData* c = named("c");
    p.AjouterEnfant(a);
    EXPECT_EQ(log, (std::vector<std::string>{"P:ajoute a", "P:place a", "P:maj"}));
    log.clear();
    p.AjouterEnfant(b);
    p.AjouterEnfant(c, TRUE);
    EXPECT_EQ(children(&p), "cab");
    EXPECT_EQ(p.m_pEnfant, c);
    EXPECT_EQ(p.m_pEnfant->GetDernierFrere(), b);
    log.clear();
    q.AjouterEnfant(a);   // moves a: the old parent hears of it first
    EXPECT_EQ(log, (std::vector<std::string>{"P:retire a", "Q:ajoute a", "Q:place a", "P:maj", "Q:maj"}));
    EXPECT_EQ(children(&p), "cb");
    log.clear();
    c->InsererApres(a);
    EXPECT_EQ(children(&p), "cab");
    EXPECT_EQ(log, (std::vector<std::string>{"Q:retire a", "P:ajoute a", "P:place a", "Q:maj", "P:maj"}));
    log.clear();
    b->InsererApres(named("d"));   // after the last child: the new last child
    EXPECT_EQ(children(&p), "cabd");
    a->Detacher();
    EXPECT_EQ(children(&p), "cbd");
    EXPECT_EQ(a->m_pParent, nullptr);
    delete a;
    log.clear();
    delete p.m_pEnfant->m_pSuivant;   // b: its parent hears of it
    EXPECT_EQ(log, (std::vector<std::string>{"P:retire b", "P:maj"}));
    EXPECT_EQ(children(&p), "cd");
    p.SupprimerEnfants(FALSE);
    EXPECT_EQ(p.m_pEnfant, nullptr);
}

TEST(BasicDataTree, NotificationsTravelUpToTheRoot) {
    std::vector<std::string> log;
    CRecorder root("R", &log);
    CBasicData* mid = named("m");
    root.AjouterEnfant(mid);
    log.clear();
    CBasicData* leaf = named("l");
    mid->AjouterEnfant(leaf);
    leaf->SetChoix(new CChoixCatalogue, TRUE);
    leaf->SetChoix(new CChoixCatalogue, TRUE);
    EXPECT_EQ(log, (std::vector<std::string>{"R:ajoute l", "R:place l", "R:maj", "R:avant l", "R:apres l"}));
}

TEST(BasicDataTree, AnAncestorNeverBecomesAChildOfItsDescendant) {
    CBasicData root;
    CBasicData* a = named("a");
    CBasicData* a1 = named("a1");
    root.AjouterEnfant(a);
    a->AjouterEnfant(a1);
    a1->AjouterEnfant(a);
    a1->AjouterEnfant(&root);
    a1->InsererApres(a);
    a->AjouterEnfant(a);
    EXPECT_EQ(a->m_pParent, &root);
    EXPECT_EQ(a1->m_pParent, a);
    EXPECT_EQ(a1->m_pEnfant, nullptr);
    EXPECT_TRUE(a1->IsDescendantDe(&root));
    EXPECT_FALSE(root.IsDescendantDe(a1));
}

TEST(BasicDataTree, ChildrenByIndexAndCount) {
    CBasicData root;
    EXPECT_EQ(root.GetNombreEnfants(), 0);
    EXPECT_EQ(root.GetEnfant(0, FALSE), nullptr);
    for (const char* n : {"x", "y", "z"}) root.AjouterEnfant(named(n));
    EXPECT_EQ(root.GetNombreEnfants(), 3);
    EXPECT_STREQ(root.GetEnfant(0, FALSE)->m_strLibelle, "x");
    EXPECT_STREQ(root.GetEnfant(0, TRUE)->m_strLibelle, "z");
    EXPECT_STREQ(root.GetEnfant(1, TRUE)->m_strLibelle, "y");
    EXPECT_EQ(root.GetEnfant(3, FALSE), nullptr);
    EXPECT_EQ(root.GetEnfant(-1, FALSE), nullptr);
}

TEST(BasicDataTree, ExchangesKeepTheChainsWhole) {
    struct Case { int i, j; bool children; const char* first; const char* second; };
    const Case cases[] = {
        {0, 1, false, "yxz", "uv"}, {0, 2, false, "zyx", "uv"}, {1, 2, false, "xzy", "uv"}, {0, 3, false, "uyz", "xv"},
        {0, 3, true, "uyz", "xv"},
    };
    for (const Case& c : cases) {
        CBasicData p, q;
        CBasicData* o[5];
        const char* names[] = {"x", "y", "z", "u", "v"};
        for (int i = 0; i < 5; ++i) (i < 3 ? p : q).AjouterEnfant(o[i] = named(names[i]));
        o[0]->AjouterEnfant(named("k"));
        o[c.i]->Echanger(o[c.j], c.children);
        EXPECT_EQ(children(&p), c.first) << c.i << c.j;
        EXPECT_EQ(children(&q), c.second) << c.i << c.j;
        for (CBasicData* k = p.m_pEnfant; k; k = k->m_pSuivant) EXPECT_EQ(k->m_pParent, &p);
        for (CBasicData* k = q.m_pEnfant; k; k = k->m_pSuivant) EXPECT_EQ(k->m_pParent, &q);
        CBasicData* keeper = c.children ? o[c.j] : o[0];
        ASSERT_NE(keeper->m_pEnfant, nullptr) << c.i << c.j;
        EXPECT_EQ(keeper->m_pEnfant->m_pParent, keeper);
    }
}

TEST(BasicDataTree, ACopyHasNoKeyNoLinksAndItsOwnBuffers) {
    CBasicData root;
    CBasicData* source = named("s");
    root.AjouterEnfant(source);
    source->m_dwCle = 77;
    source->m_strVersion = "-1";
    source->m_saReferences.Add("R1");
    source->SetGraf('4', new BYTE[2]{1, 2}, 2);
    source->m_pChoix = makerChoice({{5, 1}}, {}, {});
    source->AjouterEnfant(named("child"));
    CBasicData copy(source);
    EXPECT_EQ(copy.m_dwCle, 0u);
    EXPECT_STREQ(copy.m_strVersion, "4");
    EXPECT_EQ(copy.m_pParent, nullptr);
    EXPECT_EQ(copy.m_pEnfant, nullptr);
    EXPECT_EQ(copy.m_saReferences.GetSize(), 1);
    ASSERT_NE(copy.m_pGraf, nullptr);
    EXPECT_NE(copy.m_pGraf, source->m_pGraf);
    EXPECT_EQ(copy.m_pGraf[1], 2);
    ASSERT_NE(copy.m_pChoix, nullptr);
    EXPECT_NE(copy.m_pChoix, source->m_pChoix);
    EXPECT_EQ(static_cast<CChoixConstructeur*>(copy.m_pChoix)->GetNumeroModele(), 5);
    CBasicData* withChildren = source->ClonerAvecEnfants();
    EXPECT_EQ(withChildren->GetNombreEnfants(), 1);
    EXPECT_EQ(withChildren->m_pEnfant->m_pParent, withChildren);
    delete withChildren;
}

TEST(BasicDataTree, DeletingAnObjectDeletesItsSubtreeOnly) {
    const long before = CBasicData::GetNombreObjets();
    {
        CBasicData root;
        CBasicData* a = named("a");
        root.AjouterEnfant(a);
        root.AjouterEnfant(named("b"));
        a->AjouterEnfant(named("a1"));
        a->m_pEnfant->AjouterEnfant(named("a11"));
        EXPECT_EQ(CBasicData::GetNombreObjets(), before + 5);
        delete a;
        EXPECT_EQ(CBasicData::GetNombreObjets(), before + 2);
        EXPECT_EQ(children(&root), "b");
    }
    EXPECT_EQ(CBasicData::GetNombreObjets(), before);
}

TEST(BasicDataTree, StateBits) {
    CBasicData o;
    EXPECT_EQ(o.m_dwEtat, 0x10u);
    EXPECT_FALSE(o.SetEtat(0x40, TRUE));
    EXPECT_TRUE(o.EstMarque());
    EXPECT_TRUE(o.SetEtat(0x50, FALSE));
    EXPECT_EQ(o.m_dwEtat, 0u);
    EXPECT_TRUE(o.SetLiensSerialises(FALSE));
    EXPECT_EQ(o.m_dwEtat, 1u);
    EXPECT_FALSE(o.SetLiensSerialises(TRUE));
    CBasicData* family = CBasicData::CreerObjetParNom("ASI;Esclaves");
    EXPECT_STREQ(family->m_strFamille, "ASI;Esclaves");
    delete family;
}

}  // namespace
