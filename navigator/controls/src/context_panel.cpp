// The context panel: the chosen context in a grid, the alternating buttons and the clearing.
#include "cnavi/context_panel.h"

#include <navres_config_ids.h>
#include <navres_controls_ids.h>
#include <navres_ids.h>
#include <navres_search_ids.h>
#include <navres_validation_ids.h>

#include "cnavi/configur.h"
#include "cnavi/nav_utils.h"
#include "cnavi/navigator_bars.h"
#include "cnavi/navigator_places.h"
#include "cnavi/navigator_resources.h"

namespace cnavi {

namespace {

constexpr DWORD kTitleStyle = WS_CHILD | WS_VISIBLE | SS_SIMPLE;
constexpr UINT kTitleId = 0xFFFF;
constexpr DWORD kToolBarStyle = 0x50002800;  // child, visible, top, bottom border
constexpr UINT kToolBarId = 0xE800;
constexpr int kColumnShare = 50;
constexpr UINT kShareFlag = 2;
constexpr UINT kOpenContextSource = CGrilleImage::kDoubleClickCommand;  // 1026, the grid's double click
const UINT kButtons[] = {ID_NAV_CONTEXT_SHOW, ID_NAV_CONTEXT_HIDE, ID_NAV_CONTEXT_CLEAR};
const CSize kButtonSize(17, 14);
const CSize kImageSize(10, 8);

} // namespace

BEGIN_MESSAGE_MAP(CContextPanel, CDialog)
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_COMMAND(ID_NAV_CONTEXT_SHOW, OnShowContext)
    ON_COMMAND(ID_NAV_CONTEXT_HIDE, OnHideContext)
    ON_COMMAND(ID_NAV_CONTEXT_CLEAR, OnClearContext)
    ON_COMMAND(kOpenContextSource, OnOpenContextDialog)
END_MESSAGE_MAP()

CContextPanel::CContextPanel() = default;
CContextPanel::~CContextPanel()
{
    if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CContextPanel::Create(CConfigur* settings, UINT, CWnd* parent)
{
    m_pSettings = settings;
    LPCDLGTEMPLATE form = NavigatorDialogTemplate(IDD_CNAVI_CARACT_PAGE);
    if (form == nullptr || !CreateIndirect(form, parent)) return FALSE;
    m_title.Create(LoadNavigatorString(IDS_NAV_CONTEXT_TITLE), kTitleStyle, CRect(0, 0, 10, 10), this, kTitleId);
    if (!m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), this, kGridId)) return FALSE;
    m_grid.SetColCount(3);
    m_grid.SetColumnWidth(1, kColumnShare, kShareFlag);
    m_grid.SetColumnWidth(2, kColumnShare, kShareFlag);
    m_arrTitles.Add(LoadNavigatorString(IDS_NAV_CARACT_NAMES));
    m_arrTitles.Add(LoadNavigatorString(IDS_NAV_CARACT_VALUES));
    m_grid.SetTitles(&m_arrTitles);
    if (!m_toolBar.Create(this, kToolBarStyle, kToolBarId)) return FALSE;
    if (!LoadNavigatorToolBar(m_toolBar, IDR_NAV_CONTEXT_TOOLS)) return FALSE;
    if (!m_toolBar.SetButtons(kButtons, int(std::size(kButtons)))) return FALSE;
    m_toolBar.SetSizes(kButtonSize, kImageSize);
    SetToolButtonState(&m_toolBar, ID_NAV_CONTEXT_SHOW, FALSE, TRUE);
    SetToolButtonState(&m_toolBar, ID_NAV_CONTEXT_HIDE, FALSE, FALSE);
    return TRUE;
}

void CContextPanel::Refresh()
{
    if (m_pSettings == nullptr) return;
    m_arrSources.RemoveAll();
    m_arrSources.Add(&m_pSettings->GetContextLabels());
    m_arrSources.Add(&m_pSettings->GetContextValues());
    m_grid.SetColumnTexts(1, &m_pSettings->GetContextLabels());
    m_grid.SetColumnTexts(2, &m_pSettings->GetContextValues());
    m_grid.SetRowCount(UINT(m_pSettings->GetContextLabels().GetSize() + 1));
    m_grid.Invalidate();
}

void CContextPanel::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (m_title.GetSafeHwnd() != nullptr) m_title.MoveWindow(5, 2, cx - kToolBarWidth, 15);
    if (m_toolBar.GetSafeHwnd() != nullptr) m_toolBar.MoveWindow(cx - kToolBarWidth, 0, kToolBarWidth, kBandHeight);
    if (m_grid.GetSafeHwnd() != nullptr) m_grid.MoveWindow(0, kBandHeight, cx, cy - kBandHeight);
}

void CContextPanel::OnShowContext()
{
    if (CWnd* parent = GetParent()) parent->SendMessage(kMsgShowContext);
    SetToolButtonState(&m_toolBar, ID_NAV_CONTEXT_SHOW, FALSE, FALSE);
    SetToolButtonState(&m_toolBar, ID_NAV_CONTEXT_HIDE, FALSE, TRUE);
}

void CContextPanel::OnHideContext()
{
    if (CWnd* parent = GetParent()) parent->SendMessage(kMsgHideContext);
    SetToolButtonState(&m_toolBar, ID_NAV_CONTEXT_SHOW, FALSE, TRUE);
    SetToolButtonState(&m_toolBar, ID_NAV_CONTEXT_HIDE, FALSE, FALSE);
}

void CContextPanel::OnClearContext()
{
    if (MessageBox(LoadNavigatorString(IDS_NAV_CONTEXT_CLEAR), LoadNavigatorString(IDS_NAV_CAPTION),
                   MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;
    if (m_pSettings == nullptr) return;
    if (INavigatorPlaces* navigator = SessionNavigatorPlaces(*m_pSettings)) navigator->ClearContext();
}

void CContextPanel::OnOpenContextDialog()
{
    if (m_pSettings == nullptr) return;
    INavigatorPlaces* navigator = SessionNavigatorPlaces(*m_pSettings);
    CWnd* main = navigator != nullptr ? navigator->GetMainWindow() : nullptr;
    if (main != nullptr) main->SendMessage(WM_COMMAND, kOpenContextCommand);
}

void CContextPanel::OnDestroy()
{
    m_arrSources.RemoveAll();
    CDialog::OnDestroy();
}

} // namespace cnavi
