// The editors' edit control (key routing and character filtering), the character check
// of the cell kinds, the decimal character and the shared-bitmap button.
#include <memory>

#include "widgetry/grid_editors.h"
#include "widgetry/widgetry_state.h"
#include "widgetry_module.h"

GridEditorIds& GridEditorIdentifiers()
{
    static GridEditorIds ids;
    return ids;
}

namespace {
char readDecimalChar()
{
    char value[16] = "";
    ::GetProfileString("intl", "sDecimal", ",", value, sizeof value);
    return value[0] ? value[0] : '.';
}
char decimalChar = readDecimalChar();
} // namespace

char GridDecimalChar() { return decimalChar; }
void ReloadGridDecimalChar() { decimalChar = readDecimalChar(); }

BOOL GridCheckChar(char* pChar, LPCTSTR lpszText, DWORD dwSelection, DWORD dwFlags, BOOL bAllowBackspace)
{
    if ((dwFlags & (GCF_ENUM | GCF_LISTONLY)) == (GCF_ENUM | GCF_LISTONLY)) return FALSE;
    DWORD kind = dwFlags & 15;
    if (kind == GCF_TEXT) return TRUE;
    if (kind != GCF_INTEGER && kind != GCF_REAL) return FALSE;
    char c = *pChar;
    const char* text = lpszText ? lpszText : "";
    int start = LOWORD(dwSelection), end = HIWORD(dwSelection);
    auto outside = [&](char wanted) {
        for (int i = 0; text[i]; ++i)
            if (text[i] == wanted && (i < start || i >= end)) return true;
        return false;
    };
    if (c >= '0' && c <= '9') return TRUE;
    if (c == 8) return bAllowBackspace;
    if (c == '-') return start == 0 && !outside('-');
    char dec = GridDecimalChar();
    if (c == '.' || c == dec) {
        if (kind == GCF_INTEGER) return FALSE;
        if (outside(c)) return FALSE;
        if (c == dec && outside('.')) return FALSE;
        *pChar = '.';
        return TRUE;
    }
    return FALSE;
}

// CGridInPlaceEdit.
BEGIN_MESSAGE_MAP(CGridInPlaceEdit, CEdit)
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_CONTROL_REFLECT_EX(EN_UPDATE, OnUpdate)
    ON_WM_LBUTTONDBLCLK()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

CGridInPlaceEdit::CGridInPlaceEdit()
    : m_pOwner(nullptr), m_nFlags(0), m_pfnOldProc(nullptr), m_nEnterKey(0), m_nEndKey(0)
{
}

void CGridInPlaceEdit::OnChar(UINT nChar, UINT, UINT)
{
    const GridEditorIds& ids = GridEditorIdentifiers();
    if (nChar == 13) {
        if (m_pOwner) m_pOwner->SendMessage(WM_COMMAND, ids.validate);
        return;
    }
    if (nChar == 27) {
        if (m_pOwner) m_pOwner->SendMessage(WM_COMMAND, ids.cancel);
        return;
    }
    CString text;
    GetWindowText(text);
    char c = char(nChar);
    if (!GridCheckChar(&c, text, GetSel(), m_nFlags, TRUE)) return;
    m_strAccepted = text + CString(c, 1);
    if (UINT(BYTE(c)) == (nChar & 0xFF)) Default();
    else SendMessage(WM_CHAR, BYTE(c));
}

void CGridInPlaceEdit::OnKeyDown(UINT nChar, UINT, UINT)
{
    const GridEditorIds& ids = GridEditorIdentifiers();
    if (nChar == VK_RETURN) {
        m_nEndKey = 13;
        if (m_pOwner) {
            m_pOwner->SendMessage(WM_COMMAND, ids.validate);
            if (m_nEnterKey) m_pOwner->PostMessage(WM_KEYDOWN, m_nEnterKey);
        }
        return;
    }
    bool leave = false;
    int start = 0, end = 0;
    GetSel(start, end);
    if (nChar == VK_UP || nChar == VK_DOWN) leave = true;
    else if (nChar == VK_LEFT) leave = end == 0;
    else if (nChar == VK_RIGHT) leave = end == GetWindowTextLength();
    if (leave) {
        m_nEndKey = nChar;
        if (m_pOwner) {
            m_pOwner->SendMessage(WM_COMMAND, ids.validate);
            m_pOwner->SendMessage(WM_KEYDOWN, nChar);
        }
        return;
    }
    if ((m_nFlags & 15) == 0) return;
    Default();
}

