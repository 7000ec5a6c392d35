// The store view: its lists, layout, captions and the data changes applied to its lists.
#include "views/store_view.h"

#include "views/store_list.h"

#include "framework/drag_list.h"
#include "framework/frame_messages.h"
#include "framework/framework_document.h"
#include "framework/network_objects.h"
#include "framework/nls_string.h"
#include "framework/upward_services.h"
#include "framework/utilities.h"
#include "network/configuration.h"

#include "bpres_store_ids.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CMagasinView, CView)

BEGIN_MESSAGE_MAP(CMagasinView, CView)
    ON_WM_SIZE()
    ON_WM_LBUTTONDBLCLK()
    ON_REGISTERED_MESSAGE(framework::msgSelectionChange, OnSelectionChange)
    ON_REGISTERED_MESSAGE(framework::msgDataMiseAJour, OnDataMiseAJour)
END_MESSAGE_MAP()

namespace {
constexpr int kHauteurTitre = 18;
constexpr int kEcartListe = 5;
constexpr int kEcartTitreInfo = 12;
constexpr DWORD kActifMagasin = 1;
constexpr DWORD kActifInfo = 2;

CBasicData* donnee(LPARAM lParam) { return dynamic_cast<CBasicData*>(reinterpret_cast<CObject*>(lParam)); }
const CObArray* tableauMagasin(LPARAM lParam) { return reinterpret_cast<const CObArray*>(lParam); }

template <typename Liste> Liste* creerListe(CRuntimeClass* publiee, CRuntimeClass* defaut) {
    CRuntimeClass* classe = publiee && publiee->IsDerivedFrom(defaut) ? publiee : defaut;
    return static_cast<Liste*>(classe->CreateObject());
}
}  // namespace

DispositionMagasin CalculerDispositionMagasin(const CRect& client, int nMarge, BOOL bMagasin, BOOL bInfo, int nLigne) {
    DispositionMagasin d;
    CRect zone = client;
    zone.DeflateRect(nMarge, nMarge);
    // A pane smaller than its margins lays out in an empty band, never a negative one.
    zone.right = std::max(zone.right, zone.left);
    zone.bottom = std::max(zone.bottom, zone.top);
    auto bande = [&](int haut, int hauteur) {
        haut = std::min(haut, int(zone.bottom));
        return CRect(zone.left, haut, zone.right, std::min(haut + hauteur, int(zone.bottom)));
    };
    if (!bMagasin) {
        if (bInfo) {
            d.titreInfo = bande(zone.top, kHauteurTitre);
            d.info = bande(d.titreInfo.bottom + kEcartListe, zone.bottom);
        }
        return d;
    }
    d.titreMagasin = bande(zone.top, kHauteurTitre);
    int haut = std::min(d.titreMagasin.bottom + kEcartListe, int(zone.bottom));
    if (!bInfo) {
        d.magasin = bande(haut, zone.bottom);
        return d;
    }
    // Three quarters of the rest for the store list, in whole lines.
    int reste = zone.bottom - haut;
    int ligne = std::max(nLigne, 1);
    int hauteur = reste * 3 / (ligne * 4) * ligne + 2;
    d.magasin = bande(haut, hauteur);
    d.titreInfo = bande(d.magasin.bottom + kEcartTitreInfo, kHauteurTitre);
    d.info = bande(d.titreInfo.bottom + kEcartListe, zone.bottom);
    return d;
}

CMagasinView::CMagasinView()
    : m_bAfficheMagasin(TRUE), m_bAfficheInfo(TRUE), m_bPolicesPretes(FALSE), m_nMarge(8), m_pListeMagasin(nullptr),
      m_pListeInfo(nullptr), m_rcMagasin(0, 0, 0, 0), m_rcInfo(0, 0, 0, 0), m_rcTitreMagasin(0, 0, 0, 0),
      m_rcTitreInfo(0, 0, 0, 0), m_strTitreMagasin(TexteTraduit(IDS_MAGASIN_TITRE)),
      m_strTitreInfo(TexteTraduit(IDS_MAGASIN_TITRE_INFO)), m_dwActif(0) {}

CMagasinView::~CMagasinView() {
    delete m_pListeMagasin;
    delete m_pListeInfo;
}

CRuntimeClass* CMagasinView::classeMagasin() const { return RUNTIME_CLASS(CListeMagasin); }

CDragList* CMagasinView::GetListeMagasin() { return m_pListeMagasin; }

CBasicData* CMagasinView::GetDonneeCourante() { return m_pListeMagasin ? m_pListeMagasin->GetObjetCourant() : nullptr; }

// The store list's selection test: -2 (any action) when a line is current.
BOOL CMagasinView::TesterSelection(LONG) {
    return m_pListeMagasin && m_pListeMagasin->GetSafeHwnd() && m_pListeMagasin->GetCurrentItem() != -1;
}

