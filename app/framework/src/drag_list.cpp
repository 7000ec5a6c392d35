// The drag list: selection, keys, mouse, drags that start in it, auto-scrolling during a drag
// and context menus asked for through the frame.
#include "framework/drag_list.h"

#include "framework/monitor_app.h"

#include <cstdlib>

namespace framework {
UINT msgListSelChange = ::RegisterWindowMessage("#ListSelChange");
UINT msgListDoReset = ::RegisterWindowMessage("#ListDoReset");
} // namespace framework

IMPLEMENT_DYNCREATE(CDragList, CListHier)

BEGIN_MESSAGE_MAP(CDragList, CArbreInfo)
    ON_WM_TIMER()
    ON_WM_KEYDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_RBUTTONDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_REGISTERED_MESSAGE(framework::msgListDoReset, OnListDoReset)
    ON_REGISTERED_MESSAGE(framework::msgSelectionChange, OnSelectionChange)
    ON_REGISTERED_MESSAGE(framework::msgSelectionMenuContextuel, OnSelectionMenuContextuel)
    ON_REGISTERED_MESSAGE(framework::msgDragDone, OnDragDone)
END_MESSAGE_MAP()

namespace {
constexpr int kAucunMenu = -2;

// The list-box line of an item, -1 when it has none (unknown or hidden).
int ligneDe(const CListHier& liste, int nItem) {
    LONG trouve = liste.FindItem(nItem, 0, 1);
    if (trouve < 0) return -1;
    WORD ligne = HIWORD(DWORD(trouve));
    return ligne == 0xFFFF ? -1 : int(ligne);
}
} // namespace

CDragList::CDragList()
    : m_pCibleAction(nullptr), m_nCourant(-1), m_nTimer(0), m_bGlisseActif(TRUE), m_nPresse(-1),
      m_nItemMenu(kAucunMenu), m_ptMenu(0, 0), m_rcDepartGlisse(0, 0, 0, 0) {}

CDragList::~CDragList() = default;

CWnd* CDragList::GetActionTarget() { return m_pCibleAction; }

void CDragList::Reset() {
    m_nCourant = -1;
    if (GetSafeHwnd()) ResetContent();
}

void CDragList::OnCreated() {}

BOOL CDragList::PrepareDrag(int, CDragData*) { return FALSE; }

BOOL CDragList::DragFinished(int, CDragData*, BOOL) { return TRUE; }

BOOL CDragList::FillContextMenu(int, CMenu*) { return FALSE; }

void CDragList::NotifySelChange(int) {
    if (CWnd* parent = GetParent()) parent->SendMessage(framework::msgListSelChange, 0, reinterpret_cast<LPARAM>(this));
    if (CFrameWnd* cadre = GetParentFrame())
        cadre->SendMessage(framework::msgSelectionChange, kSelectionPrise, reinterpret_cast<LPARAM>(this));
}

void CDragList::Action(BOOL) {
    if (m_nCourant < 0) return;
    if (GetItemInfo(LHQ_EXPANDED, m_nCourant) == 0)
        Expand(m_nCourant, TRUE);
    else
        Collapse(m_nCourant, FALSE);
}

BOOL CDragList::CanToggle(int nItem, BOOL bExpanding) {
    return bExpanding ? GetItemInfo(LHQ_CHILDREN, nItem) > 0 : TRUE;
}

BOOL CDragList::CanAutoScroll(LONG) { return TRUE; }

BOOL CDragList::Create(UINT nID, CWnd* pParent, const RECT& rect, CFont* pFont, UINT nStyleListe, BOOL bBordure) {
    if (!pParent) return FALSE;
    DWORD style = kStyle | (bBordure ? WS_BORDER : 0);
    if (!CListHier::Create(style, rect, pParent, nID)) return FALSE;
    Init(nStyleListe);
    if (pFont) SetFont(pFont, FALSE);
    SetKeys(VK_RIGHT, VK_LEFT, VK_SPACE);
    OnCreated();
    return TRUE;
}

