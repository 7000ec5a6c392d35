// The pane classes found by name, the classes a split frame publishes, and the stand-ins.
#include "framework/pane_classes.h"

#include "framework/drag_list.h"
#include "framework/frame_messages.h"

CRuntimeClass* ClassePanneau(LPCSTR lpszNom, CRuntimeClass* pRemplacant) {
    CRuntimeClass* classe = lpszNom ? CRuntimeClass::FromName(lpszNom) : nullptr;
    return classe && classe->IsDerivedFrom(RUNTIME_CLASS(CView)) ? classe : pRemplacant;
}

ClassesPanneaux& ClassesPanneauxPubliees() {
    static ClassesPanneaux classes;
    return classes;
}

// ---- the store view's stand-in ----

IMPLEMENT_DYNCREATE(CVueMagasinSimple, CView)

BEGIN_MESSAGE_MAP(CVueMagasinSimple, CView)
    ON_WM_SIZE()
    ON_REGISTERED_MESSAGE(framework::msgDataMiseAJour, OnDataMiseAJour)
END_MESSAGE_MAP()

namespace {
constexpr UINT kIdListeMagasin = 1;
constexpr UINT kIdListeInfo = 2;

template <typename Liste> Liste* creerListe(CRuntimeClass* publiee, CRuntimeClass* defaut) {
    CRuntimeClass* classe = publiee && publiee->IsDerivedFrom(defaut) ? publiee : defaut;
    return static_cast<Liste*>(classe->CreateObject());
}
} // namespace

CVueMagasinSimple::CVueMagasinSimple()
    : m_nMode(-1), m_bListeMagasin(TRUE), m_bListeInfo(TRUE), m_pListeMagasin(nullptr), m_pListeInfo(nullptr) {}

CVueMagasinSimple::~CVueMagasinSimple() {
    delete m_pListeMagasin;
    delete m_pListeInfo;
}

void CVueMagasinSimple::OnInitialUpdate() {
    CView::OnInitialUpdate();
    creerListes();
}

void CVueMagasinSimple::SetAffichage(BOOL bListeMagasin, BOOL bListeInfo) {
    m_bListeMagasin = bListeMagasin;
    m_bListeInfo = bListeInfo;
    creerListes();
}

void CVueMagasinSimple::creerListes() {
    if (!GetSafeHwnd()) return;
    const ClassesPanneaux& classes = ClassesPanneauxPubliees();
    CRect vide(0, 0, 0, 0);
    if (m_bListeMagasin && !m_pListeMagasin) {
        m_pListeMagasin = creerListe<CDragList>(classes.pListeMagasin, RUNTIME_CLASS(CDragList));
        if (m_pListeMagasin && !m_pListeMagasin->Create(kIdListeMagasin, this, vide, nullptr, LHS_BUTTONS, FALSE)) {
            delete m_pListeMagasin;
            m_pListeMagasin = nullptr;
        }
    }
    if (m_bListeInfo && !m_pListeInfo) {
        m_pListeInfo = creerListe<CListeInfo>(classes.pListeInfo, RUNTIME_CLASS(CListeInfo));
        if (m_pListeInfo && !m_pListeInfo->Create(kIdListeInfo, this, vide, LHS_BUTTONS, FALSE)) {
            delete m_pListeInfo;
            m_pListeInfo = nullptr;
        }
    }
    placerListes();
}

void CVueMagasinSimple::placerListes() {
    CRect client;
    GetClientRect(&client);
    CDragList* listes[2] = {m_bListeMagasin ? m_pListeMagasin : nullptr, m_bListeInfo ? m_pListeInfo : nullptr};
    int n = (listes[0] ? 1 : 0) + (listes[1] ? 1 : 0);
    int haut = client.top;
    for (CDragList* liste : listes) {
        if (!liste || !liste->GetSafeHwnd()) continue;
        int hauteur = n == 2 && liste == listes[0] ? client.Height() / 2 : client.bottom - haut;
        liste->MoveWindow(client.left, haut, client.Width(), hauteur, TRUE);
        haut += hauteur;
    }
}

void CVueMagasinSimple::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    placerListes();
}

LRESULT CVueMagasinSimple::OnDataMiseAJour(WPARAM, LPARAM) { return kMessageTraite; }

IMPLEMENT_DYNCREATE(CPageReferencesSimple, CView)
IMPLEMENT_DYNCREATE(CVueMontageSimple, CView)
