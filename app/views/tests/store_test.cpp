// The store of a project frame: lines after additions, the codes the view applies, the
// clipboard and the delete question, context menus, layout in whole lines, the topology mode
// and the drags the store refuses.
#include "project_fixture.h"

#include "views/asi_store.h"

#include "framework/dezorodo_view.h"
#include "framework/frame_messages.h"
#include "framework/nls_string.h"
#include "framework/selection.h"
#include "network/asi_data.h"
#include "network/asi_document.h"
#include "network/catalogue_info.h"
#include "network/data_groups.h"

#include "../../framework/tests/document_fixture.h"

#include "bpres_store_ids.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class Store : public viewstest::ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        // The translated library is the default one again: a program's start run by an
        // earlier test made its own the default.
        NlsSetDefaultResourceInstance(frameworktest::translatedResources());
        split = openFrame();
        ASSERT_NE(split, nullptr);
        view = dynamic_cast<CAsiMagView*>(split->GetPaneView(1));
        ASSERT_NE(view, nullptr);
        store = view->GetAsiMagasin();
        ASSERT_NE(store, nullptr);
        doc = dynamic_cast<CAsiDoc*>(view->GetDocument());
        ASSERT_NE(doc, nullptr);
        root = doc->GetRacineMagasin(0);
        ASSERT_EQ(store->m_pRacine, root);
    }

    static CAsiData* product(const char* family, const char* label, WORD type = kTypeNonAsi) {
        auto* p = new CAsiData(type);
        p->SetFamille(family);
        p->SetLibelle(label);
        return p;
    }
    CString designation(CBasicData* object) { return store->Designation(object); }
    // The list's lines, two spaces of indentation a level.
    std::vector<std::string> lines(CListeMagasin* list = nullptr) {
        CListeMagasin* l = list ? list : store;
        std::vector<std::string> out;
        for (int line = 0; line < l->CListBox::GetCount(); ++line) {
            char text[256] = "";
            l->GetText(line, text, sizeof text);
            out.push_back(std::string(2 * l->GetLineInfo(LHQ_LEVEL, line), ' ') + text);
        }
        return out;
    }
    void add(std::vector<CBasicData*> objects) {
        CObArray array;
        for (CBasicData* o : objects) array.Add(o);
        split->SendMessage(framework::msgDataMiseAJour, 2, reinterpret_cast<LPARAM>(&array));
    }
    void select(CBasicData* object) {
        store->SelectItem(store->GetItemObjet(object), TRUE);
        ASSERT_EQ(store->GetObjetCourant(), object);
    }
    LRESULT code(WPARAM c, void* object) {
        return view->SendMessage(framework::msgDataMiseAJour, c, reinterpret_cast<LPARAM>(object));
    }
    std::string group(const char* family) {
        return std::string(designation(doc->GetGroupe(family)));
    }

    viewstest::CCadreAsiTemoin* split = nullptr;
    CAsiMagView* view = nullptr;
    CAsiMagasin* store = nullptr;
    CAsiDoc* doc = nullptr;
    CBasicData* root = nullptr;
};

TEST_F(Store, AdditionsAreListedUnderTheirGroupsAndConnectionsStayHidden) {
    CAsiData* a = product("ASI TIERS", "Capteur");
    CAsiData* b = product("NON ASI", "Relais");
    CAsiData* c = product("ASI TIERS", "Vanne");
    CAsiData* link = product("CONNEXION", "Connexion 1");
    add({a, b, c, link});
    EXPECT_EQ(a->m_pParent, doc->GetGroupe("ASI TIERS"));
    EXPECT_EQ(b->m_pParent, doc->GetGroupe("NON ASI"));
    EXPECT_EQ(link->m_pParent, doc->GetGroupe("CONNEXION"));
    EXPECT_EQ(store->GetItemObjet(link), -1);
    EXPECT_EQ(store->GetItemObjet(doc->GetGroupe("CONNEXION")), -1);
    // Lines follow the data order again once the store is listed anew.
    std::vector<std::string> expected = {group("NONE"), "  " + group("NON ASI TIERS"), "  " + group("NON ASI"),
                                         "    Relais",    group("ASI TIERS"),            "  Vanne", "  Capteur"};
    store->SetRacine(root);
    EXPECT_EQ(lines(), expected);
}

