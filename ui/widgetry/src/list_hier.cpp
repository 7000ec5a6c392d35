// The hierarchy list's set-up (construction, Init, fonts, image list, keys) and its
// operations by key and by line that read or change one item.
#include "widgetry/list_hier.h"

#include <algorithm>
#include <cstring>

#include "widgetry/widgetry_state.h"

IMPLEMENT_DYNAMIC(CListHier, CListBox)

int CListHier::s_nInstances = 0;
HCURSOR CListHier::s_hCopyCursor = NULL;
HCURSOR CListHier::s_hMoveCursor = NULL;
HCURSOR CListHier::s_hForbiddenCursor = NULL;
int CListHier::s_nDragSource = -1;
int CListHier::s_nDropTarget = -1;

namespace {
const DWORD kClearedStyles = LBS_SORT | LBS_MULTIPLESEL | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_USETABSTOPS | LBS_EXTENDEDSEL;
const DWORD kForcedStyles = WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_NOTIFY;

// Copies text into a buffer of nSize characters, cut to fit with its terminator; answers
// the whole text's length.
int copyText(const CString& text, LPTSTR buffer, int size)
{
    if (!buffer || size <= 0) return 0;
    int n = std::min(text.GetLength(), size - 1);
    std::memcpy(buffer, (LPCTSTR)text, size_t(n));
    buffer[n] = 0;
    return text.GetLength();
}
} // namespace

CListHier::CListHier()
{
    m_pItems = new CPtrArray;
    m_pItems->Add(new CListHierTip);
    ++s_nInstances;
}

CListHier::~CListHier()
{
    for (int i = 0; i < m_nCount; ++i) {
        HierItem* item = ItemAt(i);
        delete item->text;
        delete item;
    }
    m_nCount = 0;
    delete m_pKeyMap;
    if (m_bOwnImages) delete m_pImageList;
    DestroyOwnCursors();
    CListHierTip* tip = Tip();
    if (tip->m_hWnd) tip->DestroyWindow();
    delete tip;
    delete m_pItems;
    if (--s_nInstances == 0) {
        for (HCURSOR* shared : {&s_hCopyCursor, &s_hMoveCursor, &s_hForbiddenCursor}) {
            if (*shared) ::DestroyCursor(*shared);
            *shared = NULL;
        }
    }
}

void CListHier::DestroyOwnCursors()
{
    for (HCURSOR* own : {&m_hCopyCursor, &m_hMoveCursor, &m_hForbiddenCursor}) {
        if (*own) ::DestroyCursor(*own);
        *own = NULL;
    }
}

BOOL CListHier::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    dwStyle = (dwStyle & ~kClearedStyles) | kForcedStyles;
    BOOL ok = CreateEx((dwStyle & WS_BORDER) ? WS_EX_CLIENTEDGE : 0, "LISTBOX", NULL, dwStyle, rect.left, rect.top,
                       rect.right - rect.left, rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : NULL,
                       (HMENU)(UINT_PTR)nID, NULL);
    if (ok) Tip()->Create(this);
    return ok;
}

BOOL CListHier::Init(UINT nStyle)
{
    if (!m_hWnd) return FALSE;
    FreeItems();
    delete m_pKeyMap;
    m_pKeyMap = NULL;
    if (m_bOwnImages) delete m_pImageList;
    m_pImageList = NULL;
    m_bOwnImages = FALSE;
    DestroyOwnCursors();
    m_nFontHeight = 0;
    m_nLineHeight = 20;
    m_nStyleFlags = 0;
    m_nDragMode = 0;
    m_bDragging = m_bButtonDown = FALSE;
    m_wExpandKey = m_wCollapseKey = 0;
    m_wToggleKey = VK_SPACE;
    m_nLastTipLine = -1;
    SetFont(CFont::FromHandle((HFONT)::GetStockObject(ANSI_VAR_FONT)), FALSE);
    m_pKeyMap = new CMapWordToPtr(10);
    m_pKeyMap->InitHashTable(4093); // lists of thousands of items find their keys at once
    ModifyStyle(kClearedStyles, kForcedStyles);
    m_nStyleFlags = nStyle & 0xFFFF;
    if (m_nStyleFlags & LHS_SHAREDIMAGES) m_pImageList = GetSharedImageList();
    if (m_nStyleFlags & LHS_BUTTONS) SetKeys(VK_ADD, VK_SUBTRACT, VK_SPACE);
    return TRUE;
}

