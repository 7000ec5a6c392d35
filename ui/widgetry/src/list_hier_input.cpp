// The hierarchy list towards the user: expand, collapse and toggle keys, type-ahead,
// clicks on buttons, double clicks, the tip over cut texts and the built-in drag and drop
// that the parent decides through "LHM_NOTIFICATION".
#include "widgetry/list_hier.h"

#include <cctype>

#include "widgetry/widgetry_state.h"

BEGIN_MESSAGE_MAP(CListHier, CListBox)
    ON_WM_CREATE()
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_REGISTERED_MESSAGE(widgetry::msgHierRefreshPopup, OnRefreshPopup)
END_MESSAGE_MAP()

namespace {
enum CursorKind { kCopy, kMove, kForbidden };
} // namespace

int CListHier::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CListBox::OnCreate(lpCreateStruct) == -1) return -1;
    if (!m_pKeyMap && !Init(0)) return -1;
    return 0;
}

// Every key, as the list's keys are the user's to choose; but Escape stays with a dialog (its
// Cancel) unless it is a key of the list. Enter stays with the list: the catalogue lists of
// the consultation dialog take it and do nothing with it. The dialog manager asks with the
// key's message.
UINT CListHier::OnGetDlgCode()
{
    const MSG* asking = GetCurrentMessage();
    const MSG* key = asking != nullptr ? reinterpret_cast<const MSG*>(asking->lParam) : nullptr;
    if (key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_ESCAPE) {
        const WORD pressed = WORD(key->wParam);
        if (pressed != m_wToggleKey && pressed != m_wCollapseKey && pressed != m_wExpandKey)
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
    }
    return DLGC_WANTALLKEYS;
}

// Collapses an expanded item or expands a collapsed one, as the action allows.
void CListHier::ToggleItem(HierItem* pItem, BOOL bCollapse, BOOL bExpand)
{
    if (!pItem) return;
    if (pItem->expanded) {
        if (bCollapse) Collapse(int(pItem->key), TRUE);
    } else if (bExpand) {
        Expand(int(pItem->key), TRUE);
    }
}

void CListHier::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    BOOL toggle = nChar == m_wToggleKey, collapse = !toggle && nChar == m_wCollapseKey;
    BOOL expand = !toggle && !collapse && nChar == m_wExpandKey;
    if (!toggle && !collapse && !expand) {
        CListBox::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    ToggleItem(ItemOnLine(GetCurSel()), toggle || collapse, toggle || expand);
}

void CListHier::OnChar(UINT nChar, UINT, UINT)
{
    if (nChar == m_wToggleKey || nChar == m_wCollapseKey || nChar == m_wExpandKey || nChar < 33 || nChar > 122) return;
    int lines = CListBox::GetCount(), current = GetCurSel();
    int wanted = std::toupper(int(nChar));
    // The lines after the current one to the end, then from the start up to it.
    for (int n = 1; n <= lines; ++n) {
        int line = current < 0 ? n - 1 : (current + n) % lines;
        if (line == current) break;
        HierItem* item = ItemOnLine(line);
        if (item && !item->text->IsEmpty() && std::toupper((unsigned char)(*item->text)[0]) == wanted) {
            SetCurLine(line);
            return;
        }
    }
}

BOOL CListHier::PointOnButton(int nLine, CPoint point) const
{
    HierItem* item = ItemOnLine(nLine);
    if (!item || !(m_nStyleFlags & LHS_BUTTONS)) return FALSE;
    CRect row;
    if (GetItemRect(nLine, &row) == LB_ERR) return FALSE;
    CRect button(row.left + item->buttonX, row.top + item->buttonY, row.left + item->buttonX + 9, row.top + item->buttonY + 9);
    button.OffsetRect(-GetScrollPos(SB_HORZ), 0);
    return button.PtInRect(point);
}

