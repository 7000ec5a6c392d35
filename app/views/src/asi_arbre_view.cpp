// The network tree page: the form, its one tree control sized to the client area, the
// controller made at the first update, and the commands on the selected element.
#include "views/asi_arbre_view.h"

#include "views/tree_printing.h"

#include "network/asi_data.h"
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
    ON_COMMAND(CAsiArbreView::kCmdAdresse, OnAdresse)
    ON_UPDATE_COMMAND_UI(CAsiArbreView::kCmdAdresse, OnUpdateAdresse)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateCouperCopier)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateCouperCopier)
    ON_NOTIFY(NM_CUSTOMDRAW, CAsiArbreView::kIdArbre, OnCustomDraw)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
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

// The view's address change works on its own document.
void CAsiArbreView::OnAdresse() { m_arbre.ChangerAdresse(GetDocument()); }

// A slave is re-addressed; under the root, a slave with items below it only when it is no
// connector (the connector carries its element).
void CAsiArbreView::OnUpdateAdresse(CCmdUI* pCmdUI) {
    CAsiDataVueMat* element = m_pArbreReseau ? m_pArbreReseau->GetDataSelection() : nullptr;
    HTREEITEM caret = m_arbre.GetSelectedItem();
    BOOL actif = FALSE;
    if (caret && element && caret != m_pArbreReseau->GetItemRacine() && element->IsEsclave()) {
        HTREEITEM parent = m_arbre.GetParentItem(caret);
        actif = (parent && m_pArbreReseau->GetData(parent)) || !m_arbre.ItemHasChildren(caret) ||
                views::ModeleDe(element) != views::ModeleConnecteur();
    }
    pCmdUI->Enable(actif);
}

void CAsiArbreView::OnUpdateCouperCopier(CCmdUI* pCmdUI) {
    // The network tree has nothing to cut or copy: with its control in hand the commands are
    // greyed (they would reach no one and do nothing); from another pane they are the frame's.
    if (m_arbre.GetSafeHwnd() && ::GetFocus() == m_arbre.GetSafeHwnd())
        pCmdUI->Enable(FALSE);
    else
        pCmdUI->ContinueRouting();
}

void CAsiArbreView::OnUpdateElementChoisi(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_pArbreReseau && m_pArbreReseau->GetDataSelection());
}

void CAsiArbreView::OnCustomDraw(NMHDR* pNotify, LRESULT* pResult) {
    if (m_pArbreReseau)
        m_pArbreReseau->OnCustomDraw(pNotify, pResult);
    else
        *pResult = CDRF_DODEFAULT;
}

// ---- printing ----

CEnteteImpression* CAsiArbreView::entete(CPrintInfo* pInfo) {
    return pInfo ? static_cast<CEnteteImpression*>(pInfo->m_lpUserData) : nullptr;
}

void CAsiArbreView::fermetureActive(BOOL bActive) {
    CWnd* principal = AfxGetMainWnd();
    CMenu* systeme = principal ? principal->GetSystemMenu(FALSE) : nullptr;
    if (systeme) systeme->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | (bActive ? MF_ENABLED : MF_GRAYED));
}

BOOL CAsiArbreView::OnPreparePrinting(CPrintInfo* pInfo) {
    auto* header = new CEnteteImpression;
    CString titre = GetDocument() ? GetDocument()->GetTitle() : CString();
    AfxFormatString1(header->m_strTitre, IDS_ARBRE_TITRE, titre);
    pInfo->m_lpUserData = header;
    pInfo->SetMinPage(1);
    if (m_pArbreReseau) m_pArbreReseau->PreparerImpression(pInfo);
    if (DoPreparePrinting(pInfo)) return TRUE;
    delete header;
    pInfo->m_lpUserData = nullptr;
    return FALSE;
}

void CAsiArbreView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {
    if (pDC) {
        pInfo->m_rectDraw.SetRect(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
        // The pages of this job's printer and orientation, not the default printer's.
        if (m_pArbreReseau && pInfo->m_hPrinterDC) m_pArbreReseau->PreparerImpression(pInfo);
    } else {
        delete entete(pInfo);
        pInfo->m_lpUserData = nullptr;
        pInfo->m_rectDraw.left = pInfo->m_rectDraw.top = 0;
    }
    fermetureActive(FALSE);
}

void CAsiArbreView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    CRect sortie = pInfo->m_rectDraw;
    sortie.DeflateRect(CImpressionArbre::kMargeSortie, CImpressionArbre::kMargeSortie);
    if (CEnteteImpression* header = entete(pInfo)) {
        CRect zone = header->Dessiner(pDC, pInfo, sortie);
        if (m_pArbreReseau) m_pArbreReseau->Imprimer(pDC, pInfo, zone);
    }
    CFormView::OnPrint(pDC, pInfo);
}

void CAsiArbreView::OnEndPrinting(CDC*, CPrintInfo* pInfo) {
    delete entete(pInfo);
    if (pInfo) pInfo->m_lpUserData = nullptr;
    fermetureActive(TRUE);
}
