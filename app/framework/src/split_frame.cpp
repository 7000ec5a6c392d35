// The split frame's creation and layout, its panes, modes and timers.
#include "framework/split_frame.h"

#include "framework/dezorodo_app.h"
#include "framework/drag_list.h"
#include "framework/framework_document.h"
#include "framework/message_box.h"
#include "framework/monitor_app.h"
#include "framework/nls_string.h"
#include "framework/pane_classes.h"
#include "framework/upward_services.h"
#include "framework/working_view.h"

#include "bpres_panes_ids.h"
#include "bpres_views_ids.h"

#include <algorithm>

namespace framework {
UINT msgResetApminDisplay = ::RegisterWindowMessage("#ResetApminDisplay");
} // namespace framework

IMPLEMENT_DYNCREATE(CSplitFrame, CDragFrame)

BEGIN_MESSAGE_MAP(CSplitFrame, CDragFrame)
    ON_WM_TIMER()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_REGISTERED_MESSAGE(framework::msgSelectionChange, OnSelectionChange)
    ON_REGISTERED_MESSAGE(framework::msgSelectionMenuContextuel, OnSelectionMenuContextuel)
    ON_REGISTERED_MESSAGE(framework::msgDataMiseAJour, OnDataMiseAJour)
    ON_REGISTERED_MESSAGE(framework::msgResetApminDisplay, OnResetApminDisplay)
END_MESSAGE_MAP()

namespace {
// Profile settings of [Settings].
constexpr UINT kReglageMagasinADroite = 4096;  // DockOnRight
constexpr UINT kReglageDeuxNiveaux = 4097;     // SplitDock
constexpr UINT kReglageHauteurMagasin = 4112;  // MagHeight
constexpr UINT kReglageLargeurMagasin = 4113;  // MagWidth

LONG reglage(UINT id, LONG defaut) {
    LONG valeur = defaut;
    if (!framework::Configuration().ReadSetting(id, &valeur)) valeur = defaut;
    return valeur;
}

// -n is (n modulo 100) per cent of the screen's size.
int taille(LONG valeur, int ecran) {
    if (valeur >= 0) return int(std::min<LONG>(valeur, 0x7FFFFFFF));
    long long pourcent = (-(long long)valeur) % 100;
    return int(pourcent * ecran / 100);
}
} // namespace

DispositionCadre CalculerDisposition(int w, int h, BOOL bMagasinADroite, LONG nLargeurMagasin, LONG nHauteurMagasin) {
    DispositionCadre d{};
    d.nColonneMagasin = bMagasinADroite ? 1 : 0;
    // A size of none (a window not yet sized) lays out empty panes, never negative ones;
    // the upper row is cut to the screen like the column.
    w = std::max(w, 0);
    h = std::max(h, 0);
    d.nHauteurHaut = std::min(taille(nHauteurMagasin, h), h);
    d.nHauteurBas = h - d.nHauteurHaut;
    d.nLargeurMagasin = std::min(taille(nLargeurMagasin, w), w);
    d.nLargeurTravail = w - d.nLargeurMagasin;
    return d;
}

CString& ContexteNavigateur() {
    static CString contexte;
    return contexte;
}

CSplitFrame::CSplitFrame()
    : m_nMode(-1), m_bMagasinADroite(reglage(kReglageMagasinADroite, 0) != 0),
      m_bDeuxNiveaux(reglage(kReglageDeuxNiveaux, 1) != 0), m_bDisposition(FALSE),
      m_nLargeurMagasin(reglage(kReglageLargeurMagasin, -25)), m_nHauteurMagasin(reglage(kReglageHauteurMagasin, -60)),
      m_nTimerSauvegarde(0), m_nTimerDevis(0) {
    m_awCurseurs.SetSize(6);
    m_awCurseurs[2] = IDC_GLISSE_REFUS;
    m_awCurseurs[3] = IDC_GLISSE_INTERDIT;
    m_awCurseurs[4] = IDC_GLISSE_DEPLACEMENT;
    m_awCurseurs[5] = IDC_GLISSE_AJOUT;
}