// A group reported with code 1 is its family's group too: it goes under the store root (it
// was filed under itself, reporting itself again without end).
TEST_F(Store, AGroupOutsideTheStoreGoesUnderItsRoot) {
    CGroupeDonnees* extra = doc->CreerGroupe("EXTRA", 0);
    extra->SetLibelle("Extra");
    CAsiData* p = product("EXTRA", "Bouton");
    split->SendMessage(framework::msgDataMiseAJour, 1, reinterpret_cast<LPARAM>(p));
    EXPECT_EQ(p->m_pParent, extra);
    EXPECT_EQ(extra->m_pParent, root);
    EXPECT_GE(store->GetItemObjet(extra), 0);
    EXPECT_GE(store->GetItemObjet(p), 0);
}

TEST_F(Store, CodesTheViewApplies) {
    CAsiData* a = product("ASI TIERS", "Capteur");
    CAsiData* b = product("ASI TIERS", "Vanne");
    add({a, b});
    // 7 and 25: the line takes the object's new text.
    for (WPARAM c : {7, 25}) {
        a->SetLibelle(c == 7 ? "Capteur 2" : "Capteur 3");
        EXPECT_EQ(code(c, a), kMessageTraite);
        char text[64] = "";
        store->GetItemText(store->GetItemObjet(a), text, sizeof text);
        EXPECT_STREQ(text, c == 7 ? "Capteur 2" : "Capteur 3");
    }
    // 14: the line is handed to another object; 15 rebuilds its child lines too.
    CAsiData* replacement = product("ASI TIERS", "Rempla\xE7" "ant");
    CAsiData* child = product("ASI TIERS", "Enfant");
    replacement->AjouterEnfant(child);
    CObArray pair;
    pair.Add(b);
    pair.Add(replacement);
    int line = store->GetItemObjet(b);
    EXPECT_EQ(code(15, &pair), kMessageTraite);
    EXPECT_EQ(store->GetItemObjet(replacement), line);
    EXPECT_EQ(store->GetItemObjet(b), -1);
    EXPECT_GE(store->GetItemObjet(child), 0);
    // 3 and 41 remove lines.
    EXPECT_EQ(code(41, a), kMessageTraite);
    EXPECT_EQ(store->GetItemObjet(a), -1);
    // 40 adds like 1.
    CAsiData* c = product("NON ASI", "Moteur");
    EXPECT_EQ(code(40, c), kMessageTraite);
    EXPECT_GE(store->GetItemObjet(c), 0);
    // 31 rebuilds the parent's lines: a child added in the data shows.
    CAsiData* below = product("NON ASI", "Sous");
    c->AjouterEnfant(below);
    EXPECT_EQ(code(31, below), kMessageTraite);
    EXPECT_GE(store->GetItemObjet(below), 0);
    // 5 then 7: the remembered selection comes back.
    select(c);
    EXPECT_EQ(code(5, nullptr), kMessageTraite);
    store->SelectItem(-1, FALSE);
    EXPECT_EQ(code(7, c), kMessageTraite);
    EXPECT_EQ(store->GetObjetCourant(), c);
    // Codes the store does not know are not answered.
    for (WPARAM c2 : {6, 13, 16, 20, 23, 26}) EXPECT_EQ(code(c2, nullptr), 0) << c2;
    replacement->SupprimerEnfants(FALSE);
    delete replacement;
    delete b;
    delete a;
}