void CDragList::SelectItem(int nItem, BOOL bDefiler) {
    if (nItem == m_nCourant && nItem != -1) return;
    int haut = GetTopIndex();
    int ligne = nItem >= 0 ? ligneDe(*this, nItem) : -1;
    SetCurSel(ligne);
    if (!bDefiler) SetTopIndex(haut);
    NotifySelChange(nItem);
    m_nCourant = nItem;
}

void CDragList::Vider() {
    Reset();
    if (GetSafeHwnd()) ResetContent();
}

int CDragList::ItemFromPoint(int x, int y, int* pHaut) {
    if (pHaut) *pHaut = 0;
    int ligne = LineFromPoint(x, y);
    if (ligne < 0) return -1;
    CRect r;
    if (pHaut && GetItemRect(ligne, &r) != LB_ERR) *pHaut = y < (r.top + r.bottom) / 2 ? 1 : 0;
    return GetItemId(ligne);
}

int CDragList::itemSelectionne() const {
    int ligne = GetCurSel();
    return ligne < 0 ? -1 : GetItemId(ligne);
}

// ---- keys and mouse ----

void CDragList::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (m_nPresse != -1) return;
    if (nChar == VK_RETURN) {
        Action((::GetKeyState(VK_CONTROL) & 0xF000) != 0);
    } else if (nChar == VK_APPS) {
        ContextMenuFromKeyboard();
    } else {
        CArbreInfo::OnKeyDown(nChar, nRepCnt, nFlags);
        SelectItem(itemSelectionne(), TRUE);
    }
}

void CDragList::OnLButtonDown(UINT nFlags, CPoint point) {
    if (m_nPresse != -1) return;
    int ligne = LineFromPoint(point.x, point.y);
    int item = ligne >= 0 ? GetItemId(ligne) : -1;
    if (m_bGlisseActif && item != -1) {
        CRect client;
        GetClientRect(&client);
        client.DeflateRect(1, 1);
        m_rcDepartGlisse.SetRect(point.x - 4, point.y - 4, point.x + 4, point.y + 4);
        m_rcDepartGlisse.IntersectRect(&m_rcDepartGlisse, &client);
        m_nPresse = item;
    }
    SelectItem(item, FALSE);
    SetFocus();
    // The list box's own press: the hierarchy list's toggling waits for the release.
    CListBox::OnLButtonDown(nFlags, point);
}

void CDragList::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_nPresse != -1 && (nFlags & MK_LBUTTON) && !m_rcDepartGlisse.PtInRect(point)) BeginDragItem();
    CListBox::OnMouseMove(nFlags, point);
}

void CDragList::OnLButtonUp(UINT nFlags, CPoint point) {
    m_nPresse = -1;
    int zone = kZoneAucune;
    int ligne = ZoneSous(point, &zone);
    if (ligne >= 0 && zone >= 0) {
        int item = GetItemId(ligne);
        BOOL replie = GetItemInfo(LHQ_EXPANDED, item) == 0;
        if (CanToggle(item, replie)) {
            if (replie)
                Expand(item, FALSE);
            else
                Collapse(item, FALSE);
        }
    }
    NotifySelChange(itemSelectionne());
    CListBox::OnLButtonUp(nFlags, point);
}

void CDragList::OnLButtonDblClk(UINT nFlags, CPoint point) {
    int zone = kZoneAucune;
    int ligne = ZoneSous(point, &zone);
    if (ligne >= 0 && ligne == GetCurSel() && zone < 0) Action((nFlags & MK_CONTROL) != 0);
}

void CDragList::OnRButtonDown(UINT, CPoint point) {
    if (m_nPresse != -1) return;
    SetFocus();
    ContextMenuAtPoint(point);
}

// ---- drags ----

void CDragList::BeginDragItem() {
    m_glisse.Reset();
    if (m_bGlisseActif) {
        if (m_nTimer) KillTimer(m_nTimer);
        m_nTimer = UINT(SetTimer(kTimerDefilement, kPeriodeDefilement, nullptr));
        if (PrepareDrag(m_nPresse, &m_glisse) && m_glisse.BeginDrag(this)) return;
        // No drag: nothing is to scroll for it.
        if (m_nTimer) KillTimer(m_nTimer);
        m_nTimer = 0;
    }
    m_nPresse = -1;
}

