// The AS-i store list and view: the topology mode, the hidden "CONNEXION" group, the AS-i
// restrictions and the view's captions, warning and data codes.
#include "views/asi_store.h"

#include "views/asi_main_frame.h"
#include "views/asi_split.h"
#include "views/drag_drawing.h"
#include "views/options_sheet.h"

#include "drawdocs/doc_names.h"
#include "framework/dezorodo_view.h"
#include "framework/frame_messages.h"
#include "framework/framework_document.h"
#include "framework/message_box.h"
#include "framework/network_objects.h"
#include "framework/nls_string.h"
#include "framework/selection.h"
#include "framework/utilities.h"
#include "network/catalogue_info.h"
#include "network/topology_document.h"

#include "bpres_ids.h"
#include "bpres_store_ids.h"

#include <vector>

IMPLEMENT_DYNCREATE(CAsiMagasin, CListeMagasin)

BEGIN_MESSAGE_MAP(CAsiMagasin, CListeMagasin)
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_REGISTERED_MESSAGE(framework::msgSelectionInterroge, OnSelectionInterrogeAsi)
    ON_REGISTERED_MESSAGE(framework::msgSelectionColler, OnSelectionCollerAsi)
END_MESSAGE_MAP()

namespace {
constexpr char kConnexion[] = "CONNEXION";
constexpr COLORREF kAsiMasqueBleu = RGB(0, 0, 255);
// Elements never dragged out of the store in its normal mode.
bool typeNonGlissable(WORD type) { return type == 15 || type == 16 || type == 17; }
// Elements whose choices do not count as the project's models.
bool typeSansModele(WORD type) { return type == 4 || type == 9 || type == 16; }

CString famille(const CBasicData* objet) {
    CString texte;
    if (objet) objet->GetFamille(texte);
    return texte;
}
bool familleConnexion(const CBasicData* objet) { return famille(objet) == kConnexion; }
bool groupeConnexion(const CBasicData* objet) {
    if (!familleConnexion(objet)) return false;
    CString designation;
    objet->GetLibelleAffiche(designation);
    return designation == kConnexion;
}

// Every object under the root (not the root itself), in order, bounded by the objects alive.
template <typename Test> bool chercherSousRacine(CBasicData* racine, Test test) {
    if (!racine || !racine->m_pEnfant) return false;
    CObArray objets;
    racine->m_pEnfant->GetDonneesArbre(objets, TRUE, TRUE);
    for (INT_PTR i = 0; i < objets.GetSize(); ++i)
        if (test(static_cast<CBasicData*>(objets[i]))) return true;
    return false;
}
}  // namespace

CAsiMagasin::CAsiMagasin() : m_bTopoActif(0), m_bAjoutTopologie(FALSE) {}

CAsiMagasin::~CAsiMagasin() = default;

void CAsiMagasin::OnCreated() {
    CListeMagasin::OnCreated();
    AddBitmap(IDB_MAGASIN_ASI, kAsiMasqueBleu);
    AddBitmap(IDB_MAGASIN_ASI_OUVERT, kAsiMasqueBleu);
}

CBasicData* CAsiMagasin::racineMagasin() const {
    return m_bTopoActif && familleConnexion(m_pRacine) && m_pRacine->m_pParent ? m_pRacine->m_pParent : m_pRacine;
}

// ---- modes ----

void CAsiMagasin::SetTopoActive(BOOL bTopo) {
    BYTE mode = bTopo ? 1 : 0;
    if (mode == m_bTopoActif) return;
    CBasicData* racine = racineMagasin();
    m_bTopoActif = mode;
    Vider();
    if (mode) {
        for (CBasicData* enfant = racine ? racine->m_pEnfant : nullptr; enfant; enfant = enfant->m_pSuivant) {
            if (!familleConnexion(enfant)) continue;
            SetRacine(enfant);
            return;
        }
        // Without a connection group the list stays empty on the ordinary root.
        m_pRacine = racine;
        m_lignes.clear();
        return;
    }
    // Back to the ordinary content, refilled.
    SetRacine(racine);
}

