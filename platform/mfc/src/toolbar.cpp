// CToolBar: the bar over the common controls' toolbar; buttons, the image strip, the
// toolbar resource, and the update of the buttons from the frame's handlers.
#include <vector>

#include "afxext.h"

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

// Updates one button of a tool bar from a handler's requests.
class CToolCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        CToolBar* bar = static_cast<CToolBar*>(m_pOther);
        UINT style = bar->GetButtonStyle(int(m_nIndex)) & ~UINT(TBBS_DISABLED);
        if (!bOn) style = (style | TBBS_DISABLED) & ~UINT(TBBS_PRESSED);
        bar->SetButtonStyle(int(m_nIndex), style);
    }
    // A checked button becomes a check box, as it shows its state.
    void SetCheck(int nCheck) override
    {
        CToolBar* bar = static_cast<CToolBar*>(m_pOther);
        UINT style = bar->GetButtonStyle(int(m_nIndex)) & ~UINT(TBBS_CHECKED | TBBS_INDETERMINATE);
        if (nCheck == 1) style |= TBBS_CHECKED;
        if (nCheck == 2) style |= TBBS_INDETERMINATE;
        bar->SetButtonStyle(int(m_nIndex), style | TBBS_CHECKBOX);
    }
    void SetText(LPCTSTR) override {}
};

UINT styleOf(const TBBUTTON& button) { return MAKELONG(button.fsStyle, button.fsState ^ TBSTATE_ENABLED); }

} // namespace

CToolBar::CToolBar()
    : m_hbmImageWell(NULL), m_hRsrcImageWell(NULL), m_hInstImageWell(NULL), m_sizeButton(23, 22), m_sizeImage(16, 15)
{
    m_cxLeftBorder = m_cxRightBorder = 4;
    m_cyTopBorder = m_cyBottomBorder = 2;
}

CToolBar::~CToolBar()
{
    DestroyWindow();
    if (m_hbmImageWell != NULL) ::DeleteObject(m_hbmImageWell);
}

// The control does not place itself: the frame's layout does (WM_SIZEPARENT).
BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    DWORD controlStyle = (dwStyle & ~CBRS_ALL) | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
    if ((dwStyle & CBRS_TOOLTIPS) != 0) controlStyle |= TBSTYLE_TOOLTIPS;
    ::InitCommonControls();
    m_dwStyle = dwStyle & CBRS_ALL;
    if (!CWnd::Create(TOOLBARCLASSNAME, NULL, controlStyle, CRect(0, 0, 0, 0), pParentWnd, nID)) return FALSE;
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    SetSizes(m_sizeButton, m_sizeImage);
    return TRUE;
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
    if (m_hWnd == NULL) return;
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELONG(sizeImage.cx, sizeImage.cy));
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELONG(sizeButton.cx, sizeButton.cy));
    Invalidate();
}

void CToolBar::SetHeight(int cyHeight)
{
    int extra = cyHeight - m_sizeButton.cy - m_cyTopBorder - m_cyBottomBorder;
    if (extra < 0) extra = 0;
    m_cyBottomBorder += extra / 2;
    m_cyTopBorder += extra - extra / 2;
    Invalidate();
}

BOOL CToolBar::LoadToolBar(LPCTSTR lpszResourceName)
{
    HINSTANCE instance = AfxFindResourceHandle(lpszResourceName, RT_TOOLBAR);
    HRSRC resource = ::FindResource(instance, lpszResourceName, RT_TOOLBAR);
    if (resource == NULL) return FALSE;
    HGLOBAL global = ::LoadResource(instance, resource);
    const BYTE* data = global != NULL ? static_cast<const BYTE*>(::LockResource(global)) : NULL;
    DWORD size = ::SizeofResource(instance, resource);
    if (data == NULL || size < 8) return FALSE;
    auto word = [data](size_t i) { return WORD(data[2 * i] | data[2 * i + 1] << 8); };
    WORD count = word(3);
    if (word(0) != 1 || size < 8 + 2 * DWORD(count) || word(1) == 0 || word(2) == 0) return FALSE;
    std::vector<UINT> items(count);
    for (WORD i = 0; i < count; ++i) items[i] = word(4 + i);
    if (!SetButtons(items.data(), count)) return FALSE;
    SetSizes(CSize(word(1) + 7, word(2) + 7), CSize(word(1), word(2)));
    return LoadBitmap(lpszResourceName);
}