CImgList* CListHier::GetSharedImageList() { return GetWidgetryHierImages(); }

void CListHier::SetFont(CFont* pFont, BOOL bRedraw)
{
    if (!m_hWnd) return;
    HFONT font = pFont ? (HFONT)pFont->GetSafeHandle() : NULL;
    SendMessage(WM_SETFONT, WPARAM(font), bRedraw);
    HDC dc = ::GetDC(m_hWnd);
    HGDIOBJ old = font ? ::SelectObject(dc, font) : NULL;
    TEXTMETRIC tm = {};
    ::GetTextMetrics(dc, &tm);
    if (old) ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
    m_nFontHeight = tm.tmHeight;
    m_nLineHeight = std::max(m_nFontHeight, m_nLineHeight);
    SetItemHeight(0, UINT(m_nLineHeight));
}

void CListHier::SetKeys(WORD wExpand, WORD wCollapse, WORD wToggle)
{
    m_wExpandKey = wExpand;
    m_wCollapseKey = wCollapse;
    m_wToggleKey = wToggle;
}

void CListHier::GetKeys(WORD* pwExpand, WORD* pwCollapse, WORD* pwToggle) const
{
    if (pwExpand) *pwExpand = m_wExpandKey;
    if (pwCollapse) *pwCollapse = m_wCollapseKey;
    if (pwToggle) *pwToggle = m_wToggleKey;
}

BOOL CListHier::CreateImageList(int cx, int cy, BOOL bMasked)
{
    if (!EnsureInit() || m_pImageList) return FALSE;
    CImgList* list = new CImgList;
    if (!list->Create(cx, cy, bMasked, 2, 2)) {
        delete list;
        return FALSE;
    }
    m_pImageList = list;
    m_bOwnImages = TRUE;
    m_nLineHeight = std::max(cy, m_nFontHeight);
    if (m_nStyleFlags & LHS_BUTTONS) m_nLineHeight = std::max(m_nLineHeight, 9);
    if (m_hWnd) SetItemHeight(0, UINT(m_nLineHeight));
    return TRUE;
}

// Makes sure there is an image list to add pBitmap to: one of the bitmap's size when the
// list has none (the shared list is created the same way when it is still empty).
BOOL CListHier::EnsureImages(CBitmap* pBitmap, BOOL bMasked)
{
    BITMAP bm = {};
    if (!EnsureInit() || !pBitmap || !pBitmap->GetSafeHandle() || !pBitmap->GetBitmap(&bm)) return FALSE;
    if (!m_pImageList) return CreateImageList(bm.bmWidth, bm.bmHeight, bMasked);
    if (!m_pImageList->IsCreated()) return m_pImageList->Create(bm.bmWidth, bm.bmHeight, bMasked, 2, 2);
    return TRUE;
}

int CListHier::AddLoaded(UINT nIDBitmap, BOOL bMasked, COLORREF crMask)
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(nIDBitmap)) {
        HINSTANCE previous = widgetry::SwitchWidgetryResources(NULL);
        bitmap.LoadBitmap(nIDBitmap);
        widgetry::SwitchWidgetryResources(previous);
    }
    if (!bitmap.GetSafeHandle() || !EnsureImages(&bitmap, bMasked)) return -1;
    return bMasked ? m_pImageList->Add(int(nIDBitmap), &bitmap, crMask)
                   : m_pImageList->AddWithMask(int(nIDBitmap), &bitmap, NULL);
}

int CListHier::AddBitmap(UINT nIDBitmap, COLORREF crMask) { return AddLoaded(nIDBitmap, TRUE, crMask); }