int CAsiMagasin::SetRacine(CBasicData* pRacine) {
    int lignes = CListeMagasin::SetRacine(pRacine);
    if (m_bTopoActif && CListBox::GetCount() > 0) {
        m_nCourant = -1;
        SelectItem(GetItemId(0), TRUE);
    }
    return lignes;
}

BOOL CAsiMagasin::estRacineNonListee(const CBasicData* pObjet) const {
    if (pObjet == m_pRacine) return TRUE;
    return m_bTopoActif && familleConnexion(m_pRacine) && pObjet == m_pRacine->m_pParent;
}

BOOL CAsiMagasin::listable(const CBasicData* pObjet) const {
    // The connection objects stay hidden in the normal mode.
    return m_bTopoActif || !groupeConnexion(pObjet);
}

void CAsiMagasin::apresListage(CBasicData* pObjet, int nItem) {
    if (m_bTopoActif && !familleConnexion(pObjet)) Collapse(nItem, FALSE);
}

WPARAM CAsiMagasin::codeAjoutGroupe() const { return m_bAjoutTopologie ? 40 : 1; }

void CAsiMagasin::avantLigneSous(int nItem) {
    std::vector<int> chaine;
    for (int item = nItem; item >= 0 && chaine.size() < 0x10000; item = GetItemInfo(LHQ_PARENT, item)) chaine.push_back(item);
    for (auto it = chaine.rbegin(); it != chaine.rend(); ++it)
        if (GetItemInfo(LHQ_EXPANDED, *it) == 0) Expand(*it, FALSE);
}

template <typename Ajout> void CAsiMagasin::horsTopologie(Ajout ajout) {
    CBasicData* selection = GetObjetCourant();
    SetTopoActive(FALSE);
    ajout();
    SetTopoActive(TRUE);
    int item = GetItemObjet(selection);
    if (item >= 0) {
        m_nCourant = -1;
        SelectItem(item, TRUE);
    }
}

int CAsiMagasin::AjouterObjet(CBasicData* pObjet, BOOL bCollage) {
    if (!m_bTopoActif) return CListeMagasin::AjouterObjet(pObjet, bCollage);
    horsTopologie([&] {
        m_bAjoutTopologie = TRUE;
        CListeMagasin::AjouterObjet(pObjet, bCollage);
        m_bAjoutTopologie = FALSE;
    });
    return GetItemObjet(pObjet);
}

void CAsiMagasin::AjouterObjets(const CObArray& objets) {
    if (!m_bTopoActif) {
        CListeMagasin::AjouterObjets(objets);
        return;
    }
    horsTopologie([&] { CListeMagasin::AjouterObjets(objets); });
}

// ---- queries ----

int CAsiMagasin::ContientModele(WORD nModele) {
    return chercherSousRacine(racineMagasin(), [&](CBasicData* objet) {
        if (typeSansModele(objet->m_nType)) return false;
        CChoixCatalogue* choix = objet->GetChoix(FALSE);
        return choix && choix->GetIdModele() == nModele;
    }) ? 1 : 0;
}

int CAsiMagasin::ContientFamille(LPCTSTR lpszFamille) {
    CString cherchee = lpszFamille ? lpszFamille : "";
    return chercherSousRacine(racineMagasin(), [&](CBasicData* objet) { return famille(objet) == cherchee; }) ? 1 : 0;
}

// ---- drags, names and menus ----

BOOL CAsiMagasin::PrepareDrag(int nItem, CDragData* pGlisse) {
    if (!CListeMagasin::PrepareDrag(nItem, pGlisse)) return FALSE;
    CBasicData* objet = GetObjet(nItem);
    bool refuse = m_bTopoActif ? !familleConnexion(objet) : typeNonGlissable(objet->m_nType);
    if (!refuse) return TRUE;
    pGlisse->SetFlags(0);
    LibererDessinGlisse(pGlisse);
    if (m_nTimer) KillTimer(m_nTimer);
    m_nTimer = 0;
    return FALSE;
}

