// The store list's edit commands (cut, copy, paste and delete through the clipboard), its
// answers to the frame's selection holder, the new name and the context menu.
#include "views/store_list.h"

#include "framework/dezorodo_app.h"
#include "framework/frame_messages.h"
#include "framework/grid_print.h"
#include "framework/framework_document.h"
#include "framework/message_box.h"
#include "framework/monitor_app.h"
#include "framework/network_objects.h"
#include "framework/nls_string.h"
#include "framework/selection.h"
#include "tracer/tracer.h"
#include "framework/utilities.h"

#include "bpres_store_ids.h"

BEGIN_MESSAGE_MAP(CListeMagasin, CDragList)
    ON_REGISTERED_MESSAGE(framework::msgDragEnter, OnDragEnter)
    ON_REGISTERED_MESSAGE(framework::msgDragMove, OnDragMove)
    ON_REGISTERED_MESSAGE(framework::msgDragLeave, OnDragLeave)
    ON_REGISTERED_MESSAGE(framework::msgDragDone, OnDragDoneMagasin)
    ON_REGISTERED_MESSAGE(framework::msgSelectionInterroge, OnSelectionInterroge)
    ON_REGISTERED_MESSAGE(framework::msgSelectionColler, OnSelectionColler)
    ON_REGISTERED_MESSAGE(framework::msgSelectionEdition, OnSelectionEdition)
END_MESSAGE_MAP()

namespace {
// Capability words of the selection holder.
constexpr DWORD kCapaciteCouperCopierEffacer = 11;
constexpr DWORD kCapaciteColler = 4;
enum : int { kEditionCouper = 1, kEditionCopier = 2, kEditionColler = 3, kEditionEffacer = 4 };
constexpr LONG kMagasinEvenementEdition = 5081;
constexpr LONG kEvenementNouveauNom = 5109;
constexpr int kIconeInformation = 32516;

BOOL editable(const CBasicData* objet) { return objet && !(objet->m_dwEtat & (kEtatGroupe | kEtatProtege)); }
BOOL troisiemeTexte(const CBasicData* objet) {
    CString texte;
    return objet && objet->GetTexte(3, texte);
}
// The text's "%s" field filled, never the text used as a format.
CString remplir(UINT id, const CString& valeur) { return CImpressionElement::SubstituerTitre(TexteTraduit(id), valeur); }
}  // namespace

UINT CListeMagasin::FormatDonnees() {
    static UINT format = ::RegisterClipboardFormat("#Données Basic Dezorodo");
    return format;
}

UINT CListeMagasin::FormatImplantable() {
    static UINT format = ::RegisterClipboardFormat("#Données implantables");
    return format;
}

BOOL CListeMagasin::PressePapiersMagasin() { return ::IsClipboardFormatAvailable(FormatDonnees()); }

// ---- edit flags ----

LONG CListeMagasin::GetFlagsEdition(CBasicData* pObjet) {
    // A name is taken by an object that is no group and keeps a choice for it.
    if (!pObjet || (pObjet->m_dwEtat & kEtatGroupe) || !pObjet->m_pChoix) return 0;
    return 3 | ((pObjet->m_dwEtat & kEtatImplantable) ? 4 : 0);
}

WORD CListeMagasin::GetDessin(CBasicData* pObjet) { return pObjet ? WORD(pObjet->GetGraphisme(0) & 0xFFFF) : 0; }

BOOL CListeMagasin::EstImplantable(CBasicData* pObjet) {
    CBasicData* objet = pObjet ? pObjet : GetObjetCourant();
    return objet && (objet->m_dwEtat & kEtatImplantable) != 0;
}

// ---- the selection holder ----

void CListeMagasin::RemplirSelection(CSelection* pSelection) {
    if (!pSelection) return;
    CBasicData* objet = GetObjetCourant();
    pSelection->SetObjet(objet);
    pSelection->m_dwActionsA = editable(objet) ? kCapaciteCouperCopierEffacer : 0;
    if (PressePapiersMagasin()) pSelection->m_dwActionsA |= kCapaciteColler;
    pSelection->m_dwActionsB = DWORD(GetFlagsEdition(objet));
}

LRESULT CListeMagasin::OnSelectionInterroge(WPARAM, LPARAM lParam) {
    RemplirSelection(reinterpret_cast<CSelection*>(lParam));
    return kMessageTraite;
}

LRESULT CListeMagasin::OnSelectionColler(WPARAM, LPARAM lParam) {
    if (lParam) *reinterpret_cast<LONG*>(lParam) = PressePapiersMagasin() ? 1 : 0;
    return kMessageTraite;
}

