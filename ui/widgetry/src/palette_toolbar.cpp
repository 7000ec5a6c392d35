// The palette toolbar: construction and the client's shared tooltip, creation as a
// floating palette or a docked bar, and its button table.
#include <cstring>

#include "widgetry/palette_toolbar.h"
#include "widgetry/tool_tip_wnd.h"
#include "widgetry/widgetry_state.h"
#include "palette_caption.h"

BEGIN_MESSAGE_MAP(CPaletteToolBar, COldToolBar)
    ON_WM_SYSCOLORCHANGE()
    ON_WM_MOUSEACTIVATE()
    ON_WM_NCACTIVATE()
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
    ON_WM_NCHITTEST()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_HSCROLL()
END_MESSAGE_MAP()

namespace {
constexpr UINT kDockedID = 0xE800;
}

CPaletteToolBar::CPaletteToolBar(BOOL bAutoDelete)
{
    m_bAutoDelete = bAutoDelete;
    m_hInstImageWell = AfxGetResourceHandle();
    *widgetry::ResizeEdge() = 0;
    CToolTipWnd** tip = widgetry::ToolTip();
    if (*tip == nullptr) {
        *tip = new CToolTipWnd;
        (*tip)->Create(NULL, RGB(255, 255, 128));
    }
    ++*widgetry::PaletteBars();
}

CPaletteToolBar::~CPaletteToolBar()
{
    if (m_hWnd != NULL && *widgetry::WndTipTimer() == m_hWnd) StopTipTimer();
    if (--*widgetry::PaletteBars() <= 0) {
        *widgetry::PaletteBars() = 0;
        CToolTipWnd** tip = widgetry::ToolTip();
        if (*tip != nullptr) {
            (*tip)->DestroyWindow();
            delete *tip;
            *tip = nullptr;
        }
    }
    m_bAutoDelete = FALSE;  // the object is going already
    DestroyWindow();
}

BOOL CPaletteToolBar::Create(CWnd* pParentWnd, BOOL bFloating, DWORD dwStyle)
{
    m_pOwner = pParentWnd;
    m_bFloating = bFloating;
    m_bRowOrder = TRUE;
    m_bGrid = FALSE;
    m_cxRightBorder = 3;
    m_cyTopBorder = m_cyBottomBorder = 2;
    m_bMoving = m_bResizing = m_bClosePressed = m_bCloseShownPressed = FALSE;
    m_nScrollPos = 0;
    if (!bFloating) {
        m_cyTopBorder = m_cyBottomBorder = 3;
        DWORD style = (dwStyle & 0x8200) != 0 ? 0x50008200 : 0x50002800;
        return COldToolBar::Create(pParentWnd, style, kDockedID);
    }
    m_cxLeftBorder = 3;
    m_cyBottomBorder = 3;
    m_dwStyle = 0;
    m_bCloseBox = (dwStyle & WS_SYSMENU) != 0;
    m_bCaption = (dwStyle & WS_CAPTION) != 0;
    if (m_bCaption) m_cyTopBorder += widgetry::kPaletteCaptionHeight;
    DWORD style = (dwStyle & WS_POPUP) != 0 ? (WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN) : WS_CHILD;
    m_bThickFrame = (dwStyle & WS_THICKFRAME) != 0;
    if (m_bThickFrame) style |= WS_THICKFRAME | (dwStyle & WS_BORDER);
    if ((dwStyle & WS_HSCROLL) != 0) {
        style |= WS_HSCROLL;
        m_bGrid = TRUE;
    }
    static CString windowClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW),
                                                     reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), NULL);
    if (!CreateEx(0, windowClass, "", style, 0, 0, 1, 1, pParentWnd != NULL ? pParentWnd->GetSafeHwnd() : NULL,
                  NULL, NULL))
        return 0;
    if (m_bGrid) ShowScrollBar(SB_HORZ, TRUE);
    return 1;
}

BOOL CPaletteToolBar::reserve(int nCount)
{
    if (nCount <= m_nSlots) return TRUE;
    int keep = m_nCount;
    std::vector<AFX_OLDTBBUTTON> entries(static_cast<AFX_OLDTBBUTTON*>(m_pData),
                                         static_cast<AFX_OLDTBBUTTON*>(m_pData) + (m_pData != NULL ? keep : 0));
    int grown = std::max(nCount, m_nSlots * 2);
    if (!AllocElements(grown, sizeof(AFX_OLDTBBUTTON))) return FALSE;
    if (!entries.empty()) std::memcpy(m_pData, entries.data(), entries.size() * sizeof(AFX_OLDTBBUTTON));
    m_nSlots = grown;
    m_nCount = keep;
    return TRUE;
}

