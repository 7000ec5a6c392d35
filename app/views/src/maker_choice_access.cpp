// The silent access to the maker catalogues: making a maker or standard choice of a model,
// updating one in place, refreshing one in symbol mode, and declaring inherited
// characteristics. Every call runs under a catalogue task guard and puts back the
// visibilities it changed.
#include "views/catalogue_access.h"
#include "kind_of.h"

#include "network/catalogue_choices.h"
#include "network/catalogue_task.h"
#include "record_fields.h"
#include "views/catalogue_calls.h"

#include <cstring>
#include <vector>

using network::champ16;

static_assert(sizeof(CatxModelBlock) == kTailleInfoModele);
static_assert(sizeof(CatxHeritCharKeyRecord) == 82);

namespace {

// The work arrays' capacities of a new maker choice, in list order.
constexpr short kCapacites[CChoixConstructeur::NbListes] = {50, 50, 50, 300, 300, 300, 50};

// A choice's (or the work arrays') seven lists as the library's record types.
struct Listes {
    explicit Listes(BYTE* const* l)
        : hier(reinterpret_cast<CatxHierEntry*>(l[0])), variables(reinterpret_cast<CatxVarCalcEntry*>(l[1])),
          modeles(reinterpret_cast<CatxModelEntry*>(l[2])), caracts(reinterpret_cast<CatxCaractEntry*>(l[3])),
          accessoires(reinterpret_cast<CatxAccEntry*>(l[4])), references(reinterpret_cast<CatxRefEntry*>(l[5])),
          septieme(reinterpret_cast<CatxSeventhEntry*>(l[6])) {}
    CatxHierEntry* hier;
    CatxVarCalcEntry* variables;
    CatxModelEntry* modeles;
    CatxCaractEntry* caracts;
    CatxAccEntry* accessoires;
    CatxRefEntry* references;
    CatxSeventhEntry* septieme;
};

CatxModelBlock* bloc(CChoixConstructeur& choix) { return reinterpret_cast<CatxModelBlock*>(choix.m_infoModele); }
CatxStdAttrEntry* attributs(BYTE* records) { return reinterpret_cast<CatxStdAttrEntry*>(records); }

// Switches every symbol catalogue off, then "VIG" and "UFI" on. With `interrompre` a
// failure of the first two stops the switch (FALSE); `dernier` is the last call's answer.
bool allumerSymboles(bool interrompre, short& dernier) {
    const CatalogueCalls& catx = views::Catalogue();
    dernier = catx.SymbSetCatState("", "", 1601);
    if (dernier != 0 && interrompre) return false;
    dernier = catx.SymbSetCatState("", "VIG", 1600);
    if (dernier != 0 && interrompre) return false;
    dernier = catx.SymbSetCatState("", "UFI", 1600);
    return true;
}

WORD visibiliteModule(DWORD flags, WORD complet) {
    if (flags & kCatModuleComplet) return complet;
    if (flags & kCatModuleDetaille) return 1273;
    if (flags & kCatModuleReduit) return 1272;
    return 1271;
}

// The choice's lists sized by `comptes`, then filled again from the task's model session.
// The counts the library writes back never exceed what was allocated.
short repeter(CChoixConstructeur& choix, const short* comptes) {
    short alloues[CChoixConstructeur::NbListes];
    for (int l = 0; l < CChoixConstructeur::NbListes; ++l) alloues[l] = comptes[l] > 0 ? comptes[l] : 0;
    choix.AllouerTableaux(alloues[0], alloues[1], alloues[2], alloues[3], alloues[4], alloues[5], alloues[6]);
    Listes listes(choix.m_pListes);
    const short statut = views::Catalogue().RepeatModRes(nullptr, alloues, choix.m_nNb, bloc(choix), listes.hier,
                                                        listes.variables, listes.modeles, listes.caracts,
                                                        listes.accessoires, listes.references, listes.septieme);
    for (int l = 0; l < CChoixConstructeur::NbListes; ++l)
        if (choix.m_nNb[l] > alloues[l]) choix.m_nNb[l] = alloues[l];
    return statut;
}

// The standard choice's eight lists sized by `comptes`, filled again, the counts written
// into `compteStandard` and never beyond what was allocated.
short repeterStandard(CChoixConstStandard& choix, const short* comptes, short* compteStandard) {
    short alloues[CATX_STD_LISTS];
    for (int l = 0; l < CATX_STD_LISTS; ++l) alloues[l] = comptes[l] > 0 ? comptes[l] : 0;
    choix.AllouerTableaux(alloues[0], alloues[1], alloues[2], alloues[3], alloues[4], alloues[5], alloues[6],
                          alloues[7]);
    Listes listes(choix.m_pListes);
    const short statut = views::Catalogue().StdRepeatModRes(
        nullptr, alloues, compteStandard, bloc(choix), listes.hier, listes.variables, listes.modeles, listes.caracts,
        listes.accessoires, listes.references, listes.septieme, attributs(choix.m_pAttributs));
    for (int l = 0; l < CATX_STD_LISTS; ++l)
        if (compteStandard[l] > alloues[l]) compteStandard[l] = alloues[l];
    return statut;
}

}  // namespace

