// The network tree control: its painting (the standard tree, then the cable lines and the
// repeaters over it), the context menu, renaming, the frame's selection and the notices it
// takes from the frame.
#include "views/tree_ctrl_ex.h"
#include "views/address_change.h"
#include "views/asi_app.h"

#include "framework/framework_dialogs.h"
#include "framework/frame_messages.h"
#include "framework/nls_string.h"
#include "framework/split_frame.h"
#include "network/asi_data.h"
#include "network/asi_document.h"
#include "network/network_tree.h"

#include "bpres_docmini_ids.h"
#include "bpres_project_ids.h"
#include "non_asi.h"

BEGIN_MESSAGE_MAP(CTreeCtrlEx, CTreeCtrl)
    ON_WM_PAINT()
    ON_WM_RBUTTONDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
    ON_COMMAND(CTreeCtrlEx::kCmdRenommer, OnRenommer)
    ON_UPDATE_COMMAND_UI(CTreeCtrlEx::kCmdRenommer, OnUpdateElementChoisi)
    ON_COMMAND(CTreeCtrlEx::kCmdRetirerAuMagasin, OnRetirerAuMagasin)
    ON_UPDATE_COMMAND_UI(CTreeCtrlEx::kCmdRetirerAuMagasin, OnUpdateElementChoisi)
    ON_COMMAND(ID_EDIT_CLEAR, OnEffacer)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CLEAR, OnUpdateElementChoisi)
    ON_COMMAND(CTreeCtrlEx::kCmdAdresse, OnAdresse)
    ON_UPDATE_COMMAND_UI(CTreeCtrlEx::kCmdAdresse, OnUpdateAdresse)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateToujoursInactif)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateToujoursInactif)
    ON_UPDATE_COMMAND_UI(5078, OnUpdateToujoursInactif)
    ON_UPDATE_COMMAND_UI(5109, OnUpdateToujoursInactif)
    ON_COMMAND(ID_FILE_PRINT, OnImprimer)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnImprimer)
    ON_REGISTERED_MESSAGE(framework::msgDragEnter, OnDragEnter)
    ON_REGISTERED_MESSAGE(framework::msgDragMove, OnDragMove)
    ON_REGISTERED_MESSAGE(framework::msgDragLeave, OnDragLeave)
    ON_REGISTERED_MESSAGE(framework::msgDragDone, OnDragDone)
    ON_REGISTERED_MESSAGE(framework::msgSelectionChange, OnSelectionChange)
    ON_REGISTERED_MESSAGE(framework::msgDataMiseAJour, OnDataMiseAJour)
END_MESSAGE_MAP()

namespace {
// The cable pens and where the lines stand from an item's text.
constexpr int kEpaisseurCable = 4;
constexpr COLORREF kJaune = RGB(255, 255, 0);
constexpr COLORREF kNoir = RGB(0, 0, 0);
constexpr int kDecalageCable = 80;
constexpr int kFinBranche = 55;
constexpr int kDepassementPremier = 10;
// The repeater's picture on the cable and the white band that cuts the cable at it.
constexpr int kDecalageRepeteur = 104;
constexpr int kTailleRepeteur = 49;
constexpr int kDecalageBande = 68;
}  // namespace

WORD views::ModeleConnecteur() {
    CString infoCat;
    CAsiApp::GetIniPathname("InfoCat", infoCat);
    return infoCat.IsEmpty() ? 0 : WORD(::GetPrivateProfileInt("MODELES", "CONNECTEUR", 0, infoCat));
}

WORD views::ModeleDe(const CAsiData* element) {
    CChoixCatalogue* choix = element ? element->GetChoix(FALSE) : nullptr;
    return choix ? choix->GetIdModele() : 0;
}

CTreeCtrlEx::CTreeCtrlEx()
    : m_pArbreReseau(nullptr), m_bDragOver(FALSE), m_ptCurseur(0, 0), m_hCible(nullptr), m_hPresse(nullptr),
      m_bDragActif(TRUE), m_bDragDepuisArbre(FALSE), m_pPresse(nullptr) {}

CTreeCtrlEx::~CTreeCtrlEx() = default;

CAsiDocMat* CTreeCtrlEx::GetDocMat() {
    auto* document = dynamic_cast<CAsiDoc*>(CDezorodoDoc::GetActiveDoc());
    return document ? document->GetDocMat() : nullptr;
}