CSplitFrame::~CSplitFrame() = default;

BOOL CSplitFrame::PreCreateWindow(CREATESTRUCT& cs) {
    BOOL resultat = CDragFrame::PreCreateWindow(cs);
    cs.style = 0x50C48000;
    return resultat;
}

void CSplitFrame::ActivateFrame(int) { CDragFrame::ActivateFrame(SW_SHOWMAXIMIZED); }

BOOL CSplitFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) {
    // The frame's own client area, not the screen's: a main frame smaller than the screen
    // would otherwise push a store column on the right past the frame's edge. The screen
    // stands in only while the frame has no size yet; its first sizing lays out again.
    CRect client;
    GetClientRect(&client);
    int w = client.Width(), h = client.Height();
    if (w <= 0 || h <= 0) {
        CClientDC dc(this);
        w = dc.GetDeviceCaps(HORZRES);
        h = dc.GetDeviceCaps(VERTRES);
    }
    if (w <= 0) w = lpcs ? lpcs->cx : 0;
    if (h <= 0) h = lpcs ? lpcs->cy : 0;
    DispositionCadre d = CalculerDisposition(w, h, m_bMagasinADroite, m_nLargeurMagasin, m_nHauteurMagasin);
    int s = d.nColonneMagasin, t = 1 - s;

    ClassesPanneaux& classes = ClassesPanneauxPubliees();
    classes.pListeMagasin = GetStorePaneClass();
    classes.pListeInfo = GetInfoPaneClass();
    classes.pPagePrincipale = GetMainPageClass();
    classes.pPageReferences = GetReferencesPageClass();

    if (!m_splitter1.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) return FALSE;
    CRuntimeClass* vueMagasin = GetStoreViewClass();
    if (m_bDeuxNiveaux) {
        if (!m_splitter2.CreateStatic(&m_splitter1, 2, 1, WS_CHILD | WS_VISIBLE, m_splitter1.IdFromRowCol(0, s)))
            return FALSE;
        if (!m_splitter2.CreateView(0, 0, vueMagasin, CSize(200, d.nHauteurHaut), pContext) ||
            !m_splitter2.CreateView(1, 0, vueMagasin, CSize(150, d.nHauteurBas), pContext))
            return FALSE;
        m_splitter2.SetRowInfo(0, d.nHauteurHaut, 50);
        m_splitter2.SetRowInfo(1, d.nHauteurBas, 50);
        if (auto* haut = dynamic_cast<CVueMagasinOps*>(GetPaneView(1))) haut->SetAffichage(TRUE, FALSE);
        if (auto* bas = dynamic_cast<CVueMagasinOps*>(GetPaneView(0))) bas->SetAffichage(FALSE, TRUE);
    } else if (!m_splitter1.CreateView(0, s, vueMagasin, CSize(d.nLargeurMagasin, 200), pContext)) {
        return FALSE;
    }
    if (!m_splitter1.CreateView(0, t, GetWorkingViewClass(), CSize(d.nLargeurTravail, 200), pContext)) return FALSE;
    m_splitter1.SetColumnInfo(t, d.nLargeurTravail, 200);
    m_splitter1.SetColumnInfo(s, d.nLargeurMagasin, 150);
    m_bDisposition = TRUE;
    return TRUE;
}

void CSplitFrame::OnSize(UINT nType, int cx, int cy) {
    const bool relayout = m_bDisposition && nType != SIZE_MINIMIZED && cx > 0 && cy > 0 && m_splitter1.GetSafeHwnd();
    if (relayout) suivreTaille(cx, cy);
    CDragFrame::OnSize(nType, cx, cy);
    if (!relayout) return;
    m_splitter1.RecalcLayout();
    if (m_splitter2.GetSafeHwnd()) m_splitter2.RecalcLayout();
    noterTaillesMagasin();
}

