// The store's data groups (class, images, what is saved, the notice to the parent) and the
// model choice dialog driven through the input driver: one group with one model answers
// without showing anything, two groups are shown and the combo box switches the list.
#include <gtest/gtest.h>

#include "bpres_network_doc_ids.h"
#include "document_fixture.h"
#include "../../../platform/mfc/tests/window_capture.h"

namespace networktest {
namespace {

class Recording : public CBasicData {
public:
    void MiseAJour() override { ++updates; }
    int updates = 0;
};

TEST(DataGroupTest, AGroupIsNoNetworkElementAndShowsItsFolderImages) {
    CGroupeDonnees group(2, "ESCLAVES", "Esclaves");
    EXPECT_FALSE(group.IsKindOf(RUNTIME_CLASS(CAsiData)));
    EXPECT_TRUE(group.IsKindOf(RUNTIME_CLASS(CBasicData)));
    EXPECT_EQ(group.m_dwEtat, 0x1000u);
    EXPECT_EQ(group.m_nSousType, 2);
    CString text;
    group.GetLibelleAffiche(text);
    EXPECT_STREQ(text, "Esclaves");
    // The stored kind name, even with a choice whose model the tree filed elsewhere.
    group.SetChoix(makerChoice({{110, 1}}, {}, {}), TRUE);
    CInfoCat::SetFamilleModele(110, "AUTRE");
    group.GetFamille(text);
    EXPECT_STREQ(text, "ESCLAVES");
    CInfoCat::Exit();
    const struct { int kind; BOOL result; UINT id; } images[] = {{1, TRUE, 1017}, {2, TRUE, 1018}, {0, FALSE, 0}, {3, FALSE, 0}};
    for (const auto& c : images) {
        UINT id = 0;
        EXPECT_EQ(group.GetImage(c.kind, id), c.result) << c.kind;
        EXPECT_EQ(id, c.id) << c.kind;
    }
    CAsiData element(kTypeEsclave);
    UINT id = 5;
    EXPECT_FALSE(element.GetImage(1, id));
    EXPECT_EQ(id, 0u);
    // A copy keeps the state word; a clone is a group.
    group.m_dwEtat |= 0x40;
    std::unique_ptr<CBasicData> copy(group.Cloner(TRUE));
    EXPECT_TRUE(copy->IsKindOf(RUNTIME_CLASS(CGroupeDonnees)));
    EXPECT_EQ(copy->m_dwEtat, 0x1040u);
    std::unique_ptr<CBasicData> fresh(group.Cloner(FALSE));
    EXPECT_EQ(fresh->m_dwEtat, 0x1000u);
}

TEST(DataGroupTest, OnlyTheBasePartIsSavedAndTheKeyComesBackZero) {
    CGroupeDonnees group(2, "ESCLAVES", "Esclaves");
    group.m_dwCle = 42;
    group.m_nCourantAsi = 300;
    group.m_nCourantAux = 20;
    group.m_strProfil = "S-7.F";
    auto* child = new CAsiData(kTypeEsclave);
    child->SetLibelle("E1");
    group.AjouterEnfant(child);
    const auto whole = archiveBytes([&](CArchive& ar) { group.Serialize(ar); });
    EXPECT_EQ(group.m_dwCle, 42u) << "the key stays the group's";
    group.m_dwCle = 0;
    const auto base = archiveBytes([&](CArchive& ar) { group.CBasicData::Serialize(ar); });
    group.m_dwCle = 42;
    EXPECT_EQ(whole, base) << "the base part, the key written as 0 (the store list's, given again at listing)";

    const auto file = archiveBytes([&](CArchive& ar) { ar.WriteObject(&group); });
    CGroupeDonnees* back = nullptr;
    readArchive(file, [&](CArchive& ar) { CBasicData::ReadObjectBasicData(ar, reinterpret_cast<CBasicData**>(&back)); });
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->IsKindOf(RUNTIME_CLASS(CGroupeDonnees)));
    EXPECT_EQ(back->m_dwCle, 0u);
    EXPECT_EQ(back->m_dwEtat, group.m_dwEtat);
    EXPECT_EQ(back->m_nSousType, 2);
    EXPECT_STREQ(back->m_strFamille, "ESCLAVES");
    EXPECT_STREQ(back->m_strLibelle, "Esclaves");
    EXPECT_STREQ(back->m_strVersion, "-1");
    EXPECT_EQ(back->m_nCourantAsi, 0);
    EXPECT_EQ(back->m_nCourantAux, 0);
    EXPECT_TRUE(back->m_strProfil.IsEmpty());
    ASSERT_NE(back->m_pEnfant, nullptr);
    EXPECT_STREQ(back->m_pEnfant->m_strLibelle, "E1");
    back->SupprimerEnfants(FALSE);
    delete back;
    group.SupprimerEnfants(FALSE);
}

TEST(DataGroupTest, AChangedChoiceBelowUpdatesTheGroupsParent) {
    Recording parent;
    auto* group = new CGroupeDonnees(2, "G", "G");
    parent.AjouterEnfant(group);
    auto* child = new CAsiData(kTypeEsclave);
    group->AjouterEnfant(child);
    const int before = parent.updates;
    group->ApresModifChoix(child);
    EXPECT_EQ(parent.updates, before + 1);
    CGroupeDonnees alone;
    alone.ApresModifChoix(nullptr);   // no parent: nothing
    parent.SupprimerEnfants(FALSE);
}

// ---- the model choice ----

struct DialogSeen {
    int step = 0;
    bool shown = false;
    std::vector<std::string> groups, before, after;
    std::vector<DWORD> data;
    std::vector<int> labelHeights;   // of the items after the group change
    int selected = -1;
    bool stayedOpen = false;
    int selectModel = 0;   // the item chosen before OK
    bool pressOkTwice = false;
};
DialogSeen* dialogSeen = nullptr;

std::vector<std::string> listTexts(HWND list) {
    std::vector<std::string> out;
    const int count = int(::SendMessage(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[128] = "";
        LVITEM item{};
        item.iSubItem = 0;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        ::SendMessage(list, LVM_GETITEMTEXT, WPARAM(i), LPARAM(&item));
        out.push_back(text);
    }
    return out;
}

void clickButton(HWND dialog, int id) {
    RECT r;
    ::GetWindowRect(::GetDlgItem(dialog, id), &r);
    win32MouseClick(Win32MouseButton::Left, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void driveModelChoice(void*) {
    HWND dialog = ::GetActiveWindow();
    DialogSeen* s = dialogSeen;
    if (!s || !dialog || !::GetDlgItem(dialog, IDC_CHOIX_MODELE_LISTE)) return;
    HWND combo = ::GetDlgItem(dialog, IDC_CHOIX_MODELE_GROUPES);
    HWND list = ::GetDlgItem(dialog, IDC_CHOIX_MODELE_LISTE);
    s->shown = true;
    if (s->step == 0) {
        s->step = 1;
        const int count = int(::SendMessage(combo, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[128] = "";
            ::SendMessage(combo, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
            s->groups.push_back(text);
        }
        s->before = listTexts(list);
        s->selected = int(::SendMessage(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED));
        Capture capture(dialog, "network_model_choice");
        // The second group, as the user picks it.
        ::SendMessage(combo, CB_SETCURSEL, 1, 0);
        ::SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDC_CHOIX_MODELE_GROUPES, CBN_SELCHANGE), LPARAM(combo));
        s->after = listTexts(list);
        for (int i = 0; i < int(s->after.size()); ++i) {
            RECT label{LVIR_LABEL, 0, 0, 0};
            ::SendMessage(list, LVM_GETITEMRECT, WPARAM(i), LPARAM(&label));
            s->labelHeights.push_back(label.bottom - label.top);
        }
        Capture wrapped(dialog, "network_model_choice_labels");
        for (int i = 0; i < int(s->after.size()); ++i) {
            LVITEM item{};
            item.mask = LVIF_PARAM;
            item.iItem = i;
            ::SendMessage(list, LVM_GETITEM, 0, LPARAM(&item));
            s->data.push_back(DWORD(item.lParam));
        }
        LVITEM state{};
        state.stateMask = LVIS_SELECTED;
        state.state = LVIS_SELECTED;
        ::SendMessage(list, LVM_SETITEMSTATE, WPARAM(s->selectModel), LPARAM(&state));
        clickButton(dialog, IDOK);
    } else if (s->step == 1) {
        s->step = 2;
        s->stayedOpen = true;
        clickButton(dialog, IDCANCEL);
    }
}

class ModelChoiceTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        dialogSeen = &seen;
        previousIdle = win32SetIdleHook(driveModelChoice, nullptr);
        answers.nodes[""] = {{"Esclaves", 0}, {"Alimentations", 0}};
        answers.nodes["Esclaves"] = {{"Esclave", 110}, {"Esclave AB", 111}, {"Esclave analogique", 112}};
        answers.nodes["Alimentations"] = {{"Alimentation", 120}};
        root = std::make_unique<CBasicData>();
        CInfoCat::ChargerArbreCatalogue(root.get());
        for (CBasicData* g = root->m_pEnfant; g; g = g->m_pSuivant) groups.push_back(static_cast<CGroupeDonnees*>(g));
        host.products[110] = [] { return makerChoice({{110, 1, "A", "Esclave"}}, {}, {{"ZS-1", "Esclave", 1}}); };
        host.products[120] = [] { return makerChoice({{120, 2, "A", "Alim"}}, {}, {{"ZA-1", "Alim", 2}}); };
    }
    void TearDown() override {
        win32SetIdleHook(previousIdle, nullptr);
        dialogSeen = nullptr;
        root->SupprimerEnfants(FALSE);
        root.reset();
        DocumentTest::TearDown();
    }
    static void free(CObArray& objects) {
        for (int i = 0; i < objects.GetSize(); ++i) delete objects[i];
        objects.RemoveAll();
    }
    DialogSeen seen;
    Win32IdleHook previousIdle = nullptr;
    std::unique_ptr<CBasicData> root;
    std::vector<CGroupeDonnees*> groups;   // the catalogue's order reversed: Alimentations, Esclaves
};

TEST_F(ModelChoiceTest, OneGroupWithOneModelMakesItsObjectsWithoutShowing) {
    ASSERT_EQ(groups.size(), 2u);
    CChoixModeleDlg dialog;
    dialog.AjouterGroupe(groups[0]);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(seen.shown);
    EXPECT_EQ(dialog.m_nModele, 120);
    EXPECT_STREQ(dialog.m_strGroupe, "Alimentations");
    ASSERT_EQ(dialog.m_aDonnees.GetSize(), 2);
    CString family;
    static_cast<CBasicData*>(dialog.m_aDonnees[0])->GetFamille(family);
    EXPECT_STREQ(family, "Alimentations");
    free(dialog.m_aDonnees);
    // The consultation answering nothing: IDCANCEL, still without showing.
    host.products.erase(120);
    CChoixModeleDlg refused;
    refused.AjouterGroupe(groups[0]);
    EXPECT_EQ(refused.DoModal(), IDCANCEL);
    EXPECT_FALSE(seen.shown);
    // A group without a model list, and a missing group.
    CGroupeDonnees empty(2, "VIDE", "Vide");
    CChoixModeleDlg none;
    none.AjouterGroupe(&empty);
    EXPECT_EQ(none.DoModal(), IDCANCEL);
    CChoixModeleDlg missing;
    missing.AjouterGroupe(nullptr);
    EXPECT_EQ(missing.DoModal(), IDCANCEL);
    EXPECT_FALSE(seen.shown);
}

TEST_F(ModelChoiceTest, TwoGroupsAreShownAndTheComboBoxSwitchesTheList) {
    CChoixModeleDlg dialog;
    dialog.AjouterGroupe(groups[0]);
    dialog.AjouterGroupe(groups[1]);
    seen.selectModel = 0;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(seen.groups, (std::vector<std::string>{"Alimentations", "Esclaves"}));
    EXPECT_EQ(seen.before, (std::vector<std::string>{"Alimentation"}));
    EXPECT_EQ(seen.selected, 0);
    // The first model first, the others after it in reverse order.
    EXPECT_EQ(seen.after, (std::vector<std::string>{"Esclave", "Esclave analogique", "Esclave AB"}));
    // A name too wide for its icon's cell wraps on a second line rather than being cut.
    ASSERT_EQ(seen.labelHeights.size(), 3u);
    EXPECT_GT(seen.labelHeights[1], seen.labelHeights[0] * 3 / 2) << "\"Esclave analogique\" on two lines";
    EXPECT_EQ(seen.labelHeights[2], seen.labelHeights[0]) << "\"Esclave AB\" on one";
    EXPECT_EQ(seen.data, (std::vector<DWORD>{110, 112, 111}));
    EXPECT_EQ(dialog.m_nModele, 110);
    EXPECT_STREQ(dialog.m_strGroupe, "Esclaves");
    EXPECT_EQ(dialog.m_aDonnees.GetSize(), 1);
    // The list shares the dialog's image list: it is still whole after the dialog.
    ASSERT_NE(dialog.m_pImages, nullptr);
    EXPECT_EQ(dialog.m_pImages->GetImageCount(), 1);
    free(dialog.m_aDonnees);
}

TEST_F(ModelChoiceTest, AFailedCreationKeepsTheDialogOpen) {
    CChoixModeleDlg dialog;
    dialog.AjouterGroupe(groups[0]);
    dialog.AjouterGroupe(groups[1]);
    seen.selectModel = 2;   // 111: the consultation chooses nothing
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(seen.stayedOpen);
    EXPECT_EQ(dialog.m_nModele, 111);
    EXPECT_EQ(dialog.m_aDonnees.GetSize(), 0);
}

}  // namespace
}  // namespace networktest
