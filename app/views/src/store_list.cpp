// The store list's lines: listing the store root's subtree, adding one object under its
// family's group, refreshing and handing over lines, finding an object's line and a line's
// object.
#include "views/store_list.h"

#include "framework/frame_messages.h"
#include "framework/framework_document.h"
#include "framework/network_objects.h"
#include "framework/upward_services.h"
#include "network/configuration.h"

#include "bpres_ids.h"

IMPLEMENT_DYNCREATE(CListeMagasin, CDragList)

namespace {
constexpr UINT kReglageProprietesEtendues = 28672;  // [Settings] PowerUserProperties
constexpr COLORREF kMasqueBleu = RGB(0, 0, 255);
constexpr int kStoreLargeurImage = 13;
constexpr int kStoreHauteurImage = 16;
// Kinds of a data object's image operation.
constexpr int kImageNormale = 1;
constexpr int kImageOuverte = 2;

BOOL proprietesEtendues() {
    LONG valeur = 0;
    if (!framework::Configuration().ReadSetting(kReglageProprietesEtendues, &valeur)) valeur = 0;
    return valeur != 0;
}

// Line keys handed to objects: unique in the process, never 0.
DWORD nouvelleCle() {
    static DWORD derniere = 0;
    if (++derniere == 0) ++derniere;
    return derniere;
}
}  // namespace

CListeMagasin::CListeMagasin()
    : m_bMagasinActif(TRUE), m_bProprietesEtendues(proprietesEtendues()), m_bCollage(FALSE),
      m_nSelectionARestaurer(-1), m_nIndex2(-1), m_rcInsertion(0, 0, 0, 0), m_pRacine(nullptr),
      m_pDocument(nullptr), m_nCodeDrop(0) {}

CListeMagasin::~CListeMagasin() = default;

void CListeMagasin::OnCreated() {
    CreateImageList(kStoreLargeurImage, kStoreHauteurImage, TRUE);
    AddBitmap(IDB_INFO_ELEMENTS, kMasqueBleu);
    AddBitmap(IDB_INFO_REFERENCES, kMasqueBleu);
    AddBitmap(IDB_INFO_PROPRIETES, kMasqueBleu);
    SetImages(kStoreLargeurImage, kStoreHauteurImage, IDB_INFO_ELEMENTS, IDB_INFO_REFERENCES, IDB_INFO_PROPRIETES);
}

// ---- objects and lines ----

CBasicData* CListeMagasin::GetObjet(int nItem) {
    if (nItem < 0 || !m_pRacine) return nullptr;
    LONG cle = GetItemDataById(nItem);
    if (cle == -1 || cle == 0) return nullptr;
    return m_pRacine->GetDataByCle(DWORD(cle), TRUE);
}

int CListeMagasin::GetItemObjet(const CBasicData* pObjet) const {
    if (!pObjet || pObjet->m_dwCle == 0) return -1;
    auto trouve = m_lignes.find(pObjet->m_dwCle);
    if (trouve == m_lignes.end()) return -1;
    // The entry holds while its line still carries the key (lines are forgotten lazily).
    return GetItemDataById(trouve->second) == LONG(pObjet->m_dwCle) ? trouve->second : -1;
}

BOOL CListeMagasin::sousLaRacine(const CBasicData* pObjet) const {
    return pObjet && m_pRacine && (pObjet == m_pRacine || pObjet->IsDescendantDe(m_pRacine));
}

CString CListeMagasin::Designation(CBasicData* pObjet) {
    CString texte;
    if (!pObjet) return texte;
    pObjet->GetLibelleAffiche(texte);
    CString troisieme;
    if (pObjet->GetTexte(3, troisieme) && !troisieme.IsEmpty()) texte = troisieme + " : " + texte;
    return texte;
}

void CListeMagasin::lierLigne(CBasicData* pObjet, int nItem) {
    if (nItem < 0) return;
    // An object keeps its key unless another object (a copy) carries the same one.
    auto trouve = pObjet->m_dwCle ? m_lignes.find(pObjet->m_dwCle) : m_lignes.end();
    BOOL cleAutre = trouve != m_lignes.end() && trouve->second != nItem && GetItemDataById(trouve->second) == LONG(pObjet->m_dwCle);
    if (pObjet->m_dwCle == 0 || cleAutre) pObjet->m_dwCle = nouvelleCle();
    SetItemDataById(nItem, pObjet->m_dwCle);
    m_lignes[pObjet->m_dwCle] = nItem;
}

