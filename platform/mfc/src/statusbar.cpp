// CStatusBar: the pane table (indicators, widths, styles, texts), the message pane that
// takes the window text, the layout of the panes and their update from the frame's
// handlers, shown through the common controls' status bar.
#include <vector>

#include "afxext.h"
#include "win32/user_language.h"

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_GETTEXT, OnGetText)
    ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
    ON_MESSAGE(WM_SETFONT, OnSetFont)
    ON_MESSAGE(WM_GETFONT, OnGetFont)
END_MESSAGE_MAP()

namespace {

// Text area to pane edge: the sunken edge and a margin on each side.
const int kPaneExtra = 6;

class CStatusCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        CStatusBar* bar = static_cast<CStatusBar*>(m_pOther);
        UINT style = bar->GetPaneStyle(int(m_nIndex)) & ~UINT(SBPS_DISABLED);
        if (!bOn) style |= SBPS_DISABLED;
        bar->SetPaneStyle(int(m_nIndex), style);
    }
    // A checked pane pops out.
    void SetCheck(int nCheck) override
    {
        CStatusBar* bar = static_cast<CStatusBar*>(m_pOther);
        UINT style = bar->GetPaneStyle(int(m_nIndex)) & ~UINT(SBPS_POPOUT);
        if (nCheck != 0) style |= SBPS_POPOUT;
        bar->SetPaneStyle(int(m_nIndex), style);
    }
    void SetText(LPCTSTR lpszText) override
    {
        static_cast<CStatusBar*>(m_pOther)->SetPaneText(int(m_nIndex), lpszText);
    }
};

// In the user's language, as the English and French keyboards' systems name the keys.
const Win32Translation kStandardTexts[] = {
    {AFX_IDS_IDLEMESSAGE, "Ready", "Pr\xEAt"}, {ID_INDICATOR_EXT, "EXT", "EXT"},   {ID_INDICATOR_CAPS, "CAP", "MAJ"},
    {ID_INDICATOR_NUM, "NUM", "NUM"},        {ID_INDICATOR_SCRL, "SCRL", "DEF"}, {ID_INDICATOR_OVR, "OVR", "RFP"},
    {ID_INDICATOR_REC, "REC", "ENR"},
};

} // namespace

LPCTSTR mfc::standardBarText(UINT nID)
{
    return win32TranslatedText(kStandardTexts, nID);
}

CStatusBar::CStatusBar() : m_cxSizeBox(0), m_hFont(NULL)
{
    m_cxLeftBorder = 2;
    m_cxRightBorder = 0;
    m_cyTopBorder = 2;
    m_cyBottomBorder = 0;
    m_cxDefaultGap = 2;
}

CStatusBar::~CStatusBar()
{
    DestroyWindow();
    freePanes();
}

void CStatusBar::freePanes()
{
    for (int i = 0; i < m_nCount; ++i) _GetPanePtr(i)->~AFX_STATUSPANE();
    AllocElements(0, sizeof(AFX_STATUSPANE));
}

BOOL CStatusBar::allocPanes(int nCount)
{
    freePanes();
    if (!AllocElements(nCount, sizeof(AFX_STATUSPANE))) return FALSE;
    for (int i = 0; i < nCount; ++i) new (_GetPanePtr(i)) AFX_STATUSPANE();
    return TRUE;
}

// A frame that can be sized gets the size grip in the bar's corner.
BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    DWORD controlStyle = (dwStyle & ~CBRS_ALL) | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
    keepRoomForGrip(pParentWnd);
    if (m_cxSizeBox != 0) controlStyle |= SBARS_SIZEGRIP;
    ::InitCommonControls();
    m_dwStyle = dwStyle & CBRS_ALL;
    if (!CWnd::Create(STATUSCLASSNAME, NULL, controlStyle, CRect(0, 0, 0, 0), pParentWnd, nID)) return FALSE;
    return TRUE;
}

void CStatusBar::keepRoomForGrip(CWnd* pParentWnd)
{
    m_cxSizeBox = pParentWnd != NULL && (pParentWnd->GetStyle() & WS_THICKFRAME) != 0 ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
}