TEST_F(Store, CutCopyPasteAndTheDeleteQuestion) {
    CAsiData* a = product("ASI TIERS", "Capteur");
    add({a});
    CBasicData* group = doc->GetGroupe("ASI TIERS");
    ASSERT_EQ(group->GetNombreEnfants(), 1);
    select(a);
    ASSERT_TRUE(store->Editer(2));
    ASSERT_TRUE(CListeMagasin::PressePapiersMagasin());
    ASSERT_TRUE(store->Editer(3));
    ASSERT_EQ(group->GetNombreEnfants(), 2);
    CBasicData* pasted = group->m_pEnfant == a ? a->m_pSuivant : group->m_pEnfant;
    EXPECT_NE(pasted, a);
    EXPECT_EQ(designation(pasted), "Capteur");
    EXPECT_GE(store->GetItemObjet(pasted), 0);
    // Cut: on the clipboard and gone, without a question.
    select(pasted);
    {
        // A question would be cancelled here, and the step used.
        infoformtest::DialogRunner runner({[](HWND dialog) { infoformtest::DialogRunner::click(dialog, 101); }});
        ASSERT_TRUE(store->Editer(1));
        EXPECT_EQ(runner.remaining(), 1u);
    }
    EXPECT_EQ(group->GetNombreEnfants(), 1);
    // Delete asks: the second answer keeps the object, the first removes it.
    for (int answer : {1, 0}) {
        select(a);
        infoformtest::DialogRunner runner({[&](HWND dialog) { infoformtest::DialogRunner::click(dialog, 100 + answer); }});
        EXPECT_EQ(store->Editer(4), answer == 0);
        EXPECT_EQ(runner.remaining(), 0u);
        EXPECT_EQ(group->GetNombreEnfants(), answer == 0 ? 0 : 1);
    }
    EXPECT_EQ(store->GetItemObjet(group) >= 0, true);
}

// Every change of the store marks the project modified (the save is offered, the exit asks):
// products added (the navigator's come as an array), pasted, renamed, deleted, cut; a
// refresh or a remembered selection changes nothing.
TEST_F(Store, EveryChangeOfTheStoreMarksTheProjectModified) {
    CAsiData* a = product("ASI TIERS", "Capteur");
    CAsiData* b = product("ASI TIERS", "Vanne");
    struct Case {
        const char* what;
        std::function<void()> change;
        bool modifies;
    };
    const Case cases[] = {
        {"products added", [&] { add({a, b}); }, true},
        {"a line refreshed", [&] { code(7, a); }, false},
        {"the selection remembered", [&] { code(5, nullptr); }, false},
        {"an object renamed", [&] { code(11, a); }, true},
        {"copied", [&] { select(a); store->Editer(2); }, false},
        {"pasted", [&] { select(a); store->Editer(3); }, true},
        {"cut", [&] { select(b); store->Editer(1); }, true},
        {"deleted", [&] {
             select(a);
             infoformtest::DialogRunner runner({[](HWND dialog) { infoformtest::DialogRunner::click(dialog, 100); }});
             store->Editer(4);
         }, true},
    };
    for (const Case& c : cases) {
        doc->SetModifiedFlag(FALSE);
        c.change();
        EXPECT_EQ(doc->IsModified() != FALSE, c.modifies) << c.what;
    }
}

// Edit > Paste follows what the store can paste: grey with nothing of the store's on the
// clipboard, enabled once an object was copied (it stayed grey: only a drawing counted).
TEST_F(Store, TheEditMenusPasteIsEnabledOnceTheStoreCopied) {
    CAsiData* a = product("ASI TIERS", "Capteur");
    add({a});
    split->m_selection.SetOwner(store, 0);
    auto pasteEnabled = [&] {
        CTestCmdUI state;
        state.m_nID = ID_EDIT_PASTE;
        frame->OnCmdMsg(ID_EDIT_PASTE, CN_UPDATE_COMMAND_UI, &state, nullptr);
        return state.m_bEnabled != FALSE;
    };
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    ::CloseClipboard();
    EXPECT_FALSE(pasteEnabled());
    select(a);
    ASSERT_TRUE(store->Editer(2));
    EXPECT_TRUE(pasteEnabled());
}