BOOL CToolBar::LoadBitmap(LPCTSTR lpszResourceName)
{
    HINSTANCE instance = AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
    HRSRC resource = ::FindResource(instance, lpszResourceName, RT_BITMAP);
    if (resource == NULL) return FALSE;
    HBITMAP bitmap = AfxLoadSysColorBitmap(instance, resource);
    if (!SetBitmap(bitmap)) {
        if (bitmap != NULL) ::DeleteObject(bitmap);
        return FALSE;
    }
    m_hInstImageWell = instance;
    m_hRsrcImageWell = resource;
    return TRUE;
}

// The control keeps the strip as given; the bar deletes the one it replaces.
BOOL CToolBar::SetBitmap(HBITMAP hbmImageWell)
{
    if (hbmImageWell == NULL || m_hWnd == NULL) return FALSE;
    BITMAP info = {};
    ::GetObject(hbmImageWell, sizeof info, &info);
    int images = m_sizeImage.cx > 0 ? info.bmWidth / m_sizeImage.cx : 0;
    if (m_hbmImageWell != NULL) {
        TBREPLACEBITMAP replace = {NULL, UINT_PTR(m_hbmImageWell), NULL, UINT_PTR(hbmImageWell), images};
        if (!SendMessage(TB_REPLACEBITMAP, 0, LPARAM(&replace))) return FALSE;
        ::DeleteObject(m_hbmImageWell);
    } else {
        TBADDBITMAP add = {NULL, UINT_PTR(hbmImageWell)};
        if (SendMessage(TB_ADDBITMAP, WPARAM(images), LPARAM(&add)) < 0) return FALSE;
    }
    m_hbmImageWell = hbmImageWell;
    Invalidate();
    return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    if (m_hWnd == NULL || nIDCount < 0) return FALSE;
    while (SendMessage(TB_BUTTONCOUNT) > 0)
        if (!SendMessage(TB_DELETEBUTTON, 0)) return FALSE;
    int image = 0;
    for (int i = 0; i < nIDCount; ++i) {
        TBBUTTON button = {};
        button.idCommand = lpIDArray != NULL ? int(lpIDArray[i]) : 0;
        if (button.idCommand == 0) {
            button.fsStyle = TBSTYLE_SEP;
            button.iBitmap = 8;
        } else {
            button.fsState = TBSTATE_ENABLED;
            button.iBitmap = image++;
        }
        if (!SendMessage(TB_ADDBUTTONS, 1, LPARAM(&button))) return FALSE;
    }
    m_nCount = nIDCount;
    return TRUE;
}

int CToolBar::CommandToIndex(UINT nIDFind) const { return int(::SendMessage(m_hWnd, TB_COMMANDTOINDEX, nIDFind, 0)); }

BOOL CToolBar::getButton(int nIndex, TBBUTTON& button) const
{
    button = TBBUTTON{};
    return BOOL(::SendMessage(m_hWnd, TB_GETBUTTON, WPARAM(nIndex), LPARAM(&button)));
}

// The control has no message to change a button: it is put back in its place.
void CToolBar::setButton(int nIndex, const TBBUTTON& button)
{
    TBBUTTON now;
    if (!getButton(nIndex, now)) return;
    if (now.idCommand == button.idCommand && now.fsStyle == button.fsStyle && now.iBitmap == button.iBitmap) {
        if (now.fsState != button.fsState)
            SendMessage(TB_SETSTATE, WPARAM(button.idCommand), MAKELONG(button.fsState, 0));
        // Two buttons may share a command: the state must land on this one.
        if (getButton(nIndex, now) && now.fsState == button.fsState) return;
    }
    SetRedraw(FALSE);
    SendMessage(TB_DELETEBUTTON, WPARAM(nIndex));
    SendMessage(TB_INSERTBUTTON, WPARAM(nIndex), LPARAM(&button));
    SetRedraw(TRUE);
    Invalidate();
}

UINT CToolBar::GetItemID(int nIndex) const
{
    TBBUTTON button;
    return getButton(nIndex, button) ? UINT(button.idCommand) : 0;
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    if (!::SendMessage(m_hWnd, TB_GETITEMRECT, WPARAM(nIndex), LPARAM(lpRect))) ::SetRectEmpty(lpRect);
}