void CAsiMagasin::Renommer() {
    if (m_bTopoActif) return;
    CListeMagasin::Renommer();
    CBasicData* objet = GetObjetCourant();
    if (!objet || !(objet->m_dwEtat & kEtatGroupe)) return;
    if (auto* cadre = dynamic_cast<CAsiSplit*>(GetParentFrame())) cadre->AjouterParNom(famille(objet));
}

void CAsiMagasin::AjouterMenuObjet(CMenu* pMenu, CBasicData* pObjet) {
    if (pObjet && (GetFlagsEdition(pObjet) & 2) && !familleConnexion(pObjet))
        AppendTranslatedMenuItem(pMenu, IDM_MAGASIN_RENOMMER, TRUE, FALSE);
}

void CAsiMagasin::AjouterMenuRenommer(CMenu* pMenu, CBasicData* pObjet) {
    if (pObjet && !(pObjet->m_dwEtat & kEtatGroupe)) AppendTranslatedMenuItem(pMenu, IDM_MAGASIN_PROPRIETES, TRUE, FALSE);
}

void CAsiMagasin::AjouterMenuDivers(CMenu*, CBasicData*) {}

// ---- messages ----

void CAsiMagasin::OnLButtonDblClk(UINT nFlags, CPoint point) {
    if (!m_bTopoActif) CListeMagasin::OnLButtonDblClk(nFlags, point);
}

void CAsiMagasin::OnRButtonDown(UINT nFlags, CPoint point) {
    if (!m_bTopoActif) CListeMagasin::OnRButtonDown(nFlags, point);
}

LRESULT CAsiMagasin::OnSelectionInterrogeAsi(WPARAM wParam, LPARAM lParam) {
    LRESULT resultat = OnSelectionInterroge(wParam, lParam);
    if (m_bTopoActif && lParam) reinterpret_cast<CSelection*>(lParam)->m_dwActionsA = 0;
    return resultat;
}

LRESULT CAsiMagasin::OnSelectionCollerAsi(WPARAM wParam, LPARAM lParam) {
    return m_bTopoActif ? 0 : OnSelectionColler(wParam, lParam);
}

// ---- the AS-i store view ----

IMPLEMENT_DYNCREATE(CAsiMagView, CMagasinView)

BEGIN_MESSAGE_MAP(CAsiMagView, CMagasinView)
    ON_UPDATE_COMMAND_UI(IDM_MAGASIN_NOUVEAU_NOM, OnUpdateNouveauNom)
END_MESSAGE_MAP()

CAsiMagView::CAsiMagView() = default;

CAsiMagView::~CAsiMagView() = default;

CRuntimeClass* CAsiMagView::classeMagasin() const { return RUNTIME_CLASS(CAsiMagasin); }

CAsiMagasin* CAsiMagView::GetAsiMagasin() const { return dynamic_cast<CAsiMagasin*>(m_pListeMagasin); }

void CAsiMagView::SetRacineDocument(int nMode) {
    if (m_pListeMagasin) {
        CMagasinView::SetRacineDocument(nMode);
        auto* principal = dynamic_cast<CAsiMainFrame*>(AfxGetMainWnd());
        if (principal && principal->m_bAvertissement) {
            MessageBoxChoix(TexteTraduit(IDS_MAGASIN_AVERTISSEMENT), nullptr, kIconeExclamation, 0, 0, 0);
            if (auto* topologie = dynamic_cast<CAsiDocFolio*>(GetActiveDocument())) topologie->EffacerTopologie();
        }
        return;
    }
    // The information pane hands the new project's default objects to the store: the lists
    // the options' defaults page prepared for it (flat cables, consoles, diagnostic tools).
    // The store owns them from then on, so the page lets them go: another project, or this
    // display set again, must not take the same objects a second time.
    if (CAsiOptDefPage* page = views::PageDefautsPrincipale()) {
        m_aCables.Copy(*page->GetCables());
        m_aConsoles.Copy(*page->GetConsoles());
        m_aOutils.Copy(*page->GetOutilsDiag());
        page->ViderListes();
    }
    // What a new project starts with is no change of it: the project stays as unmodified
    // as it was.
    CDocument* document = GetDocument();
    const BOOL modifie = document && document->IsModified();
    for (CObArray* liste : {&m_aCables, &m_aConsoles, &m_aOutils}) {
        if (liste->GetSize() == 0) continue;
        if (CFrameWnd* cadre = CAsiSplit::GetCadreActif())
            cadre->SendMessage(framework::msgDataMiseAJour, 2, reinterpret_cast<LPARAM>(liste));
    }
    if (document) document->SetModifiedFlag(modifie);
    if (m_pListeInfo) m_pListeInfo->Vider();
}