short CCatElectronik::PreparerMiseAJour(DWORD dwFlags) {
    short dernier = 0;
    if (!allumerSymboles(true, dernier)) return -1;
    WORD courante = 0;
    views::Catalogue().InqModVis(&courante);
    views::Catalogue().SetModVis((dwFlags & kCatMiseAJourComplete) ? 1274 : 1273);
    return short(courante);
}

void CCatElectronik::MettreAJourChoix(CChoixConstructeur* pChoix, BOOL bRestaurer) {
    const short precedente = bRestaurer ? PreparerMiseAJour(0) : -1;
    if (pChoix && pChoix->GetNumeroModele() != 0) {
        short vides[CChoixConstructeur::NbListes] = {}, nouveaux[CChoixConstructeur::NbListes] = {};
        Listes listes(pChoix->m_pListes);
        const short statut = views::Catalogue().SymbUpdateModRes(
            nullptr, 1320, vides, pChoix->m_nNb, nouveaux, bloc(*pChoix), listes.hier, listes.variables,
            listes.modeles, listes.caracts, listes.accessoires, listes.references, listes.septieme);
        if (statut == 0 || statut == CATX_RESULT_NOT_COPIED) repeter(*pChoix, nouveaux);
    }
    // Put back also when there was nothing to refresh.
    if (precedente > 0) views::Catalogue().SetModVis(WORD(precedente));
}

short CCatElectronik::PreparerConsultation(HWND hParent, CChoixCatalogue** ppChoix, LPCTSTR lpszCode, WORD wModele,
                                           DWORD dwFlags) {
    CTacheCatalogue garde;
    const CatalogueCalls& catx = views::Catalogue();
    WORD sauvee = 0;
    catx.InqModVis(&sauvee);
    catx.SetModVis(visibiliteModule(dwFlags, 1271));
    catx.SetQtyVis(VisibiliteQuantite(dwFlags));
    short statut = 0;
    allumerSymboles(false, statut);
    catx.SetModeInterface(GetModeInterface());
    CChoixConstructeur* choix = (dwFlags & kCatStandard)
                                    ? CreerChoixStandard(hParent, statut, lpszCode, wModele, dwFlags)
                                    : CreerChoixConstructeur(hParent, statut, lpszCode, wModele, dwFlags);
    catx.SetModVis(sauvee);
    if (ppChoix)
        *ppChoix = choix;
    else
        delete choix;
    return statut;
}

CChoixConstructeur* CCatElectronik::CreerChoixConstructeur(HWND hParent, short& rStatut, LPCTSTR lpszCode,
                                                          WORD wModele, DWORD) {
    CTacheCatalogue garde;
    std::vector<BYTE> travail[CChoixConstructeur::NbListes];
    BYTE* pointeurs[CChoixConstructeur::NbListes];
    for (int l = 0; l < CChoixConstructeur::NbListes; ++l) {
        travail[l].assign(size_t(kCapacites[l]) * CChoixConstructeur::kTailles[l], 0);
        pointeurs[l] = travail[l].data();
    }
    short comptes[CChoixConstructeur::NbListes] = {};
    CatxModelBlock modele{};
    Listes listes(pointeurs);
    rStatut = views::Catalogue().GetModResFromModId(hParent, lpszCode, wModele, nullptr, kCapacites, comptes, &modele,
                                                    listes.hier, listes.variables, listes.modeles, listes.caracts,
                                                    listes.accessoires, listes.references, listes.septieme);
    if (rStatut < 0 || rStatut == CATX_RESULT_NOTHING_DONE) return nullptr;
    auto* choix = new CChoixConstructeur;
    std::memcpy(choix->m_infoModele, &modele, sizeof modele);
    rStatut = repeter(*choix, comptes);
    if (rStatut == 0) return choix;
    delete choix;
    return nullptr;
}

CChoixConstructeur* CCatElectronik::CreerChoixStandard(HWND hParent, short& rStatut, LPCTSTR lpszCode, WORD wModele,
                                                      DWORD dwFlags) {
    CTacheCatalogue garde;
    const bool objet = dwFlags & kCatAttributsObjet;
    short travail[CATX_STD_LISTS] = {}, comptes[CATX_STD_LISTS] = {}, second[CATX_STD_LISTS] = {};
    comptes[CATX_STD_LISTS - 1] = objet ? short(m_nAttributs) : 0;
    CatxModelBlock modele{};
    rStatut = views::Catalogue().StdGetModResFromModId(hParent, lpszCode, wModele, nullptr, travail, comptes, second,
                                                       &modele, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                       nullptr, objet ? attributs(m_pAttributs) : nullptr);
    if (rStatut < 0 || rStatut == CATX_RESULT_NOTHING_DONE) return nullptr;
    auto* choix = new CChoixConstStandard;
    std::memcpy(choix->m_infoModele, &modele, sizeof modele);
    short standard[CATX_STD_LISTS] = {};
    rStatut = repeterStandard(*choix, second, standard);
    std::memcpy(choix->m_blocStandard, standard, sizeof standard);
    if (rStatut != 0 && rStatut < CATX_RESULT_NOT_COPIED) {
        delete choix;
        return nullptr;
    }
    std::memcpy(choix->m_nNb, standard, sizeof choix->m_nNb);
    return choix;
}