UINT CToolBar::GetButtonStyle(int nIndex) const
{
    TBBUTTON button;
    return getButton(nIndex, button) ? styleOf(button) : 0;
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    TBBUTTON button;
    if (!getButton(nIndex, button)) return;
    button.fsStyle = BYTE(LOWORD(nStyle));
    button.fsState = BYTE(HIWORD(nStyle) ^ TBSTATE_ENABLED);
    setButton(nIndex, button);
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const
{
    TBBUTTON button;
    if (!getButton(nIndex, button)) {
        nID = nStyle = 0;
        iImage = 0;
        return;
    }
    nID = UINT(button.idCommand);
    nStyle = styleOf(button);
    iImage = button.iBitmap;
}

void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage)
{
    TBBUTTON button;
    if (!getButton(nIndex, button)) return;
    button.idCommand = int(nID);
    button.fsStyle = BYTE(LOWORD(nStyle));
    button.fsState = BYTE(HIWORD(nStyle) ^ TBSTATE_ENABLED);
    button.iBitmap = iImage;
    setButton(nIndex, button);
    // A separator's new width moves the buttons after it, and may change the bar's size.
    if ((nStyle & TBBS_SEPARATOR) != 0)
        if (CFrameWnd* frame = GetDockingFrame()) frame->DelayRecalcLayout();
}

BOOL CToolBar::SetButtonText(int nIndex, LPCTSTR lpszText)
{
    TBBUTTON button;
    if (!getButton(nIndex, button) || lpszText == NULL) return FALSE;
    // The control's string list takes texts ended by a double NUL.
    CString text(lpszText);
    std::vector<char> list(text.GetLength() + 2, '\0');
    memcpy(list.data(), LPCTSTR(text), text.GetLength());
    LRESULT index = SendMessage(TB_ADDSTRING, 0, LPARAM(list.data()));
    if (index < 0) return FALSE;
    button.iString = INT_PTR(index);
    setButton(nIndex, button);
    return TRUE;
}

CString CToolBar::GetButtonText(int nIndex) const
{
    CString text;
    UINT nID = GetItemID(nIndex);
    char buffer[256] = {};
    if (nID != 0 && ::SendMessage(m_hWnd, TB_GETBUTTONTEXT, nID, LPARAM(buffer)) > 0) text = buffer;
    return text;
}

// Along the edge the whole length when stretched, else the buttons' extent; across it
// the tallest button and the borders.
CSize CToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize extent(m_cxLeftBorder + m_cxRightBorder, m_sizeButton.cy + m_cyTopBorder + m_cyBottomBorder);
    int count = m_hWnd != NULL ? int(SendMessage(TB_BUTTONCOUNT)) : 0;
    for (int i = 0; i < count; ++i) {
        CRect item;
        GetItemRect(i, &item);
        extent.cx = std::max<int>(extent.cx, item.right + m_cxRightBorder);
        extent.cy = std::max<int>(extent.cy, item.bottom + m_cyBottomBorder);
    }
    if (bStretch) {
        if (bHorz)
            extent.cx = 32767;
        else
            extent.cy = 32767;
    }
    return extent;
}

int CToolBar::OnToolHitTest(CPoint point, TOOLINFO*) const
{
    int count = int(::SendMessage(m_hWnd, TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        TBBUTTON button;
        if (!getButton(i, button) || (button.fsStyle & TBSTYLE_SEP) != 0 || button.idCommand == 0) continue;
        CRect item;
        GetItemRect(i, &item);
        if (item.PtInRect(point)) return button.idCommand;
    }
    return -1;
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CToolCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = UINT(SendMessage(TB_BUTTONCOUNT));
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        TBBUTTON button;
        if (!getButton(int(state.m_nIndex), button) || (button.fsStyle & TBSTYLE_SEP) != 0) continue;
        state.m_nID = UINT(button.idCommand);
        // The bar's owner may handle the update itself.
        if (CWnd::OnCmdMsg(0, int(MAKELONG(WORD(CN_UPDATE_COMMAND_UI), WM_COMMAND + WM_REFLECT_BASE)), &state, NULL))
            continue;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
    // Controls in the bar's separators.
    UpdateDialogControls(pTarget, bDisableIfNoHndler);
}

// The control paints the buttons; the bar's borders are drawn over them.
void CToolBar::OnPaint() { Default(); }

BOOL CToolBar::OnEraseBkgnd(CDC*) { return BOOL(Default()); }

void CToolBar::OnSize(UINT nType, int cx, int cy)
{
    CControlBar::OnSize(nType, cx, cy);
    Invalidate();
}