void CMagasinView::preparerPolices() {
    if (m_bPolicesPretes) return;
    LOGFONT lf{};
    if (!CConfiguration::GetLogFont("Magasin", &lf, TRUE)) {
        ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
    }
    lf.lfWeight = FW_BOLD;
    m_policeGras.CreateFontIndirect(&lf);
    lf.lfWeight = FW_NORMAL;
    m_policeNormale.CreateFontIndirect(&lf);
    m_bPolicesPretes = TRUE;
}

void CMagasinView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    preparerPolices();
    creerListes();
    if (m_pListeMagasin)
        if (auto* document = dynamic_cast<CDezorodoDoc*>(GetDocument())) m_pListeMagasin->SetRacine(document->GetRacineMagasin(0));
    if (m_pListeMagasin && m_pListeMagasin->GetSafeHwnd()) m_pListeMagasin->SetFocus();
}

void CMagasinView::creerListes() {
    if (!GetSafeHwnd()) return;
    const ClassesPanneaux& classes = ClassesPanneauxPubliees();
    CRect vide(0, 0, 0, 0);
    if (m_bAfficheMagasin && !m_pListeMagasin) {
        m_pListeMagasin = creerListe<CListeMagasin>(classes.pListeMagasin, classeMagasin());
        CFont* police = framework::Configuration().GetDefaultFont();
        if (!m_pListeMagasin->Create(kIdListeMagasin, this, vide, police, LHS_BUTTONS, FALSE)) {
            delete m_pListeMagasin;
            m_pListeMagasin = nullptr;
        } else {
            m_pListeMagasin->m_pDocument = dynamic_cast<CDezorodoDoc*>(GetDocument());
        }
    }
    if (m_bAfficheInfo && !m_pListeInfo) {
        m_pListeInfo = creerListe<CListeInfo>(classes.pListeInfo, RUNTIME_CLASS(CListeInfo));
        if (!m_pListeInfo->Create(kIdListeInfo, this, vide, LHS_BUTTONS, FALSE)) {
            delete m_pListeInfo;
            m_pListeInfo = nullptr;
        }
    }
    placerListes();
}

void CMagasinView::SetDimensions(BOOL bMagasin, BOOL bInfo) {
    m_bAfficheMagasin = bMagasin;
    m_bAfficheInfo = bInfo;
    // A list the pane no longer shows goes (the frame decides before the first update).
    if (!bMagasin && m_pListeMagasin) {
        m_pListeMagasin->DestroyWindow();
        delete m_pListeMagasin;
        m_pListeMagasin = nullptr;
    }
    if (!bInfo && m_pListeInfo) {
        m_pListeInfo->DestroyWindow();
        delete m_pListeInfo;
        m_pListeInfo = nullptr;
    }
    placerListes();
}

void CMagasinView::placerListes() {
    if (!GetSafeHwnd()) return;
    CRect client;
    GetClientRect(&client);
    int ligne = m_pListeMagasin && m_pListeMagasin->GetSafeHwnd() ? m_pListeMagasin->GetLineHeight() : 1;
    DispositionMagasin d = CalculerDispositionMagasin(client, m_nMarge, m_bAfficheMagasin, m_bAfficheInfo, ligne);
    m_rcTitreMagasin = d.titreMagasin;
    m_rcMagasin = d.magasin;
    m_rcTitreInfo = d.titreInfo;
    m_rcInfo = d.info;
    if (m_pListeMagasin && m_pListeMagasin->GetSafeHwnd())
        m_pListeMagasin->MoveWindow(m_rcMagasin.left, m_rcMagasin.top, m_rcMagasin.Width(), m_rcMagasin.Height(), TRUE);
    if (m_pListeInfo && m_pListeInfo->GetSafeHwnd())
        m_pListeInfo->MoveWindow(m_rcInfo.left, m_rcInfo.top, m_rcInfo.Width(), m_rcInfo.Height(), TRUE);
    Invalidate();
}

void CMagasinView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    placerListes();
}

void CMagasinView::OnLButtonDblClk(UINT, CPoint) {}

// ---- painting ----