LRESULT CTreeCtrlEx::Signaler(WPARAM nCode, const void* pDonnee) {
    CWnd* cadre = GetParentFrame();
    return cadre ? cadre->SendMessage(framework::msgDataMiseAJour, nCode, reinterpret_cast<LPARAM>(pDonnee)) : 0;
}

void CTreeCtrlEx::marquerModifie() {
    if (CDocument* document = CDezorodoDoc::GetActiveDoc()) document->SetModifiedFlag(TRUE);
}

void CTreeCtrlEx::viderSelectionCadre() {
    if (auto* cadre = dynamic_cast<CSplitFrame*>(GetParentFrame())) cadre->m_selection.SetObjet(nullptr);
}

// ---- painting ----

void CTreeCtrlEx::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CDC memoire;
    memoire.CreateCompatibleDC(&dc);
    CBitmap image;
    image.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
    CBitmap* ancienne = memoire.SelectObject(&image);
    CRect coupe;
    dc.GetClipBox(&coupe);
    memoire.IntersectClipRect(coupe);
    DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(memoire.GetSafeHdc()), 0);
    dessinerCables(&memoire);
    dc.BitBlt(coupe.left, coupe.top, coupe.Width(), coupe.Height(), &memoire, coupe.left, coupe.top, SRCCOPY);
    memoire.SelectObject(ancienne);
}

// Draws the cables: each item's branch (black for non-AS-i products), its ancestors'
// continuation lines (yellow), and the repeaters on the cable.
void CTreeCtrlEx::dessinerCables(CDC* pDC) {
    if (!m_pArbreReseau) return;
    const int retrait = int(GetIndent());
    const HTREEITEM premier = GetNextVisibleItem(GetRootItem());
    CImageList* images = GetImageList(TVSIL_NORMAL);
    HTREEITEM item = GetFirstVisibleItem();
    for (UINT n = 0; item && n <= GetVisibleCount(); ++n, item = GetNextVisibleItem(item)) {
        CRect texte;
        if (!GetItemRect(item, &texte, TRUE)) continue;
        const int x0 = texte.left - kDecalageCable, ymilieu = (texte.top + texte.bottom) / 2;
        CPen jaune(PS_SOLID, kEpaisseurCable, kJaune), noir(PS_SOLID, kEpaisseurCable, kNoir);
        CAsiDataVueMat* element = m_pArbreReseau->GetData(item);
        CPen* ancien = pDC->SelectObject(views::nonAsi(element) ? &noir : &jaune);
        pDC->MoveTo(x0, ymilieu);
        pDC->LineTo(texte.left - kFinBranche, ymilieu);
        const int haut = item == premier ? texte.top - kDepassementPremier : texte.top;
        if (GetNextSiblingItem(item)) {
            pDC->MoveTo(x0, haut);
            pDC->LineTo(x0, texte.bottom);
        } else {
            pDC->MoveTo(x0, ymilieu);
            pDC->LineTo(x0, haut);
        }
        pDC->SelectObject(&jaune);
        int x = x0;
        for (HTREEITEM a = item; a; a = GetParentItem(a)) {
            HTREEITEM parent = GetParentItem(a);
            HTREEITEM grandParent = parent ? GetParentItem(parent) : nullptr;
            int pas = 0;
            if (grandParent && GetNextSiblingItem(grandParent)) pas = 3;
            else if (parent && GetNextSiblingItem(parent)) pas = 2;
            else if (GetNextSiblingItem(a)) pas = 1;
            if (pas == 0) continue;
            x -= pas * retrait;
            pDC->MoveTo(x, texte.top);
            pDC->LineTo(x, texte.bottom);
        }
        if (element && element->m_nType == kTypeRepeteur && images) {
            int image = 0, choisie = 0;
            GetItemImage(item, image, choisie);
            ::ImageList_DrawEx(images->GetSafeHandle(), image, pDC->GetSafeHdc(), texte.left - kDecalageRepeteur,
                               texte.top, kTailleRepeteur, kTailleRepeteur, CLR_DEFAULT, CLR_DEFAULT, ILD_NORMAL);
            pDC->FillSolidRect(CRect(texte.left - kDecalageBande, texte.top, texte.left, texte.bottom), RGB(255, 255, 255));
        }
        pDC->SelectObject(ancien);
    }
}

// ---- context menu, renaming, selection ----