LRESULT CListeMagasin::OnSelectionEdition(WPARAM wParam, LPARAM) {
    Editer(int(wParam));
    return kMessageTraite;
}

BOOL CListeMagasin::Editer(int nCommande) {
    if (!::OpenClipboard(GetSafeHwnd())) {
        MSG_Debug("!!!\tCListeMagasin::OnDoEditCommand (%d) - impossible d'ouvrir le Presse-papiers\n", nCommande);
        return FALSE;
    }
    BOOL fait = FALSE;
    switch (nCommande) {
    case kEditionCouper: fait = Copier() && Supprimer(FALSE); break;
    case kEditionCopier: fait = Copier(); break;
    case kEditionColler: fait = Coller(); break;
    case kEditionEffacer: fait = Supprimer(TRUE); break;
    default: break;
    }
    if (fait) BaoEvenement(kMagasinEvenementEdition);
    ::CloseClipboard();
    return fait;
}

// ---- clipboard ----

BOOL CListeMagasin::Copier() {
    CBasicData* objet = GetObjetCourant();
    if (!editable(objet)) return FALSE;
    ::EmptyClipboard();
    CObArray objets;
    objets.Add(objet);
    if (!CBasicData::CopierVersPressePapiers(FormatDonnees(), objets)) return FALSE;
    if (EstImplantable(objet)) {
        if (HGLOBAL bloc = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, 4))
            if (!::SetClipboardData(FormatImplantable(), bloc)) ::GlobalFree(bloc);
    }
    return TRUE;
}

void CListeMagasin::PreparerCollage(CBasicData* pObjet) {
    if (!pObjet) return;
    CObArray objets;
    pObjet->GetDonneesArbre(objets, TRUE, FALSE);
    for (INT_PTR i = 0; i < objets.GetSize(); ++i) {
        auto* objet = static_cast<CBasicData*>(objets[i]);
        objet->m_nNumero = -1;
        objet->m_dwCle = 0;
        if (CChoixCatalogue* choix = objet->GetChoix(FALSE)) {
            choix->m_dwNumero = 0;
            choix->m_dwCle = 0;
        }
    }
}

BOOL CListeMagasin::Coller() {
    CObArray objets;
    if (CBasicData::CollerDepuisPressePapiers(FormatDonnees(), objets) <= 0) return FALSE;
    for (INT_PTR i = 0; i < objets.GetSize(); ++i) PreparerCollage(static_cast<CBasicData*>(objets[i]));
    BOOL collage = m_bCollage;
    m_bCollage = TRUE;
    if (GetParentFrame())
        envoyerAuCadre(2, reinterpret_cast<LPARAM>(&objets));
    else
        for (INT_PTR i = 0; i < objets.GetSize(); ++i) AjouterObjet(static_cast<CBasicData*>(objets[i]), TRUE);
    m_bCollage = collage;
    // What the store did not take (an object marked as placed) belongs to nobody: it goes.
    BOOL pris = FALSE;
    for (INT_PTR i = 0; i < objets.GetSize(); ++i) {
        auto* objet = static_cast<CBasicData*>(objets[i]);
        if (objet->m_pParent) {
            pris = TRUE;
            continue;
        }
        objet->SupprimerEnfants(FALSE);
        delete objet;
    }
    return pris;
}

BOOL CListeMagasin::Supprimer(BOOL bQuestion) {
    CBasicData* objet = GetObjetCourant();
    if (!editable(objet)) return FALSE;
    if (bQuestion && m_bMagasinActif) {
        int reponse = MessageBoxChoix(TexteTraduit(IDS_MAGASIN_SUPPRIMER), "", kIconeExclamation, IDS_MAGASIN_BOUTONS_SUPPRIMER, 0, 1);
        SetFocus();
        if (reponse != 0) return FALSE;
    }
    CDezorodoDoc* document = CDezorodoDoc::GetActiveDoc();
    if (!document) document = m_pDocument;
    if (document) {
        CObArray objets;
        objet->GetDonneesArbre(objets, TRUE, FALSE);
        document->LibererNomsFonc(objets);
    }
    int item = GetItemObjet(objet);
    int ligne = item >= 0 ? int(HIWORD(DWORD(FindItem(item, 0, 1)))) : -1;
    CBasicData* parent = objet->m_pParent;
    // The frame's relay removes the line; without a frame it goes here.
    envoyerAuCadre(3, reinterpret_cast<LPARAM>(objet));
    SupprimerLigne(objet);
    int lignes = CListBox::GetCount();
    if (ligne >= lignes) ligne = lignes - 1;
    m_nCourant = -1;
    SelectItem(ligne >= 0 && ligne != 0xFFFF ? GetItemId(ligne) : -1, TRUE);
    objet->Detacher();
    objet->SupprimerEnfants(FALSE);
    delete objet;
    if (parent) RafraichirLignes(parent);
    return TRUE;
}