int CListHier::AddUnmaskedBitmap(UINT nIDBitmap) { return AddLoaded(nIDBitmap, FALSE, 0); }

int CListHier::AddImage(int nId, CBitmap* pBitmap, COLORREF crMask)
{
    return EnsureImages(pBitmap, TRUE) ? m_pImageList->Add(nId, pBitmap, crMask) : -1;
}

int CListHier::AddUnmaskedImage(int nId, CBitmap* pBitmap)
{
    return EnsureImages(pBitmap, FALSE) ? m_pImageList->AddWithMask(nId, pBitmap, NULL) : -1;
}

int CListHier::AddImageWithMask(int nId, CBitmap* pBitmap, CBitmap* pMask)
{
    return EnsureImages(pBitmap, TRUE) ? m_pImageList->AddWithMask(nId, pBitmap, pMask) : -1;
}

// Items by key.

int CListHier::GetItemInfo(int nQuery, int nKey) const
{
    HierItem* item = Lookup(nKey);
    if (!item) return -1;
    switch (nQuery) {
    case LHQ_COLLAPSED: return item->expanded ? 0 : 1;
    case LHQ_EXPANDED: return int(item->expanded);
    case LHQ_LEAF: return int(item->leaf);
    case LHQ_LEVEL: return item->level;
    case LHQ_IMAGE: return m_pImageList ? m_pImageList->GetIdOfIndex(item->image) : -1;
    case LHQ_OPENIMAGE: return m_pImageList ? m_pImageList->GetIdOfIndex(item->openImage) : -1;
    case LHQ_CHILDREN: return item->childCount;
    case LHQ_PARENT: return item->parent ? int(item->parent->key) : -1;
    case LHQ_VISIBLE: return int(item->visible);
    case LHQ_SELECTED: return GetSel(LineOfIndex(IndexOf(item)));
    case LHQ_CURRENT: {
        int line = LineOfIndex(IndexOf(item));
        return line >= 0 && line == GetCurSel() ? 1 : 0;
    }
    default: return -1;
    }
}

int CListHier::GetItemText(int nKey, LPTSTR lpszBuffer, int nSize) const
{
    HierItem* item = Lookup(nKey);
    return item ? copyText(*item->text, lpszBuffer, nSize) : 0;
}

int CListHier::SetItemText(int nKey, LPCTSTR lpszText)
{
    HierItem* item = Lookup(nKey);
    if (!item) return -1;
    *item->text = lpszText ? lpszText : "";
    if (item->visible) RedrawLine(LineOfIndex(IndexOf(item)));
    return item->text->GetLength();
}

int CListHier::SetItem(int nKey, LPCTSTR lpszText, int nImage, int nOpenImage)
{
    int result = SetItemText(nKey, lpszText);
    if (result < 0) return -1;
    if (nImage != -1) result = SetItemImage(nKey, nImage);
    if (result >= 0 && nOpenImage != -1) result = SetItemOpenImage(nKey, nOpenImage);
    return result;
}

int CListHier::SetItemImage(int nKey, int nImageId)
{
    HierItem* item = Lookup(nKey);
    if (!item || !m_pImageList || nImageId < 0) return -1;
    item->image = m_pImageList->GetIndexOfId(nImageId);
    return 1;
}

int CListHier::SetItemOpenImage(int nKey, int nImageId)
{
    HierItem* item = Lookup(nKey);
    if (!item || !m_pImageList || nImageId < 0) return -1;
    item->openImage = m_pImageList->GetIndexOfId(nImageId);
    return 1;
}

LONG CListHier::GetItemDataById(int nKey) const
{
    HierItem* item = Lookup(nKey);
    return item ? LONG(item->itemData) : -1;
}

int CListHier::SetItemDataById(int nKey, DWORD dwValue)
{
    HierItem* item = Lookup(nKey);
    if (!item) return -1;
    item->itemData = dwValue;
    return 1;
}

// Items by line.