void CListHier::OnLButtonDown(UINT nFlags, CPoint point)
{
    int line = LineFromPoint(point.x, point.y);
    if (line >= 0 && PointOnButton(line, point)) {
        HierItem* current = ItemOnLine(GetCurSel());
        int key = current ? int(current->key) : -1;
        HierItem* item = ItemOnLine(line);
        ToggleItem(item, TRUE, TRUE);
        if (key >= 0) {
            int index = IndexOf(Lookup(key));
            int newLine = LineOfIndex(index);
            if (newLine >= 0) SetCurLine(newLine);
        }
        return;
    }
    if (line >= 0 && m_nDragMode) {
        s_nDragSource = line;
        s_nDropTarget = -1;
        m_bButtonDown = TRUE;
        m_bDragging = FALSE;
    }
    CListBox::OnLButtonDown(nFlags, point);
    CListHierTip* tip = Tip();
    if (tip->m_hWnd && tip->IsWindowVisible() && tip->m_crBack != ::GetSysColor(COLOR_HIGHLIGHT)) tip->Hide();
}

void CListHier::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    int line = LineFromPoint(point.x, point.y);
    HierItem* item = ItemOnLine(line);
    if ((m_nStyleFlags & LHS_NODBLCLK) || !item) return;
    if (PointOnButton(line, point)) {
        OnLButtonDown(nFlags, point);
        return;
    }
    if (item->expanded) Collapse(int(item->key), TRUE);
    else Expand(int(item->key), TRUE);
    CListBox::OnLButtonDblClk(nFlags, point);
}

HCURSOR CListHier::DragCursor(int nKind) const
{
    HCURSOR own = nKind == kCopy ? m_hCopyCursor : nKind == kMove ? m_hMoveCursor : m_hForbiddenCursor;
    if (own) return own;
    return nKind == kCopy ? s_hCopyCursor : nKind == kMove ? s_hMoveCursor : s_hForbiddenCursor;
}

void CListHier::SetDragCursors(UINT nDragMode, LPCTSTR lpszCopy, LPCTSTR lpszMove, LPCTSTR lpszForbidden)
{
    m_nDragMode = nDragMode;
    struct Kind { LPCTSTR name; HCURSOR* own; HCURSOR* shared; LPCTSTR sharedName; };
    const Kind kinds[] = {{lpszCopy, &m_hCopyCursor, &s_hCopyCursor, "HIER_COPY"},
                          {lpszMove, &m_hMoveCursor, &s_hMoveCursor, "HIER_MOVE"},
                          {lpszForbidden, &m_hForbiddenCursor, &s_hForbiddenCursor, "HIER_NOT"}};
    for (const Kind& k : kinds) {
        if (k.name) {
            if (*k.own) ::DestroyCursor(*k.own);
            *k.own = ::LoadCursor(AfxGetResourceHandle(), k.name);
        } else if (!*k.own && !*k.shared) {
            HINSTANCE previous = widgetry::SwitchWidgetryResources(NULL);
            *k.shared = ::LoadCursor(AfxGetResourceHandle(), k.sharedName);
            widgetry::SwitchWidgetryResources(previous);
        }
    }
}

void CListHier::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_nDragMode && m_bButtonDown && (nFlags & MK_LBUTTON)) {
        int line = LineFromPoint(point.x, point.y);
        if (!m_bDragging && line >= 0 && line != s_nDragSource) {
            m_bDragging = TRUE;
            if (GetCapture() != this) SetCapture();
        }
        if (m_bDragging) {
            CListHierTip* tip = Tip();
            if (tip->m_hWnd) tip->Hide();
            if (s_nDropTarget >= 0 && s_nDropTarget != line) {
                CRect row;
                if (GetItemRect(s_nDropTarget, &row) != LB_ERR) InvalidateRect(&row, FALSE);
            }
            if (line < 0 || line == s_nDragSource) {
                s_nDropTarget = -1;
                ::SetCursor(DragCursor(kForbidden));
            } else if (line != s_nDropTarget) {
                LPARAM lines = MAKELPARAM(s_nDragSource, line);
                BOOL copy = (nFlags & MK_CONTROL) != 0;
                LRESULT answer = 0;
                if (copy) {
                    answer = NotifyParent(LHN_CANCOPY, lines);
                } else {
                    // A move onto a descendant of the source is refused without asking.
                    HierItem* source = ItemOnLine(s_nDragSource);
                    HierItem* target = ItemOnLine(line);
                    bool descendant = false;
                    if (source && !source->leaf && target && source->level < target->level)
                        for (HierItem* p = target->parent; p; p = p->parent) descendant = descendant || p == source;
                    answer = descendant ? 0 : NotifyParent(LHN_CANMOVE, lines);
                }
                s_nDropTarget = answer ? line : -1;
                ::SetCursor(DragCursor(answer ? (copy ? kCopy : kMove) : kForbidden));
            }
        }
    }
    CListBox::OnMouseMove(nFlags, point);
    PostMessage(widgetry::msgHierRefreshPopup, nFlags, MAKELPARAM(point.x, point.y));
}