TEST_F(Store, GroupsAreNeitherCutNorCopiedNorDragged) {
    CBasicData* group = doc->GetGroupe("ASI TIERS");
    select(group);
    CSelection holder;
    store->SendMessage(framework::msgSelectionInterroge, 0, reinterpret_cast<LPARAM>(&holder));
    EXPECT_EQ(holder.m_dwActionsA & 11u, 0u);
    EXPECT_FALSE(store->Editer(2));
    CDragData record;
    EXPECT_FALSE(store->PrepareDrag(store->GetItemObjet(group), &record));
}

TEST_F(Store, ContextMenusPerObject) {
    CAsiData* a = product("ASI TIERS", "Capteur");
    add({a});
    auto menu = [&](CListeMagasin* list, CBasicData* object) {
        CMenu m;
        m.CreatePopupMenu();
        list->FillContextMenu(object ? list->GetItemObjet(object) : -1, &m);
        std::vector<UINT> ids;
        for (int i = 0; i < int(m.GetMenuItemCount()); ++i) ids.push_back(m.GetMenuItemID(i));
        m.DestroyMenu();
        return ids;
    };
    if (::OpenClipboard(store->GetSafeHwnd())) {
        ::EmptyClipboard();
        ::CloseClipboard();
    }
    // The AS-i store: edit entries and properties; nothing for a group without a clipboard.
    EXPECT_EQ(menu(store, a), (std::vector<UINT>{5056, 5057, 5059, 0, 5072}));
    EXPECT_EQ(menu(store, doc->GetGroupe("ASI TIERS")), std::vector<UINT>{});
    // The plain store list: the object's name entry and the additions too.
    CListeMagasin plain;
    ASSERT_TRUE(plain.Create(9, view, CRect(0, 0, 100, 100), nullptr, LHS_BUTTONS, FALSE));
    plain.m_pDocument = doc;
    plain.SetRacine(root);
    EXPECT_EQ(menu(&plain, a), (std::vector<UINT>{5056, 5057, 5059, 0, 5070, 0, 5072, 0, 5054, 5055}));
    plain.DestroyWindow();
}

TEST_F(Store, LayoutInWholeLines) {
    struct Case {
        CRect client;
        BOOL store, info;
        DispositionMagasin expected;
    };
    const Case cases[] = {
        {CRect(0, 0, 200, 400), TRUE, TRUE,
         {CRect(8, 8, 192, 26), CRect(8, 31, 192, 289), CRect(8, 301, 192, 319), CRect(8, 324, 192, 392)}},
        {CRect(0, 0, 200, 400), TRUE, FALSE, {CRect(8, 8, 192, 26), CRect(8, 31, 192, 392), CRect(), CRect()}},
        {CRect(0, 0, 200, 400), FALSE, TRUE, {CRect(), CRect(), CRect(8, 8, 192, 26), CRect(8, 31, 192, 392)}},
        // A pane smaller than its margins: empty bands, none negative.
        {CRect(0, 0, 10, 12), TRUE, TRUE, {CRect(8, 8, 8, 8), CRect(8, 8, 8, 8), CRect(8, 8, 8, 8), CRect(8, 8, 8, 8)}},
    };
    for (const Case& c : cases) {
        DispositionMagasin d = CalculerDispositionMagasin(c.client, 8, c.store, c.info, 16);
        EXPECT_EQ(d.titreMagasin, c.expected.titreMagasin);
        EXPECT_EQ(d.magasin, c.expected.magasin);
        EXPECT_EQ(d.titreInfo, c.expected.titreInfo);
        EXPECT_EQ(d.info, c.expected.info);
        if (c.store && c.info && d.magasin.Height() > 2) {
            EXPECT_EQ((d.magasin.Height() - 2) % 16, 0);
        }
    }
}