void CListeMagasin::majLigne(CBasicData* pObjet, int nItem) {
    if (!pObjet || nItem < 0) return;
    UINT normale = 0, ouverte = 0;
    BOOL image = pObjet->GetImage(kImageNormale, normale);
    if (!image || !pObjet->GetImage(kImageOuverte, ouverte)) ouverte = 0;
    SetItem(nItem, Designation(pObjet), image ? int(normale) : IDB_INFO_PROPRIETES, ouverte ? int(ouverte) : -1);
    Invalidate(FALSE);
}

int CListeMagasin::listerObjet(CBasicData* pObjet, int nParent) {
    if (!m_bCollage && GetItemObjet(pObjet) >= 0) SupprimerLigne(pObjet);
    UINT normale = 0, ouverte = 0;
    BOOL image = pObjet->GetImage(kImageNormale, normale);
    if (!image || !pObjet->GetImage(kImageOuverte, ouverte)) ouverte = 0;
    int suivant = GetItemObjet(pObjet->m_pSuivant);
    BOOL avantSuivant = suivant >= 0 && GetItemInfo(LHQ_PARENT, suivant) == nParent;
    int item = InsertItem(Designation(pObjet), LHI_EXPANDED | (avantSuivant ? LHI_BEFORE : LHI_LASTCHILD), avantSuivant ? suivant : nParent,
                          image ? int(normale) : IDB_INFO_PROPRIETES, ouverte ? int(ouverte) : -1);
    if (item < 0) {
        pObjet->m_dwCle = 0;
        return -1;
    }
    lierLigne(pObjet, item);
    apresListage(pObjet, item);
    return item;
}

void CListeMagasin::apresListage(CBasicData*, int) {}

int CListeMagasin::listerSousArbre(CBasicData* pObjet, int nParent, BOOL bFreres) {
    if (!pObjet) return -1;
    // Every walk is bounded by the number of objects alive: damaged links cannot loop it.
    long budget = CBasicData::GetNombreObjets() + 1;
    struct Etape {
        CBasicData* objet;
        int parent;
    };
    std::vector<Etape> pile;
    auto empilerFreres = [&](CBasicData* premier, int parent) {
        std::vector<Etape> freres;
        for (CBasicData* f = premier; f && long(freres.size()) < budget; f = f->m_pSuivant) freres.push_back({f, parent});
        pile.insert(pile.end(), freres.rbegin(), freres.rend());
    };
    if (bFreres) {
        CBasicData* premier = pObjet;
        for (long n = 0; premier->m_pPrecedent && n < budget; ++n) premier = premier->m_pPrecedent;
        empilerFreres(premier, nParent);
    } else {
        pile.push_back({pObjet, nParent});
    }
    int resultat = -1;
    while (!pile.empty() && budget-- > 0) {
        Etape etape = pile.back();
        pile.pop_back();
        if (!listable(etape.objet)) continue;
        int item = listerObjet(etape.objet, etape.parent);
        if (etape.objet == pObjet) resultat = item;
        if (item >= 0 && etape.objet->m_pEnfant) empilerFreres(etape.objet->m_pEnfant, item);
    }
    return resultat;
}

int CListeMagasin::SetRacine(CBasicData* pRacine) {
    Vider();
    m_lignes.clear();
    m_pRacine = pRacine;
    if (!pRacine || !GetSafeHwnd()) return 0;
    SetRedraw(FALSE);
    if (pRacine->m_pEnfant) listerSousArbre(pRacine->m_pEnfant, -1, TRUE);
    SetRedraw(TRUE);
    Invalidate();
    return CListBox::GetCount();
}

// ---- additions ----

CBasicData* CListeMagasin::ChercherGroupe(LPCTSTR lpszFamille) {
    if (!m_pDocument || !lpszFamille) return nullptr;
    return m_pDocument->ChercherDansMagasin(reinterpret_cast<LPARAM>(lpszFamille));
}

CBasicData* CListeMagasin::ParentPourObjet(CBasicData* pObjet) {
    if (!pObjet) return nullptr;
    CString famille;
    pObjet->GetFamille(famille);
    return ChercherGroupe(famille);
}

void CListeMagasin::envoyerAuCadre(WPARAM nCode, LPARAM lParam) {
    if (CFrameWnd* cadre = GetParentFrame()) cadre->SendMessage(framework::msgDataMiseAJour, nCode, lParam);
}