// The store keeps the size its setting gives for the frame's client area until the user
// moves a splitter bar; from then on it keeps the size the user gave it, and the working
// column takes what the frame gains or loses, whichever side the store is docked on.
void CSplitFrame::suivreTaille(int cx, int cy) {
    const DispositionCadre d = CalculerDisposition(cx, cy, m_bMagasinADroite, m_nLargeurMagasin, m_nHauteurMagasin);
    const int s = d.nColonneMagasin;
    int largeur = 0, minimum = 0;
    m_splitter1.GetColumnInfo(s, largeur, minimum);
    if (m_nLargeurPosee > 0 && largeur != m_nLargeurPosee) m_bLargeurDonnee = TRUE;
    if (!m_bLargeurDonnee) largeur = d.nLargeurMagasin;
    largeur = std::clamp(largeur, 0, cx);
    if (s == 1) {
        // The working column takes the rest, less what the splitter's bars and borders took
        // at the last layout (none known before the first).
        int travail = 0, minTravail = 0;
        m_splitter1.GetColumnInfo(0, travail, minTravail);
        m_splitter1.SetColumnInfo(0, std::max(cx - largeur - std::max(m_nSurplus, 0), 0), minTravail);
    }
    m_splitter1.SetColumnInfo(s, largeur, minimum);
    if (!m_splitter2.GetSafeHwnd()) return;
    int hauteur = 0, minHauteur = 0;
    m_splitter2.GetRowInfo(0, hauteur, minHauteur);
    if (m_nHauteurPosee > 0 && hauteur != m_nHauteurPosee) m_bHauteurDonnee = TRUE;
    if (!m_bHauteurDonnee) hauteur = d.nHauteurHaut;
    m_splitter2.SetRowInfo(0, std::clamp(hauteur, 0, cy), minHauteur);
}

void CSplitFrame::noterTaillesMagasin() {
    int minimum = 0, travail = 0;
    m_splitter1.GetColumnInfo(m_bMagasinADroite ? 1 : 0, m_nLargeurPosee, minimum);
    m_splitter1.GetColumnInfo(m_bMagasinADroite ? 0 : 1, travail, minimum);
    CRect client;
    GetClientRect(&client);
    m_nSurplus = client.Width() - travail - m_nLargeurPosee;
    if (m_splitter2.GetSafeHwnd()) m_splitter2.GetRowInfo(0, m_nHauteurPosee, minimum);
}

// ---- panes ----

CView* CSplitFrame::GetPaneView(int n) {
    if (!m_bDisposition && !m_splitter1.GetSafeHwnd()) return nullptr;
    int s = m_bMagasinADroite ? 1 : 0;
    if (m_bDeuxNiveaux) {
        if (!m_splitter2.GetSafeHwnd()) return nullptr;
        return dynamic_cast<CView*>(m_splitter2.GetPane(n == 1 ? 0 : 1, 0));
    }
    if (n != 1 || !m_splitter1.GetSafeHwnd()) return nullptr;
    return dynamic_cast<CView*>(m_splitter1.GetPane(0, s));
}

CWorkingView* CSplitFrame::GetWorkingView() {
    if (!m_splitter1.GetSafeHwnd()) return nullptr;
    return dynamic_cast<CWorkingView*>(m_splitter1.GetPane(0, m_bMagasinADroite ? 0 : 1));
}

CView* CSplitFrame::GetWorkingSubView(BOOL bPremiere) {
    CWorkingView* travail = GetWorkingView();
    return travail ? travail->GetView(bPremiere ? 0 : 3) : nullptr;
}

CDezorodoDoc* CSplitFrame::GetFrameDocument() {
    CView* vue = GetPaneView(1);
    return vue ? dynamic_cast<CDezorodoDoc*>(vue->GetDocument()) : nullptr;
}

CDocument* CSplitFrame::GetActiveDocument() {
    if (CDocument* document = CDragFrame::GetActiveDocument()) return document;
    CView* magasin = GetPaneView(1);
    return magasin ? magasin->GetDocument() : nullptr;
}