void CAsiMagView::SetTitreMode(int nMode) {
    m_strTitreMagasin = TexteTraduit(nMode ? IDS_MAGASIN_TITRE_TOPO : IDS_MAGASIN_TITRE);
    InvalidateRect(&m_rcTitreMagasin);
}

void CAsiMagView::SetTopoActive(BOOL bTopo) {
    SetTitreMode(bTopo ? 1 : 0);
    if (CAsiMagasin* magasin = GetAsiMagasin()) magasin->SetTopoActive(bTopo);
}

void CAsiMagView::OnUpdateNouveauNom(CCmdUI* pCmdUI) {
    CAsiMagasin* magasin = GetAsiMagasin();
    BOOL actif = magasin && !magasin->GetTopoActive() && (magasin->GetFlagsEdition(magasin->GetObjetCourant()) & 2);
    pCmdUI->Enable(actif);
}

BOOL CAsiMagView::appliquerCode(WPARAM nCode, LPARAM lParam) {
    switch (nCode) {
    case 40: return CMagasinView::appliquerCode(1, lParam);
    case 41: return CMagasinView::appliquerCode(3, lParam);
    case 25: return CMagasinView::appliquerCode(7, lParam);
    case 31: {
        auto* objet = dynamic_cast<CBasicData*>(reinterpret_cast<CObject*>(lParam));
        if (objet && objet->m_pParent && m_pListeMagasin) m_pListeMagasin->Rafraichir(objet->m_pParent);
        return TRUE;
    }
    default: return nCode >= 1 && nCode <= 15 && CMagasinView::appliquerCode(nCode, lParam);
    }
}

void views::SetMagasinTopoActif(BOOL bTopo) {
    CAsiSplit* cadre = CAsiSplit::GetCadreActif();
    if (auto* vue = cadre ? dynamic_cast<CAsiMagView*>(cadre->GetPaneView(1)) : nullptr) vue->SetTopoActive(bTopo);
}

void views::AnnoncerElementsManquants() {
    CAsiSplit* cadre = CAsiSplit::GetCadreActif();
    auto* vue = cadre ? dynamic_cast<CAsiMagView*>(cadre->GetPaneView(1)) : nullptr;
    if (!vue) return;
    vue->SetTitreMode(1);
    CAsiMagasin* magasin = vue->GetAsiMagasin();
    if (!magasin) return;
    // A cable or a console is known by the model the catalogue information names for it: a
    // product's family is the catalogue folder it was filed under, whose name any catalogue
    // may choose. A model the information does not name is not asked for.
    const struct {
        LPCTSTR modele;
        UINT message;
    } attendus[] = {{"CABLE", IDS_MODELE_CABLE_ABSENT}, {"CONSOLE", IDS_MODELE_CONSOLE_ABSENT}};
    for (const auto& attendu : attendus) {
        const WORD modele = CInfoCat::GetIdModele(attendu.modele);
        if (modele && !magasin->ContientModele(modele))
            AfxMessageBox(TexteTraduit(attendu.message), MB_OK | MB_ICONINFORMATION);
    }
}