HFONT CStatusBar::barFont() const
{
    return m_hFont != NULL ? m_hFont : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    if (nIDCount < 0 || !allocPanes(nIDCount)) return FALSE;
    BOOL result = TRUE;
    if (lpIDArray != NULL) {
        HDC screen = ::GetDC(NULL);
        HGDIOBJ oldFont = ::SelectObject(screen, barFont());
        for (int i = 0; i < nIDCount; ++i) {
            AFX_STATUSPANE* pane = _GetPanePtr(i);
            pane->nID = lpIDArray[i];
            if (pane->nID == ID_SEPARATOR) {
                pane->cxText = ::GetSystemMetrics(SM_CXSCREEN) / 4;
                if (i == 0) pane->nStyle |= SBPS_STRETCH | SBPS_NOBORDERS;
                continue;
            }
            if (!pane->strText.LoadString(pane->nID)) {
                LPCTSTR standard = mfc::standardBarText(pane->nID);
                if (standard == NULL) {
                    result = FALSE;
                    break;
                }
                pane->strText = standard;
            }
            SIZE extent = {};
            ::GetTextExtentPoint32(screen, pane->strText, pane->strText.GetLength(), &extent);
            pane->cxText = extent.cx;
        }
        ::SelectObject(screen, oldFont);
        ::ReleaseDC(NULL, screen);
    }
    showPanes();
    return result;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (int i = 0; i < m_nCount; ++i)
        if (_GetPanePtr(i)->nID == nIDFind) return i;
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_nCount ? _GetPanePtr(nIndex)->nID : 0;
}

void CStatusBar::calcPaneRects(CRect* rects) const
{
    CRect inside;
    GetClientRect(&inside);
    CalcInsideRect(inside, TRUE);
    // A pane without width or border shows nothing and takes no room, not even its gap.
    auto room = [this](int i) {
        const AFX_STATUSPANE* pane = _GetPanePtr(i);
        return pane->cxText == 0 && (pane->nStyle & SBPS_NOBORDERS) != 0 ? 0 : pane->cxText + kPaneExtra;
    };
    int total = 0;
    for (int i = 0; i < m_nCount; ++i) total += room(i) + (i > 0 && room(i) > 0 ? m_cxDefaultGap : 0);
    int spare = std::max(0, inside.Width() - m_cxSizeBox - total);
    int x = inside.left;
    for (int i = 0; i < m_nCount; ++i) {
        const AFX_STATUSPANE* pane = _GetPanePtr(i);
        int width = room(i);
        if ((pane->nStyle & SBPS_STRETCH) != 0) {
            width += spare;
            spare = 0;
        }
        if (width == 0) {
            rects[i].SetRect(x - m_cxDefaultGap, inside.top, x - m_cxDefaultGap, inside.bottom);
            continue;
        }
        rects[i].SetRect(x, inside.top, x + width, inside.bottom);
        x += width + m_cxDefaultGap;
    }
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    ::SetRectEmpty(lpRect);
    if (nIndex < 0 || nIndex >= m_nCount || m_hWnd == NULL) return;
    std::vector<CRect> rects(m_nCount);
    calcPaneRects(rects.data());
    *lpRect = rects[nIndex];
}

void CStatusBar::GetPaneText(int nIndex, CString& rString) const
{
    rString = nIndex >= 0 && nIndex < m_nCount ? _GetPanePtr(nIndex)->strText : CString();
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    CString text;
    GetPaneText(nIndex, text);
    return text;
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate)
{
    if (nIndex < 0 || nIndex >= m_nCount) return FALSE;
    AFX_STATUSPANE* pane = _GetPanePtr(nIndex);
    CString text = lpszNewText != NULL ? lpszNewText : "";
    if (pane->strText == text) return TRUE;
    pane->strText = text;
    showPaneText(nIndex);
    if (bUpdate && m_hWnd != NULL) UpdateWindow();
    return TRUE;
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    if (nIndex < 0 || nIndex >= m_nCount) {
        nID = nStyle = 0;
        cxWidth = 0;
        return;
    }
    const AFX_STATUSPANE* pane = _GetPanePtr(nIndex);
    nID = pane->nID;
    nStyle = pane->nStyle;
    cxWidth = pane->cxText;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    if (nIndex < 0 || nIndex >= m_nCount) return;
    AFX_STATUSPANE* pane = _GetPanePtr(nIndex);
    BOOL layout = pane->cxText != cxWidth || ((pane->nStyle ^ nStyle) & SBPS_STRETCH) != 0;
    pane->nID = nID;
    pane->nStyle = nStyle;
    pane->cxText = std::max(0, cxWidth);
    if (layout)
        showPanes();
    else
        showPaneText(nIndex);
}

