// The network tree page: the form, its one tree control sized to the client area, the
// controller made at the first update, and the commands on the selected element.
#include "views/asi_arbre_view.h"

#include "network/asi_document.h"
#include "network/network_tree.h"

#include "bpres_project_ids.h"

IMPLEMENT_DYNCREATE(CAsiArbreView, CFormView)

BEGIN_MESSAGE_MAP(CAsiArbreView, CFormView)
    ON_WM_SIZE()
    ON_COMMAND(ID_EDIT_CLEAR, OnEffacer)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CLEAR, OnUpdateElementChoisi)
    ON_COMMAND(CTreeCtrlEx::kCmdRetirerAuMagasin, OnRetirerAuMagasin)
    ON_UPDATE_COMMAND_UI(CTreeCtrlEx::kCmdRetirerAuMagasin, OnUpdateElementChoisi)
    ON_NOTIFY(NM_CUSTOMDRAW, CAsiArbreView::kIdArbre, OnCustomDraw)
END_MESSAGE_MAP()

CAsiArbreView::CAsiArbreView() : CFormView(kIdModele), m_pArbreReseau(nullptr) { m_arbre.m_pVue = this; }

CAsiArbreView::~CAsiArbreView() {
    m_arbre.m_pArbreReseau = nullptr;
    delete m_pArbreReseau;
    if (m_arbre.GetSafeHwnd()) m_arbre.DestroyWindow();
}

CAsiDocMat* CAsiArbreView::ArbreDeLaVue::GetDocMat() {
    auto* document = m_pVue ? dynamic_cast<CAsiDoc*>(m_pVue->GetDocument()) : nullptr;
    return document ? document->GetDocMat() : nullptr;
}

void CAsiArbreView::DoDataExchange(CDataExchange* pDX) {
    CFormView::DoDataExchange(pDX);
    DDX_Control(pDX, kIdArbre, m_arbre);
}

void CAsiArbreView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    if (CFrameWnd* cadre = GetParentFrame()) cadre->RecalcLayout();
    if (!m_pArbreReseau && m_arbre.GetSafeHwnd()) {
        m_pArbreReseau = new CArbreReseau(&m_arbre);
        m_pArbreReseau->Init(m_arbre.GetDocMat());
        m_arbre.m_pArbreReseau = m_pArbreReseau;
    }
    CRect client;
    GetClientRect(&client);
    if (m_arbre.GetSafeHwnd()) m_arbre.MoveWindow(0, 0, client.Width(), client.Height(), FALSE);
}

void CAsiArbreView::OnSize(UINT nType, int cx, int cy) {
    SetScrollSizes(MM_TEXT, CSize(cx, cy));
    CFormView::OnSize(nType, cx, cy);
    if (m_arbre.GetSafeHwnd()) m_arbre.MoveWindow(0, 0, cx, cy, FALSE);
}

// The view's removals act on its own document and take a connected element's connector
// with it when the element was its only one.
void CAsiArbreView::OnEffacer() { m_arbre.SupprimerAvecQuestion(TRUE); }
void CAsiArbreView::OnRetirerAuMagasin() { m_arbre.SupprimerSelection(TRUE, TRUE); }

void CAsiArbreView::OnUpdateElementChoisi(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_pArbreReseau && m_pArbreReseau->GetDataSelection());
}

void CAsiArbreView::OnCustomDraw(NMHDR* pNotify, LRESULT* pResult) {
    if (m_pArbreReseau)
        m_pArbreReseau->OnCustomDraw(pNotify, pResult);
    else
        *pResult = CDRF_DODEFAULT;
}
