// The AS-i document: its store groups by kind name, its two parts made on first use, the
// AS-i part of the project file after the framework's, and the store rebuilt after every
// load from the catalogue information of today.
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "archive_references.h"
#include "bpres_network_doc_ids.h"
#include "network/asi_data.h"
#include "network/asi_document.h"
#include "network/catalogue_info.h"
#include "network/data_groups.h"
#include "network/network_host.h"

IMPLEMENT_DYNCREATE(CAsiDoc, CDezorodoDoc)

BEGIN_MESSAGE_MAP(CAsiDoc, CDezorodoDoc)
    ON_COMMAND(IDM_EXPORTER_ESCLAVES, OnExporterEsclaves)
END_MESSAGE_MAP()

void DeleteWholeTree(CBasicData* object);   // the framework's: the tree an object belongs to

namespace {

constexpr WORD kCodeGroupe = 2;

bool estGroupe(const CBasicData* object) { return object && (object->m_dwEtat & CGroupeDonnees::kEtatGroupe); }

CString famille(const CBasicData* object) {
    CString text;
    object->GetFamille(text);
    return text;
}

// Products of these types and connection objects are moved without a catalogue check.
bool sansVerification(const CBasicData* object) {
    switch (object->m_nType) {
    case 4: case 8: case 9: case 15: case 16: case 17:
        return true;
    default:
        return famille(object) == "CONNEXION";
    }
}

void supprimerArbre(CBasicData* object) {
    if (!object) return;
    object->SupprimerEnfants(FALSE);
    delete object;
}

// The elements of the hardware tree: their nodes own them, though the store lists them.
std::unordered_set<const CBasicData*> elementsDuReseau(CAsiDocMat* hardware) {
    std::unordered_set<const CBasicData*> elements;
    CObArray all;
    if (hardware) hardware->GetTousElements(all);
    for (int i = 0; i < all.GetSize(); ++i) elements.insert(static_cast<const CBasicData*>(all[i]));
    return elements;
}

// Takes the network's elements out of a store tree about to be deleted: the top and its
// subtree, or with `siblings` the top's whole sibling chain and their subtrees. Returns
// what is left to delete: the top, or another object of its chain when the top was an
// element, or null when nothing is left.
CBasicData* epargnerElements(CBasicData* top, const std::unordered_set<const CBasicData*>& elements, bool siblings) {
    if (!top || elements.empty()) return top;
    CObArray objects;
    top->GetDonneesArbre(objects, TRUE, siblings);
    CBasicData* left = elements.count(top) ? nullptr : top;
    for (int i = 0; i < objects.GetSize(); ++i) {
        auto* object = static_cast<CBasicData*>(objects[i]);
        if (!left && siblings && object->m_pParent == top->m_pParent && !elements.count(object)) left = object;
    }
    for (int i = 0; i < objects.GetSize(); ++i) {
        auto* object = static_cast<CBasicData*>(objects[i]);
        if (elements.count(object)) object->Detacher();
    }
    return left;
}

}  // namespace

CAsiDoc::CAsiDoc() = default;

CAsiDoc::~CAsiDoc() {
    delete m_pDocMat;
    delete m_pDocConso;
    if (AfxGetMainWnd()) network::Host().ViderListesObjets();
    m_mapGroupes.RemoveAll();
}

CAsiDocMat* CAsiDoc::GetDocMat() {
    if (!m_pDocMat) m_pDocMat = new CAsiDocMat;
    return m_pDocMat;
}

CAsiDocConso* CAsiDoc::GetDocConso() {
    if (!m_pDocConso) m_pDocConso = new CAsiDocConso;
    return m_pDocConso;
}

CGroupeDonnees* CAsiDoc::GetGroupe(LPCTSTR kindName) const {
    CObject* group = nullptr;
    return kindName && m_mapGroupes.Lookup(kindName, group) ? static_cast<CGroupeDonnees*>(group) : nullptr;
}

CBasicData* CAsiDoc::ChercherDansMagasin(LPARAM value) { return GetGroupe(reinterpret_cast<LPCTSTR>(value)); }

CGroupeDonnees* CAsiDoc::CreerGroupe(LPCTSTR kindName, UINT nameId) {
    CString name;
    name.LoadString(nameId);
    auto* group = new CGroupeDonnees(kCodeGroupe, kindName, name);
    m_mapGroupes.SetAt(kindName, group);
    return group;
}

void CAsiDoc::CreerGroupes(int id, CBasicData* root, BOOL create) {
    if (!create || id == -1 || !root) return;
    CInfoCat::ChargerArbreCatalogue(root);
    m_mapGroupes.RemoveAll();
    CObArray objects;
    root->GetDonneesArbre(objects, TRUE, FALSE);
    for (int i = 0; i < objects.GetSize(); ++i) {
        auto* object = static_cast<CBasicData*>(objects[i]);
        if (estGroupe(object)) m_mapGroupes.SetAt(famille(object), object);
    }
    root->AjouterEnfant(CreerGroupe("ASI TIERS", IDS_GROUPE_ASI_TIERS), TRUE);
    CGroupeDonnees* none = CreerGroupe("NONE", IDS_GROUPE_AUTRES);
    root->AjouterEnfant(none, TRUE);
    none->AjouterEnfant(CreerGroupe("NON ASI", IDS_GROUPE_NON_ASI), TRUE);
    none->AjouterEnfant(CreerGroupe("NON ASI TIERS", IDS_GROUPE_NON_ASI_TIERS), TRUE);
    auto* connection = new CGroupeDonnees(kCodeGroupe, "CONNEXION", "CONNEXION");
    m_mapGroupes.SetAt("CONNEXION", connection);
    root->AjouterEnfant(connection, TRUE);
}