UINT CStatusBar::GetPaneStyle(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_nCount ? _GetPanePtr(nIndex)->nStyle : 0;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    if (nIndex < 0 || nIndex >= m_nCount || _GetPanePtr(nIndex)->nStyle == nStyle) return;
    UINT nID;
    UINT old;
    int width;
    GetPaneInfo(nIndex, nID, old, width);
    SetPaneInfo(nIndex, nID, nStyle, width);
}

// Parts end where the panes do; a disabled pane shows no text.
void CStatusBar::showPanes()
{
    if (m_hWnd == NULL) return;
    std::vector<CRect> rects(m_nCount);
    calcPaneRects(rects.data());
    std::vector<int> edges(m_nCount);
    for (int i = 0; i < m_nCount; ++i) edges[i] = rects[i].right;
    ::SendMessage(m_hWnd, SB_SETPARTS, WPARAM(m_nCount), LPARAM(edges.data()));
    for (int i = 0; i < m_nCount; ++i) showPaneText(i);
}

void CStatusBar::showPaneText(int nIndex)
{
    if (m_hWnd == NULL) return;
    const AFX_STATUSPANE* pane = _GetPanePtr(nIndex);
    UINT kind = pane->nStyle & (SBT_NOBORDERS | SBT_POPOUT | SBT_OWNERDRAW);
    LPCTSTR text = (pane->nStyle & SBPS_DISABLED) != 0 ? "" : LPCTSTR(pane->strText);
    LPARAM lParam = (kind & SBT_OWNERDRAW) != 0 ? LPARAM(nIndex) : LPARAM(text);
    ::SendMessage(m_hWnd, SB_SETTEXT, WPARAM(nIndex) | kind, lParam);
}

CSize CStatusBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    HDC screen = ::GetDC(NULL);
    HGDIOBJ oldFont = ::SelectObject(screen, barFont());
    TEXTMETRIC tm = {};
    ::GetTextMetrics(screen, &tm);
    ::SelectObject(screen, oldFont);
    ::ReleaseDC(NULL, screen);
    CSize size = CControlBar::CalcFixedLayout(bStretch, bHorz);
    size.cy = tm.tmHeight + m_cyTopBorder + m_cyBottomBorder + 4;
    return size;
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CStatusCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = UINT(m_nCount);
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = _GetPanePtr(int(state.m_nIndex))->nID;
        // Panes always show: a pane nobody handles keeps its text.
        if (state.m_nID != ID_SEPARATOR) state.DoUpdate(pTarget, FALSE);
    }
    (void)bDisableIfNoHndler;
}

void CStatusBar::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CStatusBar::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM) return CControlBar::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult != NULL) *pResult = TRUE;
    return TRUE;
}

void CStatusBar::OnPaint() { Default(); }

BOOL CStatusBar::OnEraseBkgnd(CDC*) { return BOOL(Default()); }

void CStatusBar::OnSize(UINT nType, int cx, int cy)
{
    CControlBar::OnSize(nType, cx, cy);
    showPanes();
}

// The window text is the message pane's (the first ID_SEPARATOR pane).
LRESULT CStatusBar::OnSetText(WPARAM, LPARAM lParam)
{
    int index = CommandToIndex(ID_SEPARATOR);
    if (index < 0) return -1;
    return SetPaneText(index, reinterpret_cast<LPCTSTR>(lParam)) ? 0 : -1;
}

LRESULT CStatusBar::OnGetText(WPARAM wParam, LPARAM lParam)
{
    int index = CommandToIndex(ID_SEPARATOR);
    if (index < 0 || lParam == 0 || wParam == 0) return 0;
    const CString& text = _GetPanePtr(index)->strText;
    int n = std::min<int>(text.GetLength(), int(wParam) - 1);
    memcpy(reinterpret_cast<LPTSTR>(lParam), LPCTSTR(text), size_t(n));
    reinterpret_cast<LPTSTR>(lParam)[n] = '\0';
    return n;
}

LRESULT CStatusBar::OnGetTextLength(WPARAM, LPARAM)
{
    int index = CommandToIndex(ID_SEPARATOR);
    return index < 0 ? 0 : _GetPanePtr(index)->strText.GetLength();
}

LRESULT CStatusBar::OnSetFont(WPARAM wParam, LPARAM)
{
    m_hFont = reinterpret_cast<HFONT>(wParam);
    LRESULT result = Default();
    showPanes();
    return result;
}

LRESULT CStatusBar::OnGetFont(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(barFont()); }