void CMagasinView::dessinerTitre(CDC* pDC, const CRect& rcTitre, const CString& texte, BOOL bActif) {
    if (rcTitre.IsRectEmpty()) return;
    CRect bande = rcTitre;
    if (bActif) pDC->FillSolidRect(&bande, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    CFont* ancienne = pDC->SelectObject(bActif ? &m_policeGras : &m_policeNormale);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(0, 0, 0));
    CRect texteRect = bande;
    texteRect.DeflateRect(2, 2);
    pDC->DrawText(texte, &texteRect, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    pDC->SelectObject(ancienne);
    pDC->DrawEdge(&bande, bActif ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
}

void CMagasinView::OnDraw(CDC* pDC) {
    preparerPolices();
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    for (CRect cadre : {m_rcMagasin, m_rcInfo})
        if (!cadre.IsRectEmpty()) DrawSunkenFrame(pDC, cadre);
    dessinerTitre(pDC, m_rcTitreMagasin, m_strTitreMagasin, (m_dwActif & kActifMagasin) != 0);
    dessinerTitre(pDC, m_rcTitreInfo, m_strTitreInfo, (m_dwActif & kActifInfo) != 0);
}

// ---- modes and messages ----

void CMagasinView::SetRacineDocument(int nMode) {
    if (m_pListeMagasin) {
        auto* document = dynamic_cast<CDezorodoDoc*>(GetDocument());
        m_pListeMagasin->m_pDocument = document;
        m_pListeMagasin->SetRacine(document ? document->GetRacineMagasin(nMode) : nullptr);
    }
    if (m_pListeInfo) m_pListeInfo->Vider();
}

LRESULT CMagasinView::OnSelectionChange(WPARAM wParam, LPARAM lParam) {
    auto* liste = reinterpret_cast<CWnd*>(lParam);
    DWORD bit = 0;
    if (liste && liste == m_pListeMagasin) bit = kActifMagasin;
    if (liste && liste == m_pListeInfo) bit = kActifInfo;
    if (!bit || (wParam != kSelectionDescendantPrend && wParam != kSelectionDescendantQuitte)) return kMessageTraite;
    if (wParam == kSelectionDescendantPrend) {
        m_dwActif |= bit;
        if (bit == kActifMagasin) m_pListeMagasin->MemoriserSelection();
    } else {
        m_dwActif &= ~bit;
    }
    CRect bande = bit == kActifMagasin ? m_rcTitreMagasin : m_rcTitreInfo;
    bande.InflateRect(2, 2);
    InvalidateRect(&bande);
    return kMessageTraite;
}

void CMagasinView::rafraichirInfo(CBasicData* pObjet) {
    if (m_pListeInfo && pObjet && m_pListeInfo->FindObject(pObjet)) {
        CObArray objets;
        objets.Copy(m_pListeInfo->m_aObjets);
        m_pListeInfo->ShowObjects(objets, TRUE);
    }
}

BOOL CMagasinView::appliquerCode(WPARAM nCode, LPARAM lParam) {
    CListeMagasin* magasin = m_pListeMagasin && m_pListeMagasin->GetSafeHwnd() ? m_pListeMagasin : nullptr;
    const CObArray* objets = tableauMagasin(lParam);
    auto chacun = [&](auto action) {
        if (!objets) return;
        for (INT_PTR i = 0; i < objets->GetSize(); ++i)
            if (CBasicData* objet = dynamic_cast<CBasicData*>(objets->GetAt(i))) action(objet);
    };
    auto restaurer = [&] {
        if (magasin) magasin->RestaurerSelection();
    };
    auto lignes = [&](CBasicData* objet) {
        if (magasin) magasin->RafraichirLignes(objet);
        rafraichirInfo(objet);
    };
    auto rafraichir = [&](CBasicData* objet) {
        if (magasin) magasin->Rafraichir(objet);
        rafraichirInfo(objet);
    };
    auto retirer = [&](CBasicData* objet) {
        if (!magasin) return;
        magasin->SelectItem(-1, FALSE);
        magasin->SupprimerLigne(objet);
    };
    // An object added, removed, renamed or replaced changes the project: saved with it,
    // asked about before it closes.
    auto modifie = [&] {
        if (CDocument* document = magasin ? GetDocument() : nullptr) document->SetModifiedFlag(TRUE);
    };
    switch (nCode) {
    case 1:
        if (magasin && donnee(lParam)) magasin->AjouterObjet(donnee(lParam), TRUE);
        modifie();
        return TRUE;
    case 2:
        if (magasin && objets) magasin->AjouterObjets(*objets);
        modifie();
        return TRUE;
    case 3:
        if (donnee(lParam)) retirer(donnee(lParam));
        modifie();
        return TRUE;
    case 4:
        chacun(retirer);
        modifie();
        return TRUE;
    case 5:
        if (magasin) magasin->MemoriserSelection();
        return TRUE;
    case 11:
        modifie();
        [[fallthrough]];
    case 7:
        if (donnee(lParam)) lignes(donnee(lParam));
        restaurer();
        return TRUE;
    case 8:
    case 12:
        chacun(lignes);
        restaurer();
        return TRUE;
    case 9:
        if (donnee(lParam)) rafraichir(donnee(lParam));
        restaurer();
        return TRUE;
    case 10:
        chacun(rafraichir);
        restaurer();
        return TRUE;
    case 14:
    case 15: {
        if (!objets || objets->GetSize() < 2) return TRUE;
        auto* ancien = dynamic_cast<CBasicData*>(objets->GetAt(0));
        auto* nouveau = dynamic_cast<CBasicData*>(objets->GetAt(1));
        if (!ancien || !nouveau) return TRUE;
        if (magasin) magasin->Remplacer(ancien, nouveau, nCode == 15);
        if (m_pListeInfo) m_pListeInfo->ReplaceObject(ancien, nouveau);
        modifie();
        return TRUE;
    }
    default: return FALSE;
    }
}

LRESULT CMagasinView::OnDataMiseAJour(WPARAM wParam, LPARAM lParam) {
    return appliquerCode(wParam, lParam) ? kMessageTraite : 0;
}