// Every stored product moves into the fresh group of its kind after the catalogue check,
// behind those moved before (a group keeps its products' order); what cannot move goes
// with the old groups. A product the check drops is deleted with what it holds once the
// walk is over (its subtree is still to be walked). The network's elements stay: their
// nodes own them.
void CAsiDoc::ReorganiserDonnees() {
    const std::unordered_set<const CBasicData*> elements = elementsDuReseau(m_pDocMat);
    auto* root = new CBasicData;
    m_mapGroupes.RemoveAll();
    CreerGroupes(0, root, TRUE);
    CBasicData* old = m_pRacineMagasin;
    CObArray objects;
    if (old && old->m_pEnfant) old->m_pEnfant->GetDonneesArbre(objects, TRUE, TRUE);
    std::vector<CBasicData*> oldGroups, dropped;
    // The product each group received last: the next one goes right behind it, without a
    // walk along the group's children (a walk per product made the load quadratic).
    std::unordered_map<CBasicData*, CBasicData*> lastMoved;
    for (int i = 0; i < objects.GetSize(); ++i) {
        auto* object = static_cast<CBasicData*>(objects[i]);
        if (estGroupe(object)) {
            object->Detacher();
            oldGroups.push_back(object);
            continue;
        }
        CGroupeDonnees* group = estGroupe(object->m_pParent) ? GetGroupe(famille(object)) : nullptr;
        if (!group) continue;
        if (!sansVerification(object)) {
            CAsiData* replacement = nullptr;
            const int kept = MettreAJourReference(dynamic_cast<CAsiData*>(object), &replacement);
            std::unique_ptr<CAsiData> owned(replacement);
            if (!kept) {
                object->Detacher();
                dropped.push_back(object);
                continue;
            }
            if (replacement) {
                CString name;
                replacement->GetLibelleAffiche(name);
                object->SetLibelle(name);
                object->SetFamille(famille(replacement));
                CChoixCatalogue* choice = replacement->GetChoix(FALSE);
                object->SetChoix(choice ? choice->Dupliquer(TRUE) : nullptr, TRUE);
            }
            group = GetGroupe(famille(object));
            if (!group) continue;
        }
        CBasicData*& last = lastMoved[group];
        if (last && last->m_pParent == group && !last->m_pSuivant)
            last->InsererApres(object);
        else
            group->AjouterEnfant(object, FALSE);
        last = object;
    }
    for (CBasicData* product : dropped) supprimerArbre(epargnerElements(product, elements, false));
    for (CBasicData* group : oldGroups) supprimerArbre(epargnerElements(group, elements, false));
    // A damaged file may give the old root earlier siblings or a parent: all of it goes.
    if (CBasicData* left = epargnerElements(old, elements, true)) DeleteWholeTree(left);
    m_pRacineMagasin = root;
    // The names in use are those of the objects that stayed.
    CRegistreNomsFonc registry = Registre();
    registry.LibererTout();
    registry.EnregistrerArbre(m_pRacineMagasin);
    registry.EnregistrerArbre(m_pDocData ? m_pDocData->m_pRacine : nullptr);
}

void CAsiDoc::Serialize(CArchive& ar) {
    // The network's elements are listed in the store: the tree that holds them goes before
    // the store it refers to is replaced.
    if (ar.IsLoading()) {
        delete m_pDocMat;
        m_pDocMat = nullptr;
    }
    CDezorodoDoc::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pDocMat);
        ar.WriteObject(m_pDocConso);
        m_mapGroupes.Serialize(ar);
        return;
    }
    lirePartieAsi(ar);
    ReorganiserDonnees();
}

// The two parts are owned and made where they are read; the map may only name groups of
// the store just read (it is built again from today's catalogue information anyway).
void CAsiDoc::lirePartieAsi(CArchive& ar) {
    delete m_pDocMat;
    m_pDocMat = nullptr;
    delete m_pDocConso;
    m_pDocConso = nullptr;
    m_mapGroupes.RemoveAll();
    m_pDocMat = static_cast<CAsiDocMat*>(network::LirePartie(ar, RUNTIME_CLASS(CAsiDocMat)));
    m_pDocConso = static_cast<CAsiDocConso*>(network::LirePartie(ar, RUNTIME_CLASS(CAsiDocConso)));
    std::unordered_set<const CObject*> groups;
    CObArray objects;
    if (m_pRacineMagasin) m_pRacineMagasin->GetDonneesArbre(objects, TRUE, FALSE);
    for (int i = 0; i < objects.GetSize(); ++i)
        if (objects[i]->IsKindOf(RUNTIME_CLASS(CGroupeDonnees))) groups.insert(objects[i]);
    const DWORD count = ar.ReadCount();
    for (DWORD i = 0; i < count; ++i) {
        CString kind;
        ar >> kind;
        if (CObject* group = network::LireReference(ar, groups)) m_mapGroupes.SetAt(kind, group);
    }
}