short CCatElectronik::PreparerModification(HWND hParent, CChoixCatalogue* pChoix, DWORD dwFlags) {
    CTacheCatalogue garde;
    auto* choix = KIND_OF(CChoixConstructeur, pChoix);
    if (!choix) return 0;
    const CatalogueCalls& catx = views::Catalogue();
    WORD quantite = 0, module = 0;
    catx.InqQtyVis(&quantite);
    catx.SetQtyVis((dwFlags & kCatQuantiteModifiable) ? 1371 : 1374);
    catx.InqModVis(&module);
    catx.SetModVis(visibiliteModule(dwFlags, 1274));
    if ((dwFlags & kCatRedeclarerHerites) && m_dwHerites.GetSize() > 0) {
        catx.DelHerit(1383, 1, 1, nullptr, nullptr);
        CString code;
        choix->GetCodeCatalogue(code);
        for (int i = 0; i < choix->Nombre(CChoixConstructeur::Caracts); ++i) {
            const BYTE* record = choix->Enregistrement(CChoixConstructeur::Caracts, i);
            const WORD id = champ16(record, 10);
            for (INT_PTR h = 0; h < m_dwHerites.GetSize(); ++h)
                if (m_dwHerites[h] == id) {
                    SetHeritage(code, id, champ16(record, 16), dwFlags);
                    break;
                }
        }
    }
    short statut = 0;
    allumerSymboles(false, statut);
    catx.SetModeInterface(GetModeInterface());
    if (statut == 0) {
        if (auto* standard = KIND_OF(CChoixConstStandard, choix))
            statut = ModifierChoixStandard(hParent, *standard, dwFlags);
        else
            statut = ModifierChoixConstructeur(hParent, *choix, dwFlags);
    }
    catx.SetQtyVis(quantite);
    catx.SetModVis(module);
    return statut == CATX_RESULT_NOTHING_DONE ? 1 : statut;
}

short CCatElectronik::ModifierChoixConstructeur(HWND hParent, CChoixConstructeur& choix, DWORD) {
    short vides[CChoixConstructeur::NbListes] = {}, nouveaux[CChoixConstructeur::NbListes] = {};
    Listes listes(choix.m_pListes);
    short statut = views::Catalogue().UpdateModRes(hParent, nullptr, 1320, vides, choix.m_nNb, nouveaux, bloc(choix),
                                                   listes.hier, listes.variables, listes.modeles, listes.caracts,
                                                   listes.accessoires, listes.references, listes.septieme);
    if (statut == 0 || statut == CATX_RESULT_NOT_COPIED) statut = repeter(choix, nouveaux);
    return statut;
}

short CCatElectronik::ModifierChoixStandard(HWND hParent, CChoixConstStandard& choix, DWORD dwFlags) {
    const bool objet = dwFlags & kCatAttributsObjet;
    short standard[CATX_STD_LISTS];
    std::memcpy(standard, choix.m_blocStandard, sizeof standard);
    // The lists may have grown since the block was last written (a symbol refresh adds to
    // them alone): the catalogue is handed the lists' own counts.
    static_assert(sizeof choix.m_nNb < sizeof standard, "the block's last count is the attributes'");
    std::memcpy(standard, choix.m_nNb, sizeof choix.m_nNb);
    const short attributsChoix = standard[CATX_STD_LISTS - 1];
    standard[CATX_STD_LISTS - 1] = objet ? short(m_nAttributs) : 0;
    short vides[CATX_STD_LISTS] = {}, second[CATX_STD_LISTS] = {};
    Listes listes(choix.m_pListes);
    short statut = views::Catalogue().StdUpdateModRes(
        hParent, nullptr, 1320, vides, standard, second, bloc(choix), listes.hier, listes.variables, listes.modeles,
        listes.caracts, listes.accessoires, listes.references, listes.septieme, objet ? attributs(m_pAttributs) : nullptr);
    standard[CATX_STD_LISTS - 1] = attributsChoix;
    if (statut == 0 || statut == CATX_RESULT_NOT_COPIED) {
        statut = repeterStandard(choix, second, standard);
        std::memcpy(choix.m_nNb, standard, sizeof choix.m_nNb);
    }
    std::memcpy(choix.m_blocStandard, standard, sizeof standard);
    return statut;
}

short CCatElectronik::SetHeritage(LPCTSTR lpszCode, WORD wCaract, WORD wIndexValeur, DWORD dwFlags) {
    CTacheCatalogue garde;
    CatxHeritCharKeyRecord record{};
    if (lpszCode) std::strncpy(record.catalogue, lpszCode, sizeof record.catalogue - 1);
    record.id = wCaract;
    views::Catalogue().DelHerit(1382, 1, 0, &record, nullptr);
    record.valueId = wIndexValeur;
    return views::Catalogue().SetHerit((dwFlags & kCatHeritageRemplace) ? 1381 : 1380, 1, 0, &record, nullptr);
}