HierItem* CListHier::ItemOnLine(int nLine) const
{
    if (!m_hWnd || nLine < 0 || nLine >= CListBox::GetCount()) return NULL;
    return static_cast<HierItem*>(GetItemDataPtr(nLine));
}

int CListHier::GetItemId(int nLine) const
{
    HierItem* item = ItemOnLine(nLine);
    return item ? int(item->key) : -1;
}

int CListHier::GetLineInfo(int nQuery, int nLine) const
{
    HierItem* item = ItemOnLine(nLine);
    if (!item) return -1;
    if (nQuery == LHQ_SELECTED) return GetSel(nLine);
    if (nQuery == LHQ_CURRENT) return nLine == GetCurSel() ? 1 : 0;
    return GetItemInfo(nQuery, int(item->key));
}

int CListHier::GetText(int nLine, LPTSTR lpszBuffer, int nSize) const
{
    HierItem* item = ItemOnLine(nLine);
    return item ? copyText(*item->text, lpszBuffer, nSize) : 0;
}

int CListHier::SetText(int nLine, LPCTSTR lpszText)
{
    HierItem* item = ItemOnLine(nLine);
    return item ? SetItemText(int(item->key), lpszText) : -1;
}

int CListHier::SetImage(int nLine, int nImageId)
{
    HierItem* item = ItemOnLine(nLine);
    return item ? SetItemImage(int(item->key), nImageId) : -1;
}

int CListHier::SetOpenImage(int nLine, int nImageId)
{
    HierItem* item = ItemOnLine(nLine);
    return item ? SetItemOpenImage(int(item->key), nImageId) : -1;
}

LONG CListHier::GetItemData(int nLine) const
{
    HierItem* item = ItemOnLine(nLine);
    return item ? LONG(item->itemData) : -1;
}

int CListHier::SetItemData(int nLine, DWORD dwValue)
{
    HierItem* item = ItemOnLine(nLine);
    return item ? SetItemDataById(int(item->key), dwValue) : -1;
}

int CListHier::DeleteLine(int nLine)
{
    HierItem* item = ItemOnLine(nLine);
    if (!item) return -1;
    int current = GetCurSel();
    int removed = DeleteItem(int(item->key), TRUE);
    if (current >= 0) {
        if (current < CListBox::GetCount()) SetCurLine(current);
        else if (current > 0) SetCurLine(current - 1);
    }
    return removed;
}

int CListHier::MoveLine(int nSrcLine, int nDstLine, UINT nMode, BOOL bCopy)
{
    HierItem* src = ItemOnLine(nSrcLine);
    HierItem* dst = ItemOnLine(nDstLine);
    if (!src || !dst) return -1;
    int result = MoveItem(int(src->key), int(dst->key), nMode, bCopy);
    if (result >= 0) SetCurLine(LineOfIndex(IndexOf(dst)));
    return result;
}

void CListHier::RedrawLine(int nLine)
{
    if (!m_hWnd || nLine < 0 || m_nLineHeight <= 0) return;
    CRect client;
    GetClientRect(&client);
    int top = GetTopIndex(), last = top + client.Height() / m_nLineHeight - 1;
    if (nLine < top || nLine > last) return;
    CRect row;
    if (GetItemRect(nLine, &row) != LB_ERR) InvalidateRect(&row, TRUE);
}

int CListHier::SetCurLine(int nLine)
{
    if (!m_hWnd) return -1;
    int previous = GetCurSel();
    if (SetCurSel(nLine) == LB_ERR) return -1;
    if (previous != nLine && (GetStyle() & LBS_NOTIFY)) {
        CWnd* parent = GetParent();
        if (parent)
            parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), LBN_SELCHANGE), LPARAM(m_hWnd));
    }
    return nLine;
}

int CListHier::LineFromPoint(int x, int y) const
{
    if (x < 0 || y < 0 || m_nLineHeight <= 0 || !m_hWnd) return -1;
    int line = GetTopIndex() + y / m_nLineHeight;
    return line < CListBox::GetCount() ? line : -1;
}

void CListHier::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight = UINT(m_nLineHeight);
}