void CDragList::OnTimer(UINT nIDEvent) {
    if (nIDEvent != kTimerDefilement) return;
    int haut = GetTopIndex();
    POINT curseur;
    ::GetCursorPos(&curseur);
    CRect fenetre;
    GetWindowRect(&fenetre);
    int seuil = GetItemHeight(0) / 2 + 2;
    if (curseur.x <= fenetre.left || curseur.x >= fenetre.right) return;
    int pas = 0;
    if (std::abs(fenetre.bottom - curseur.y) < seuil)
        pas = 1;
    else if (std::abs(curseur.y - fenetre.top) < seuil)
        pas = -1;
    if (pas == 0) return;
    int nouveau = haut + pas;
    if (nouveau >= 0 && nouveau < CListBox::GetCount() && CanAutoScroll(1)) SetTopIndex(nouveau);
}

LRESULT CDragList::OnDragDone(WPARAM wParam, LPARAM lParam) {
    if (m_nTimer) KillTimer(m_nTimer);
    m_nTimer = 0;
    auto* glisse = reinterpret_cast<CDragData*>(lParam);
    if (glisse && glisse->GetSource() == this) {
        if (!DragFinished(m_nPresse, glisse, wParam != 0) && wParam != 0) glisse->SetDropEffect(0);
    }
    m_nPresse = -1;
    return 1;
}

// ---- selection and context menus ----

LRESULT CDragList::OnListDoReset(WPARAM, LPARAM) {
    Reset();
    return 1;
}

LRESULT CDragList::OnSelectionChange(WPARAM wParam, LPARAM lParam) {
    if (wParam == kSelectionPerdue && lParam != reinterpret_cast<LPARAM>(this)) {
        m_nCourant = -1;
        SetCurSel(-1);
    }
    return kMessageTraite;
}

void CDragList::ContextMenuAtPoint(CPoint point) {
    int item = ItemFromPoint(point.x, point.y, nullptr);
    if (!(item == m_nCourant && item != -1)) SelectItem(item, FALSE);
    ClientToScreen(&point);
    RequestContextMenu(item, point);
}

void CDragList::ContextMenuFromKeyboard() {
    CPoint point(3, 3);
    int item = -1;
    int ligne = GetCurSel();
    if (ligne >= 0) {
        item = GetItemId(ligne);
        CRect client;
        GetClientRect(&client);
        int hauteur = GetItemHeight(0);
        int visibles = hauteur > 0 ? client.Height() / hauteur - 1 : 0;
        int haut = GetTopIndex();
        if (ligne < haut)
            SetTopIndex(ligne);
        else if (ligne > haut + visibles)
            SetTopIndex(ligne - visibles);
        CRect r;
        if (GetItemRect(ligne, &r) != LB_ERR) point = r.CenterPoint();
    }
    ClientToScreen(&point);
    RequestContextMenu(item, point);
}

void CDragList::RequestContextMenu(int nItem, CPoint ptEcran) {
    m_nItemMenu = nItem;
    m_ptMenu = ptEcran;
    if (CFrameWnd* cadre = GetParentFrame()) cadre->PostMessage(framework::msgSelectionMenuContextuel, 0, 0);
}

LRESULT CDragList::OnSelectionMenuContextuel(WPARAM wParam, LPARAM) {
    if (wParam == 1 && m_nItemMenu >= -1) {
        int item = m_nItemMenu;
        m_nItemMenu = kAucunMenu;
        ShowContextMenu(item, m_ptMenu);
    }
    return kMessageTraite;
}

void CDragList::ShowContextMenu(int nItem, CPoint ptEcran) {
    CMenu menu;
    if (!menu.CreatePopupMenu()) return;
    if (FillContextMenu(nItem, &menu) && menu.GetMenuItemCount() > 0)
        menu.TrackPopupMenu(TPM_RIGHTBUTTON, ptEcran.x, ptEcran.y, this);
    menu.DestroyMenu();
}