void CTreeCtrlEx::OnRButtonDown(UINT nFlags, CPoint point) {
    if (m_bDragDepuisArbre && m_bDragOver) return;
    Default();
    if (!m_pArbreReseau || !m_pArbreReseau->SelectionnerAuPoint(point)) return;
    CMenu menu;
    if (!menu.CreatePopupMenu()) return;
    menu.AppendMenu(MF_STRING, kCmdRenommer, TexteTraduit(IDM_DOCMINI_PROPRIETES));
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, kCmdRetirerAuMagasin, TexteTraduit(IDS_ARBRE_RETIRER_AU_MAGASIN));
    menu.AppendMenu(MF_STRING, ID_EDIT_CLEAR, TexteTraduit(IDS_ARBRE_SUPPRIMER));
    CPoint ecran = point;
    ClientToScreen(&ecran);
    (void)nFlags;
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, ecran.x, ecran.y, this);
}

void CTreeCtrlEx::OnRenommer() {
    CAsiDataVueMat* element = m_pArbreReseau ? m_pArbreReseau->GetDataSelection() : nullptr;
    if (!element) return;
    CDlgNomObjet dialogue(this);
    if (!dialogue.Afficher(element)) return;
    m_pArbreReseau->MajConnecteur(element);
    marquerModifie();
    Signaler(25, element);
    Signaler(7, element);
}

void CTreeCtrlEx::OnSelChanged(NMHDR* pNotify, LRESULT* pResult) {
    *pResult = 0;
    auto* avis = reinterpret_cast<NMTREEVIEW*>(pNotify);
    CAsiDataVueMat* element = m_pArbreReseau ? m_pArbreReseau->GetData(avis->itemNew.hItem) : nullptr;
    auto* cadre = dynamic_cast<CSplitFrame*>(GetParentFrame());
    if (!element || !cadre) return;
    cadre->m_selection.SetOwner(this, 0);
    cadre->m_selection.SetObjet(element);
    cadre->m_selection.m_dwActionsA = 0;
    cadre->m_selection.m_dwActionsB = 0;
    cadre->MajListeInfo(nullptr);
}

void CTreeCtrlEx::OnCustomDraw(NMHDR* pNotify, LRESULT* pResult) {
    if (m_pArbreReseau)
        m_pArbreReseau->OnCustomDraw(pNotify, pResult);
    else
        *pResult = CDRF_DODEFAULT;
}

void CTreeCtrlEx::ChangerAdresse(CDocument* pDocument) {
    CAsiDataVueMat* element = m_pArbreReseau ? m_pArbreReseau->GetDataSelection() : nullptr;
    CAsiDocMat* materiel = GetDocMat();
    if (element && ChangerAdresseElement(this, element, materiel ? materiel->GetTableAdresses() : nullptr, pDocument))
        Signaler(25, element);
}

void CTreeCtrlEx::OnAdresse() { ChangerAdresse(CDezorodoDoc::GetActiveDoc()); }

void CTreeCtrlEx::OnUpdateAdresse(CCmdUI* pCmdUI) {
    CAsiDataVueMat* element = m_pArbreReseau ? m_pArbreReseau->GetDataSelection() : nullptr;
    pCmdUI->Enable(element && element->IsEsclave());
}

void CTreeCtrlEx::OnUpdateElementChoisi(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_pArbreReseau && m_pArbreReseau->GetDataSelection());
}

void CTreeCtrlEx::OnUpdateToujoursInactif(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }

// The tree view prints; the control has nothing to do.
void CTreeCtrlEx::OnImprimer() {}

LRESULT CTreeCtrlEx::OnSelectionChange(WPARAM wParam, LPARAM) {
    if (wParam == kSelectionPerdue) SelectItem(nullptr);
    return kMessageTraite;
}

LRESULT CTreeCtrlEx::OnDataMiseAJour(WPARAM wParam, LPARAM lParam) {
    if (!m_pArbreReseau || !lParam) return kMessageTraite;
    if (wParam == 25) {
        m_pArbreReseau->MajConnecteur(reinterpret_cast<CAsiDataVueMat*>(lParam));
    } else if (wParam == 26) {
        const auto* objets = reinterpret_cast<const CObArray*>(lParam);
        for (INT_PTR i = 0; i < objets->GetSize(); ++i)
            if (auto* element = dynamic_cast<CAsiDataVueMat*>((*objets)[i])) m_pArbreReseau->MajConnecteur(element);
    }
    return kMessageTraite;
}
