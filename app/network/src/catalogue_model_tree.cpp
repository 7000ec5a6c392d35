// The catalogue model tree: the folders of the AS-i catalogue's hierarchy that hold models
// the program may offer become data groups; the models of each group are listed under the
// group's family key and each model is mapped to that key. The lists are filled by the
// first build and kept until the layer's end; the catalogue's answers are outside data,
// so the walk is bounded in depth and in path length.
#include "network/catalogue_info.h"
#include "network/catalogue_task.h"
#include "network/data_groups.h"
#include "network/network_host.h"

namespace {

constexpr WORD kModeHierarchie = 1250;
constexpr WORD kVisible = 1242;
constexpr WORD kVisibleSaufInhibe = 1240;
constexpr WORD kModelCodeGroupe = 2;

// Family key -> owned chain of model entries.
CMapStringToPtr& groupLists() {
    static CMapStringToPtr& lists = *new CMapStringToPtr;
    return lists;
}

void freeList(CInfoCat::ModeleGroupe* entry, LPCTSTR key) {
    while (entry) {
        CInfoCat::ModeleGroupe* next = entry->m_pSuivant;
        // The model leaves the model-groups map unless a later list took it.
        if (CInfoCat::GetFamilleModele(entry->m_nId) == key) CInfoCat::SetFamilleModele(entry->m_nId, "");
        delete entry;
        entry = next;
    }
}

bool accepted(WORD model, WORD visibility) {
    if (visibility == kVisible) return true;
    CTableInfoCat* tables = CInfoCat::GetTables();
    return visibility == kVisibleSaufInhibe && !(tables && tables->EstInhibe(model));
}

int walk(CBasicData* parent, const CString& path, BOOL fill, int depth) {
    CString key;
    if (parent) parent->GetFamille(key);
    const CString catalogue = CInfoCat::GetCatalogue("ASI");
    CArray<NoeudHierarchie, const NoeudHierarchie&> records;
    if (!network::Catalogue().HierarchieCatalogue(catalogue, kModeHierarchie, path, records)) return 0;
    bool found = false;
    CInfoCat::ModeleGroupe* last = nullptr;
    for (int i = 0; i < records.GetSize(); ++i) {
        const NoeudHierarchie& record = records[i];
        if (record.modele == 0) {
            const CString below = path.IsEmpty() ? record.nom : path + "@" + record.nom;
            if (depth + 1 >= CInfoCat::kProfondeurHierarchieMax || below.GetLength() > CInfoCat::kLongueurCheminMax) continue;
            auto* group = new CGroupeDonnees(kModelCodeGroupe, record.nom, record.nom);
            if (walk(group, below, fill, depth + 1) && parent) {
                parent->AjouterEnfant(group, TRUE);
                found = true;
            } else {
                group->SupprimerEnfants(FALSE);
                delete group;
            }
            continue;
        }
        const CString modelPath = path + "@" + record.nom;
        if (modelPath.GetLength() > CInfoCat::kLongueurCheminMax) continue;
        if (!accepted(record.modele, network::Catalogue().VisibiliteHierarchie(catalogue, modelPath, kModeHierarchie, record)))
            continue;
        found = true;
        if (!fill) continue;
        auto* entry = new CInfoCat::ModeleGroupe;
        entry->m_nId = record.modele;
        entry->m_strNom = record.nom;
        entry->m_nGenre = CInfoCat::GetGenre(record.modele);
        if (last) {
            last->m_pSuivant = entry;
        } else {
            void* previous = nullptr;
            if (groupLists().Lookup(key, previous)) freeList(static_cast<CInfoCat::ModeleGroupe*>(previous), key);
            groupLists().SetAt(key, entry);
        }
        last = entry;
        CInfoCat::SetFamilleModele(record.modele, key);
    }
    return found ? 1 : 0;
}

}  // namespace

int CInfoCat::ChargerArbreCatalogue(CBasicData* root) {
    const BOOL fill = groupLists().IsEmpty();
    CTacheCatalogue::SetNomTache(GetTacheAsi());
    CTacheCatalogue guard;
    ParcourirHierarchie(root, "", fill);
    return 1;
}

int CInfoCat::ParcourirHierarchie(CBasicData* parent, LPCTSTR path, BOOL fill) {
    const CString start = path ? path : "";
    if (start.GetLength() > kLongueurCheminMax) return 0;
    return walk(parent, start, fill, 0);
}

const CInfoCat::ModeleGroupe* CInfoCat::GetModelesGroupe(LPCTSTR family) {
    void* list = nullptr;
    return groupLists().Lookup(family ? family : "", list) ? static_cast<const ModeleGroupe*>(list) : nullptr;
}

void CInfoCat::GetClesGroupes(CStringArray& keys) {
    POSITION position = groupLists().GetStartPosition();
    while (position) {
        CString key;
        void* list = nullptr;
        groupLists().GetNextAssoc(position, key, list);
        keys.Add(key);
    }
}

void CInfoCat::viderArbreCatalogue() {
    POSITION position = groupLists().GetStartPosition();
    while (position) {
        CString key;
        void* list = nullptr;
        groupLists().GetNextAssoc(position, key, list);
        for (auto* entry = static_cast<ModeleGroupe*>(list); entry;) {
            ModeleGroupe* next = entry->m_pSuivant;
            delete entry;
            entry = next;
        }
    }
    groupLists().RemoveAll();
}