TEST_F(Store, TopologyModeInAndOut) {
    CAsiData* a = product("ASI TIERS", "Capteur");
    CAsiData* l1 = product("CONNEXION", "Connexion 1");
    CAsiData* l2 = product("CONNEXION", "Connexion 2");
    add({a, l1, l2});
    std::vector<std::string> normal = lines();
    views::SetMagasinTopoActif(TRUE);
    EXPECT_TRUE(store->GetTopoActive());
    EXPECT_EQ(view->m_strTitreMagasin, TexteTraduit(IDS_MAGASIN_TITRE_TOPO));
    EXPECT_FALSE(view->m_strTitreMagasin.IsEmpty());
    EXPECT_EQ(lines(), (std::vector<std::string>{"Connexion 2", "Connexion 1"}));
    EXPECT_EQ(store->GetObjetCourant(), l2);
    // A second switch keeps the list as it is (the selection the user made stays).
    select(l1);
    store->SetTopoActive(TRUE);
    EXPECT_EQ(store->GetObjetCourant(), l1);
    // No edit command, no paste answer, no new name in topology mode.
    CSelection holder;
    store->SendMessage(framework::msgSelectionInterroge, 0, reinterpret_cast<LPARAM>(&holder));
    EXPECT_EQ(holder.m_dwActionsA, 0u);
    LONG paste = 7;
    EXPECT_EQ(store->SendMessage(framework::msgSelectionColler, 0, reinterpret_cast<LPARAM>(&paste)), 0);
    EXPECT_EQ(paste, 7);
    // Only connections are dragged.
    CDragData record;
    EXPECT_TRUE(store->PrepareDrag(store->GetItemObjet(l1), &record));
    // An addition in topology mode lands in the store and the mode comes back.
    CAsiData* b = product("NON ASI", "Relais");
    EXPECT_EQ(code(1, b), kMessageTraite);
    EXPECT_TRUE(store->GetTopoActive());
    EXPECT_EQ(b->m_pParent, doc->GetGroupe("NON ASI"));
    EXPECT_EQ(store->GetObjetCourant(), l1);
    views::SetMagasinTopoActif(FALSE);
    EXPECT_EQ(view->m_strTitreMagasin, TexteTraduit(IDS_MAGASIN_TITRE));
    EXPECT_EQ(store->GetItemObjet(l1), -1);
    EXPECT_GE(store->GetItemObjet(a), 0);
    EXPECT_GE(store->GetItemObjet(b), 0);
}

TEST_F(Store, AStoreWithoutConnectionGroupShowsNothingInTopologyMode) {
    CBasicData* connection = doc->GetGroupe("CONNEXION");
    connection->Detacher();
    store->SetRacine(root);
    int normal = store->CListBox::GetCount();
    store->SetTopoActive(TRUE);
    EXPECT_EQ(store->CListBox::GetCount(), 0);
    store->SetTopoActive(FALSE);
    EXPECT_EQ(store->CListBox::GetCount(), normal);
    root->AjouterEnfant(connection, TRUE);
}