BOOL CPaletteToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    AllocElements(0, sizeof(AFX_OLDTBBUTTON));
    m_nSlots = 0;
    if (!COldToolBar::SetButtons(lpIDArray, nIDCount)) return FALSE;
    m_nSlots = nIDCount;
    if (m_bFloating) {
        LayoutPalette();
        if (m_nCount > 0 && m_nColumns > 0 && m_nRows > 0) {
            if (m_bRowOrder) {
                int rows = (m_nCount + m_nColumns - 1) / m_nColumns;
                if (rows < m_nRows) m_nRows = rows;
            } else {
                int columns = (m_nCount + m_nRows - 1) / m_nRows;
                if (columns < m_nColumns) m_nColumns = columns;
            }
        }
    }
    return TRUE;
}

// A new entry at m_nButtons, the table grown when the reserved slots are used up.
int CPaletteToolBar::appendEntry(UINT nID, UINT nStyle, int iImage)
{
    int index = m_nButtons;
    if (!reserve(index + 1)) return -1;
    AFX_OLDTBBUTTON* entry = _GetButtonPtr(index);
    entry->nID = nID;
    entry->nStyle = nStyle;
    entry->iImage = iImage;
    m_nButtons = index + 1;
    m_nCount = m_nButtons;
    if (m_bFloating) LayoutPalette();
    else if (m_hWnd != NULL) Invalidate();
    return index;
}

int CPaletteToolBar::AddSeparator() { return appendEntry(ID_SEPARATOR, TBBS_SEPARATOR, m_cxDefaultGap + 2); }

int CPaletteToolBar::AddButton(LPCTSTR lpszResourceName, UINT nID)
{
    int image = AddBitmapResource(lpszResourceName, -1);
    if (image < 0) return -1;
    return appendEntry(nID, TBBS_BUTTON, image);
}

void CPaletteToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage)
{
    COldToolBar::SetButtonInfo(nIndex, nID, nStyle, iImage);
    if (nIndex >= 0 && nIndex < m_nCount) InvalidateButton(nIndex);
}

BOOL CPaletteToolBar::EnableButton(int nIndex, BOOL bEnable)
{
    UINT style = GetButtonStyle(nIndex) & ~UINT(TBBS_DISABLED);
    SetButtonStyle(nIndex, bEnable ? style : (style | TBBS_DISABLED));
    return TRUE;
}

BOOL CPaletteToolBar::CheckButton(int nIndex, BOOL bCheck)
{
    UINT style = GetButtonStyle(nIndex) & ~UINT(TBBS_CHECKED | TBBS_INDETERMINATE);
    SetButtonStyle(nIndex, bCheck ? (style | TBBS_CHECKED) : style);
    return TRUE;
}

void CPaletteToolBar::SetColumns(int nColumns)
{
    m_nColumns = nColumns;
    if (m_bFloating) LayoutPalette();
}

void CPaletteToolBar::SetLayout(int nRows, int nColumns)
{
    m_nRows = nRows;
    m_nColumns = nColumns;
    if (m_bFloating) LayoutPalette();
}

int CPaletteToolBar::GetColumns() const
{
    if (m_hWnd == NULL || m_sizeButton.cx <= 0) return m_nColumns;
    CRect window;
    GetWindowRect(&window);
    return window.Width() / m_sizeButton.cx;
}

void CPaletteToolBar::SetSizes(int cxButton, int cyButton, int cxImage, int cyImage, int nColumns)
{
    m_nColumns = nColumns;
    if (m_bFloating) LayoutPalette();
    COldToolBar::SetSizes(CSize(cxButton, cyButton), CSize(cxImage, cyImage));
}

// A child palette's point is made relative to its parent's outer rectangle and border.
void CPaletteToolBar::MoveTo(int x, int y)
{
    if (m_hWnd == NULL) return;
    if ((GetStyle() & WS_CHILD) != 0 && GetParent() != NULL) {
        CRect parent;
        GetParent()->GetWindowRect(&parent);
        x -= parent.left + 1;
        y -= parent.top + 1;
    }
    SetWindowPos(NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Invalidate();
}

void CPaletteToolBar::GetButtonText(int nIndex, CString& rString)
{
    rString.Empty();
    UINT nID = GetItemID(nIndex) & 0xFFFF;
    if (nID == 0) return;
    CWnd* main = AfxGetMainWnd();
    if (main != NULL && main->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        static_cast<CFrameWnd*>(main)->GetMessageString(nID, rString);
    else
        rString.LoadString(nID);
}