// ---- new name ----

void CListeMagasin::Action(BOOL) { Renommer(); }

void CListeMagasin::Renommer() {
    CBasicData* objet = GetObjetCourant();
    if (!objet || (objet->m_dwEtat & kEtatGroupe)) return;
    if (GetFlagsEdition(objet) & 2) {
        BaoEvenement(kEvenementNouveauNom);
        return;
    }
    MessageBoxChoix(remplir(IDS_MAGASIN_SANS_NOM, Designation(objet)), nullptr, kIconeInformation, 0, 0, 0);
}

// ---- context menu ----

void CListeMagasin::ajouterSeparateur(CMenu* pMenu) {
    if (pMenu->GetMenuItemCount() > 0) pMenu->AppendMenu(MF_SEPARATOR);
}

void CListeMagasin::AjouterMenuEdition(CMenu* pMenu, CBasicData* pObjet) {
    BOOL edition = editable(pObjet);
    if (edition) {
        AppendTranslatedMenuItem(pMenu, IDM_MAGASIN_COUPER, TRUE, FALSE);
        AppendTranslatedMenuItem(pMenu, IDM_MAGASIN_COPIER, FALSE, FALSE);
    }
    if (PressePapiersMagasin())
        AppendTranslatedMenuItem(pMenu, IDM_MAGASIN_COLLER, pObjet && (pObjet->m_dwEtat & kEtatGroupe), FALSE);
    if (edition) AppendTranslatedMenuItem(pMenu, IDM_MAGASIN_EFFACER, FALSE, FALSE);
}

void CListeMagasin::AjouterMenuObjet(CMenu* pMenu, CBasicData* pObjet) {
    if (!pObjet) return;
    LONG flags = GetFlagsEdition(pObjet);
    BOOL nom = (flags & 2) != 0;
    if (nom) AppendTranslatedMenuItem(pMenu, IDM_MAGASIN_RENOMMER, TRUE, FALSE);
    if (flags & 4) AppendTranslatedMenuItem(pMenu, IDM_MAGASIN_SYMBOLE, !nom, FALSE);
    if (troisiemeTexte(pObjet)) AppendTranslatedMenuItem(pMenu, IDM_MAGASIN_NOM_FONCTIONNEL, TRUE, FALSE);
}

void CListeMagasin::AjouterMenuRenommer(CMenu* pMenu, CBasicData* pObjet) {
    if (!pObjet) return;
    if (!(pObjet->m_dwEtat & kEtatGroupe)) AppendTranslatedMenuItem(pMenu, IDM_MAGASIN_PROPRIETES, TRUE, FALSE);
    if (m_bProprietesEtendues) AppendTranslatedMenuItem(pMenu, IDM_MAGASIN_PROPRIETES_ETENDUES, FALSE, FALSE);
}

void CListeMagasin::AjouterMenuDivers(CMenu* pMenu, CBasicData*) {
    AppendTranslatedMenuItem(pMenu, IDM_MAGASIN_AJOUTER, TRUE, FALSE);
    AppendTranslatedMenuItem(pMenu, IDM_MAGASIN_AJOUTER_TIERS, FALSE, FALSE);
}

BOOL CListeMagasin::FillContextMenu(int nItem, CMenu* pMenu) {
    if (!pMenu) return FALSE;
    CBasicData* objet = GetObjet(nItem);
    AjouterMenuEdition(pMenu, objet);
    AjouterMenuObjet(pMenu, objet);
    AjouterMenuRenommer(pMenu, objet);
    AjouterMenuDivers(pMenu, objet);
    return TRUE;
}

BOOL CListeMagasin::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The application's event queue takes the commands it knows first.
    auto* app = dynamic_cast<CDezorodoApp*>(AfxGetApp());
    UINT code = app ? app->CommandeIdentite(LOWORD(wParam), TRUE) : 0;
    if (code != 0) {
        BaoEvenement(LONG(code));
        return TRUE;
    }
    switch (LOWORD(wParam)) {
    case IDM_MAGASIN_COUPER: Editer(kEditionCouper); return TRUE;
    case IDM_MAGASIN_COPIER: Editer(kEditionCopier); return TRUE;
    case IDM_MAGASIN_COLLER: Editer(kEditionColler); return TRUE;
    case IDM_MAGASIN_EFFACER: Editer(kEditionEffacer); return TRUE;
    case IDM_MAGASIN_RENOMMER: Renommer(); return TRUE;
    default: return CDragList::OnCommand(wParam, lParam);
    }
}