int CListeMagasin::AjouterObjet(CBasicData* pObjet, BOOL bCollage) {
    if (!pObjet || !m_pRacine || (pObjet->m_dwEtat & kEtatPlace)) return -1;
    BOOL collage = m_bCollage;
    m_bCollage = bCollage;
    pObjet->m_dwCle = 0;
    if (m_pDocument) {
        CObArray objets;
        pObjet->GetDonneesArbre(objets, TRUE, FALSE);
        m_pDocument->EnregistrerNomsFonc(objets);
        m_pDocument->NumeroterDonnees(pObjet, FALSE, FALSE);
    }
    CBasicData* groupe = ParentPourObjet(pObjet);
    // A group is its family's group too: it is never filed under itself or its own members.
    if (groupe && (groupe == pObjet || groupe->IsDescendantDe(pObjet))) groupe = nullptr;
    int item = -1;
    if (groupe && !sousLaRacine(groupe)) {
        if (!pObjet->IsDescendantDe(groupe)) groupe->AjouterEnfant(pObjet, TRUE);
        m_bCollage = collage;
        envoyerAuCadre(codeAjoutGroupe(), reinterpret_cast<LPARAM>(groupe));
        return -1;
    }
    int ligneGroupe = groupe ? GetItemObjet(groupe) : -1;
    if (!groupe) {
        item = listerSousArbre(pObjet, -1, FALSE);
    } else if (ligneGroupe >= 0) {
        avantLigneSous(ligneGroupe);
        item = listerSousArbre(pObjet, ligneGroupe, FALSE);
    }
    // The object joins its group (or the root) also when its group shows no line; one that
    // is already there keeps its place (a refresh reorders nothing).
    CBasicData* parent = groupe ? groupe : m_pRacine;
    if (pObjet->m_pParent != parent) parent->AjouterEnfant(pObjet, TRUE);
    long budget = CBasicData::GetNombreObjets() + 1;
    for (CBasicData* p = parent; p && budget-- > 0; p = p->m_pParent) majLigne(p, GetItemObjet(p));
    if (item >= 0) SelectItem(item, TRUE);
    m_bCollage = collage;
    return item;
}

void CListeMagasin::AjouterObjets(const CObArray& objets) {
    for (INT_PTR i = 0; i < objets.GetSize(); ++i) AjouterObjet(dynamic_cast<CBasicData*>(objets[i]), TRUE);
}

// ---- refreshes ----

void CListeMagasin::supprimerLignesEnfants(int nItem) {
    if (nItem >= 0) DeleteItem(nItem, FALSE);
}

void CListeMagasin::SupprimerLigne(CBasicData* pObjet) {
    int item = GetItemObjet(pObjet);
    if (item < 0) return;
    if (m_nCourant == item) m_nCourant = -1;
    DeleteItem(item, TRUE);
}

void CListeMagasin::RafraichirLignes(CBasicData* pObjet) {
    long budget = CBasicData::GetNombreObjets() + 1;
    for (CBasicData* p = pObjet; p && budget-- > 0; p = p->m_pParent) majLigne(p, GetItemObjet(p));
}

int CListeMagasin::Rafraichir(CBasicData* pObjet) {
    if (!pObjet) return 0;
    if (GetItemObjet(pObjet) < 0) {
        if (!estRacineNonListee(pObjet) && !(pObjet->m_dwEtat & kEtatPlace)) AjouterObjet(pObjet, FALSE);
        return 0;
    }
    long budget = CBasicData::GetNombreObjets() + 1;
    for (CBasicData* p = pObjet->m_pParent; p && !estRacineNonListee(p) && budget-- > 0; p = p->m_pParent) {
        int ligne = GetItemObjet(p);
        if (!sousLaRacine(p))
            SupprimerLigne(p);
        else if (ligne >= 0)
            majLigne(p, ligne);
        else if (!(p->m_dwEtat & kEtatPlace))
            AjouterObjet(p, FALSE);
    }
    int item = GetItemObjet(pObjet);
    if (item < 0) return 1;
    if (pObjet->m_dwEtat & kEtatPlace) {
        SupprimerLigne(pObjet);
        return 1;
    }
    majLigne(pObjet, item);
    supprimerLignesEnfants(item);
    if (pObjet->m_pEnfant) listerSousArbre(pObjet->m_pEnfant, item, TRUE);
    return 1;
}

BOOL CListeMagasin::Remplacer(CBasicData* pAncien, CBasicData* pNouveau, BOOL bEnfants) {
    int item = GetItemObjet(pAncien);
    if (item < 0 || !pNouveau) return FALSE;
    SetItemText(item, Designation(pNouveau));
    lierLigne(pNouveau, item);
    if (bEnfants) {
        supprimerLignesEnfants(item);
        if (pNouveau->m_pEnfant) listerSousArbre(pNouveau->m_pEnfant, item, TRUE);
    }
    Invalidate(FALSE);
    return TRUE;
}

void CListeMagasin::RestaurerSelection() {
    if (m_nSelectionARestaurer == -1) return;
    int item = m_nSelectionARestaurer;
    m_nSelectionARestaurer = -1;
    if (GetItemInfo(LHQ_LEVEL, item) >= 0) {
        m_nCourant = -1;
        SelectItem(item, TRUE);
    }
}