void CListHier::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_nDragMode && m_bButtonDown) {
        m_bButtonDown = m_bDragging = FALSE;
        int line = LineFromPoint(point.x, point.y);
        BOOL dropped = FALSE;
        if (line >= 0 && s_nDropTarget >= 0) {
            BOOL copy = (nFlags & MK_CONTROL) != 0;
            if (NotifyParent(copy ? LHN_CANCOPY : LHN_CANMOVE, MAKELPARAM(s_nDragSource, line))) {
                s_nDropTarget = line;
                dropped = NotifyParent(copy ? LHN_COPY : LHN_MOVE, MAKELPARAM(s_nDragSource, line)) != 0;
            } else {
                s_nDropTarget = -1;
            }
        }
        if (!dropped) SetCurLine(s_nDragSource);
        Invalidate(FALSE);
    }
    m_nLastTipLine = -1;
    CListBox::OnLButtonUp(nFlags, point);
    PostMessage(widgetry::msgHierRefreshPopup, nFlags, MAKELPARAM(point.x, point.y));
}

void CListHier::OnSetFocus(CWnd* pOldWnd)
{
    CListBox::OnSetFocus(pOldWnd);
    RedrawLine(GetCurSel());
}

void CListHier::OnKillFocus(CWnd* pNewWnd)
{
    CListBox::OnKillFocus(pNewWnd);
    RedrawLine(GetCurSel());
    CListHierTip* tip = Tip();
    if (tip->m_hWnd && tip->IsWindowVisible()) {
        tip->Hide();
        if (GetCapture() == this) ::ReleaseCapture();
    }
}

LRESULT CListHier::OnRefreshPopup(WPARAM wParam, LPARAM lParam)
{
    CListHierTip* tip = Tip();
    if (!tip->m_hWnd || (m_nStyleFlags & LHS_NOTIPS) || m_bDragging) return 0;
    CPoint point(short(LOWORD(lParam)), short(HIWORD(lParam)));
    int line = LineFromPoint(point.x, point.y);
    HierItem* item = ItemOnLine(line);
    CRect client;
    GetClientRect(&client);
    CRect rcTip;
    if (item) {
        CRect row;
        GetItemRect(line, &row);
        item->textRect.top = row.top + row.Height() / 2 - m_nFontHeight / 2;
        item->textRect.bottom = item->textRect.top + m_nFontHeight;
        rcTip = item->textRect;
        rcTip.InflateRect(0, 1);
        rcTip.OffsetRect(-GetScrollPos(SB_HORZ), 0);
        if (!rcTip.PtInRect(point) || !client.PtInRect(point)) m_nLastTipLine = -1;
        else if (line == m_nLastTipLine) return 0;
        else m_nLastTipLine = line;
    } else {
        if (line == m_nLastTipLine) return 0;
        m_nLastTipLine = line;
    }
    if (m_nLastTipLine >= 0 && item && !item->text->IsEmpty() && rcTip.right > client.Width()) {
        ShowTip(line, item, rcTip);
        return 0;
    }
    tip->Hide();
    if (!(wParam & MK_LBUTTON) && GetCapture() == this) ::ReleaseCapture();
    return 0;
}

void CListHier::ShowTip(int nLine, HierItem* pItem, const CRect& rcTip)
{
    bool current = nLine == GetCurSel();
    CRect screen(rcTip);
    ClientToScreen(&screen);
    Tip()->Show(*pItem->text, screen, ::GetSysColor(current ? COLOR_HIGHLIGHT : COLOR_WINDOW),
                ::GetSysColor(current ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT), (HFONT)SendMessage(WM_GETFONT));
    if (GetCapture() != this) SetCapture();
}