CView* CSplitFrame::vueInfo() { return GetPaneView(m_bDeuxNiveaux ? 0 : 1); }

void CSplitFrame::MajListeInfo(const CObArray* pObjets) {
    auto* vue = dynamic_cast<CVueMagasinOps*>(vueInfo());
    CListeInfo* liste = vue ? vue->GetListeInfo() : nullptr;
    if (!liste) return;
    if (pObjets) {
        liste->ShowObjects(*pObjets, FALSE);
    } else {
        CObArray objets;
        m_selection.GetObjets(objets);
        liste->ShowObjects(objets, FALSE);
    }
}

BOOL CSplitFrame::ActivateWorkingView() {
    CWorkingView* travail = GetWorkingView();
    CView* page = travail ? travail->GetPageCourante() : nullptr;
    if (!page) return FALSE;
    page->SetFocus();
    SetActiveView(page);
    return TRUE;
}

void CSplitFrame::OnBeginDrag() { ActivateWorkingView(); }

// ---- modes ----

void CSplitFrame::SetMode(int nMode) {
    m_nMode = nMode;
    if (CWorkingView* travail = GetWorkingView()) travail->SetMode(nMode);
    for (int n : {1, 0})
        if (auto* vue = dynamic_cast<CVueMagasinOps*>(GetPaneView(n))) vue->SetMode(nMode);
}

void CSplitFrame::ReapplyMode() { SetMode(m_nMode); }

LRESULT CSplitFrame::OnResetApminDisplay(WPARAM, LPARAM) {
    ReapplyMode();
    return 0;
}

LONG CSplitFrame::SetValeurCombo(LONG) { return 0; }

// ---- pane classes ----

CRuntimeClass* CSplitFrame::GetStoreViewClass() {
    return ClassePanneau("CMagasinView", RUNTIME_CLASS(CVueMagasinSimple));
}
CRuntimeClass* CSplitFrame::GetWorkingViewClass() { return RUNTIME_CLASS(CWorkingView); }
CRuntimeClass* CSplitFrame::GetStorePaneClass() { return nullptr; }
CRuntimeClass* CSplitFrame::GetInfoPaneClass() { return nullptr; }
CRuntimeClass* CSplitFrame::GetMainPageClass() { return nullptr; }
CRuntimeClass* CSplitFrame::GetReferencesPageClass() { return nullptr; }

// ---- timers ----

void CSplitFrame::SetAutoSaveTimer(BOOL bActif, int nMinutes) {
    if (m_nTimerSauvegarde) KillTimer(m_nTimerSauvegarde);
    m_nTimerSauvegarde = 0;
    if (bActif) m_nTimerSauvegarde = SetTimer(kTimerSauvegarde, UINT(std::max(nMinutes, 0)) * 60000u, nullptr);
}

void CSplitFrame::OnTimer(UINT nIDEvent) {
    if (m_nTimerSauvegarde && nIDEvent == m_nTimerSauvegarde) {
        BaoEvenement(kEvenementSauvegardeAuto);
    } else if (nIDEvent == kTimerDevis) {
        sondeDevis();
    }
}

void CSplitFrame::sondeDevis() {
    ApplicationServices& application = framework::Application();
    CString dossier, nom;
    application.GetDossierQuotationSecond(dossier);
    application.GetFichierListeQuotationSecond(nom);
    CString chemin = dossier + "\\" + nom;
    KillTimer(kTimerDevis);
    m_nTimerDevis = 0;
    if (!dossier.IsEmpty() && !nom.IsEmpty() && ::GetFileAttributes(chemin) != INVALID_FILE_ATTRIBUTES) {
        AfxMessageBox(TexteTraduit(IDS_LISTE_DEVIS_PRESENTE), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (AfxGetApp() && AfxGetMainWnd()) AfxGetMainWnd()->PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
}

void CSplitFrame::OnDestroy() {
    if (m_selection.GetOwner()) m_selection.SetOwner(nullptr, 0);
    CDragFrame::OnDestroy();
}