BOOL CGridInPlaceEdit::OnUpdate()
{
    CString text;
    GetWindowText(text);
    if (text == m_strAccepted) return FALSE;
    bool accept = true;
    if (text.IsEmpty()) {
        if ((m_nFlags & 15) == 0) accept = false;
        else if ((m_nFlags & (GCF_ENUM | GCF_LISTONLY)) == (GCF_ENUM | GCF_LISTONLY)) {
            CComboBox* list = static_cast<CComboBox*>(GetParent());
            accept = list && ::SendMessage(list->m_hWnd, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM("")) >= 0;
        }
    } else {
        for (int i = 0; i < text.GetLength() && accept; ++i) {
            char c = text[i];
            accept = GridCheckChar(&c, text.Left(i), MAKELONG(i, i), m_nFlags, TRUE) != FALSE;
        }
    }
    if (accept) m_strAccepted = text;
    else SetWindowText(m_strAccepted);
    return FALSE;  // the parent sees the notification as well
}

void CGridInPlaceEdit::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (m_pOwner) m_pOwner->SendMessage(WM_LBUTTONDBLCLK, nFlags, MAKELPARAM(point.x, point.y));
}

UINT CGridInPlaceEdit::OnGetDlgCode() { return DLGC_WANTALLKEYS; }

// CStateBitmapButton: the bitmaps are shared through one cache while buttons live.
namespace {
struct BitmapCache {
    CMapStringToPtr bitmaps;
    int buttons = 0;
    BitmapCache() { bitmaps.InitHashTable(10); }
    ~BitmapCache() { clear(); }
    void clear()
    {
        POSITION pos = bitmaps.GetStartPosition();
        while (pos) {
            CString name;
            void* p;
            bitmaps.GetNextAssoc(pos, name, p);
            delete static_cast<CBitmap*>(p);
        }
        bitmaps.RemoveAll();
    }
};
BitmapCache& cache()
{
    static BitmapCache c;
    return c;
}

// The named bitmap from the cache, loaded from the library's resources on first use.
CBitmap* sharedBitmap(LPCTSTR name)
{
    void* p = nullptr;
    if (cache().bitmaps.Lookup(name, p) && p) return static_cast<CBitmap*>(p);
    auto* bitmap = new CBitmap;
    cache().bitmaps.SetAt(name, bitmap);
    HINSTANCE previous = widgetry::SwitchWidgetryResources(NULL);
    BOOL loaded = bitmap->LoadBitmap(name);
    widgetry::SwitchWidgetryResources(previous);
    // A client without state object: the library's own resources directly.
    if (!loaded && widgetry::extensionModule.hResource) {
        HBITMAP h = ::LoadBitmap(widgetry::extensionModule.hResource, name);
        if (h) bitmap->Attach(h);
    }
    return bitmap;
}
bool hasImage(CBitmap* b) { return b && b->GetSafeHandle(); }
} // namespace

CStateBitmapButton::CStateBitmapButton()
    : m_pUp(nullptr), m_pDown(nullptr), m_pFocus(nullptr), m_pDisabled(nullptr), m_nWidth(0), m_nHeight(0)
{
    ++cache().buttons;
}

CStateBitmapButton::~CStateBitmapButton()
{
    if (m_hWnd) DestroyWindow();
    if (--cache().buttons == 0) cache().clear();
}

BOOL CStateBitmapButton::LoadBitmaps(LPCTSTR up, LPCTSTR down, LPCTSTR focus, LPCTSTR disabled)
{
    BOOL ok = TRUE;
    if (up) {
        m_pUp = sharedBitmap(up);
        if (!hasImage(m_pUp)) return FALSE;
        BITMAP bm{};
        m_pUp->GetBitmap(&bm);
        m_nWidth = bm.bmWidth;
        m_nHeight = bm.bmHeight;
    }
    CBitmap** slots[] = {&m_pDown, &m_pFocus, &m_pDisabled};
    LPCTSTR names[] = {down, focus, disabled};
    for (int i = 0; i < 3; ++i) {
        if (!names[i]) continue;
        *slots[i] = sharedBitmap(names[i]);
        if (!hasImage(*slots[i])) ok = FALSE;
    }
    return ok;
}

void CStateBitmapButton::DrawItem(LPDRAWITEMSTRUCT dis)
{
    CBitmap* bitmap = m_pUp;
    if ((dis->itemState & ODS_SELECTED) && hasImage(m_pDown)) bitmap = m_pDown;
    else if ((dis->itemState & ODS_FOCUS) && hasImage(m_pFocus)) bitmap = m_pFocus;
    else if ((dis->itemState & ODS_DISABLED) && hasImage(m_pDisabled)) bitmap = m_pDisabled;
    if (!hasImage(bitmap)) return;
    BITMAP bm{};
    bitmap->GetBitmap(&bm);
    m_nWidth = bm.bmWidth;
    m_nHeight = bm.bmHeight;
    CDC* dc = CDC::FromHandle(dis->hDC);
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* old = memory.SelectObject(bitmap);
    const RECT& r = dis->rcItem;
    dc->StretchBlt(r.left, r.top, r.right - r.left, r.bottom - r.top, &memory, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
    memory.SelectObject(old);
}