TEST_F(Store, DragsTheStoreRefuses) {
    struct Case {
        WORD type;
        bool dragged;
    };
    for (const Case& c : {Case{kTypeNonAsi, true}, Case{15, false}, Case{16, false}, Case{17, false}}) {
        CAsiData* p = product("NON ASI", "Objet", c.type);
        add({p});
        CDragData record;
        EXPECT_EQ(store->PrepareDrag(store->GetItemObjet(p), &record) != FALSE, c.dragged) << c.type;
        EXPECT_EQ(record.GetFlags(), c.dragged ? kGlisseMagasin : 0u);
        if (c.dragged) {
            CStringArray texts;
            record.GetStrings(texts);
            ASSERT_EQ(texts.GetSize(), 2);
            EXPECT_EQ(texts[0], "Objet");
            EXPECT_EQ(texts[1], "NON ASI");
        }
    }
    // Nothing moves inside the AS-i store; the plain store refuses only moves into oneself.
    CAsiData* a = product("NON ASI", "A");
    CAsiData* below = product("NON ASI", "B");
    a->AjouterEnfant(below);
    EXPECT_EQ(store->AccepteDrop(a, doc->GetGroupe("ASI TIERS")), 0);
    CListeMagasin plain;
    EXPECT_EQ(plain.AccepteDrop(a, doc->GetGroupe("ASI TIERS")), 1);
    EXPECT_EQ(plain.AccepteDrop(a, a), 0);
    EXPECT_EQ(plain.AccepteDrop(a, below), 0);
    EXPECT_EQ(plain.AccepteDrop(nullptr, a), 0);
    a->SupprimerEnfants(FALSE);
    delete a;
}

// A catalogue choice of one model, as the navigator's products carry.
class StoreModelChoice : public CChoixCatalogue {
public:
    explicit StoreModelChoice(WORD model) : model_(model) {}
    WORD GetNumeroModele() const override { return model_; }

private:
    WORD model_;
};

// Before an export is saved the store's caption turns to the topology one and each missing
// flat cable or addressing console is told. Both are known by the models the catalogue
// information names, whatever catalogue folder (family) their products were filed under.
TEST_F(Store, SavingAnExportTellsWhatTheProjectLacks) {
    const std::string infoCat = path("infocat.ini");
    std::ofstream(infoCat, std::ios::binary) << "[MODELES]\r\nCABLE=291\r\nCONSOLE=292\r\n";
    CInfoCat::Init(infoCat.c_str(), "");
    struct Product {
        const char* family;
        WORD model;
    };
    struct Case {
        std::vector<Product> products;
        std::vector<std::string> messages;
    } cases[] = {
        {{}, {"Le projet ne contient aucun c\xE2" "ble.", "Le projet ne contient aucune console."}},
        // Families alone tell nothing.
        {{{"C\xE2" "ble plat AS-i", 0}, {"Console d'adressage", 0}},
         {"Le projet ne contient aucun c\xE2" "ble.", "Le projet ne contient aucune console."}},
        // The store keeps what each case added.
        {{{"Infrastructure", 291}}, {"Le projet ne contient aucune console."}},
        {{{"Outils", 292}}, {}},
    };
    for (const Case& c : cases) {
        std::vector<CBasicData*> added;
        for (const Product& p : c.products) {
            CAsiData* product = this->product(p.family, "Article");
            product->SetChoix(new StoreModelChoice(p.model), TRUE);
            added.push_back(product);
        }
        add(added);
        frameworktest::boxes().clear();
        views::AnnoncerElementsManquants();
        std::vector<std::string> shown;
        for (const auto& box : frameworktest::boxes()) shown.push_back(box.text);
        EXPECT_EQ(shown, c.messages) << c.products.size();
        EXPECT_EQ(std::string(view->m_strTitreMagasin), std::string(TexteTraduit(IDS_MAGASIN_TITRE_TOPO)));
        view->SetTitreMode(0);
    }
    // Catalogue information that names neither model asks for neither.
    std::ofstream(infoCat, std::ios::binary) << "[MODELES]\r\nMAITRE=200\r\n";
    CInfoCat::Init(infoCat.c_str(), "");
    frameworktest::boxes().clear();
    views::AnnoncerElementsManquants();
    EXPECT_TRUE(frameworktest::boxes().empty());
    CInfoCat::Exit();
}

TEST_F(Store, FamiliesTheStoreHolds) {
    add({product("NON ASI", "Relais")});
    EXPECT_EQ(store->ContientFamille("NON ASI"), 1);
    EXPECT_EQ(store->ContientFamille("C\xE2" "ble plat AS-i"), 0);
}

}  // namespace
