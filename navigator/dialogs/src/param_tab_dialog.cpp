// The parameters dialog.
#include "cnavi/param_tab_dialog.h"

#include "cnavi/configur.h"
#include "cnavi/navigator_resources.h"
#include "cnavi/param_pages.h"
#include "cnavi/small_dialogs.h"
#include "cnavi/window_place.h"

#include <navres_validation_ids.h>
#include <widgetry/tab_strip.h>

#include <algorithm>

namespace cnavi {

namespace {

const char kParamPlaceSection[] = "POS_PARAM";
const int kTabWidth = 100;
// Between the pages' frame and the buttons under it.
const int kButtonGap = 6;

} // namespace

BEGIN_MESSAGE_MAP(CParamTabDialog, CTabDialog)
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CParamTabDialog::CParamTabDialog(CConfigur* settings, CWnd* parent)
    : CNavigatorTabDialog(IDD_NAV_PARAMETERS, parent), m_pSettings(settings)
{
}

CParamTabDialog::~CParamTabDialog()
{
    if (GetSafeHwnd() != nullptr) DestroyWindow();
    delete m_pStart;
    delete m_pDisplay;
    delete m_pSearch;
}

BOOL CParamTabDialog::OnInitDialog()
{
    SetTextFormat(GetTextFormat() & ~UINT(DT_SINGLELINE));
    const CString ini = m_pSettings != nullptr ? m_pSettings->GetIniFile() : CString();
    const WindowPlace place = ReadWindowPlace(ini, kParamPlaceSection, false);
    CTabDialog::OnInitDialog();
    if (place.Centred()) CenterWindow(GetParent());
    else SetWindowPos(nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    m_tabArea.Create("", WS_CHILD, CRect(0, 0, 0, 0), this);
    FitTabArea();

    m_pStart = new CParamStartPage(m_pSettings, this);
    m_pDisplay = new CParamDisplayPage(m_pSettings, this);
    m_pSearch = new CParamSearchPage(m_pSettings, this);
    const struct {
        CWnd* page;
        UINT title;
    } tabs[] = {{m_pStart, IDS_NAV_PARAM_START_TAB},
                {m_pDisplay, IDS_NAV_PARAM_DISPLAY_TAB},
                {m_pSearch, IDS_NAV_PARAM_SEARCH_TAB}};
    for (const auto& tab : tabs)
        if (tab.page->GetSafeHwnd() != nullptr) AddPage(tab.page, LoadNavigatorString(tab.title), FALSE, FALSE, kTabWidth);
    SetPageFrame(TRUE);
    SetMargin(5);
    FitTabArea();
    LayoutPages();
    SetVariablePitchFont(this);
    SelectPage(0);
    return FALSE;
}

void CParamTabDialog::OnOK()
{
    for (CParamPage* page : {static_cast<CParamPage*>(m_pStart), static_cast<CParamPage*>(m_pDisplay),
                             static_cast<CParamPage*>(m_pSearch)})
        if (page != nullptr && page->GetSafeHwnd() != nullptr) page->Apply();
    CTabDialog::OnOK();
}

void CParamTabDialog::OnCancel() { EndDialog(IDCANCEL); }

void CParamTabDialog::FitTabArea()
{
    CWnd* ok = GetDlgItem(IDOK);
    if (ok == nullptr || m_tabArea.GetSafeHwnd() == nullptr) return;
    CRect buttons;
    ok->GetWindowRect(&buttons);
    ScreenToClient(&buttons);
    CRect client;
    GetClientRect(&client);
    // The frame's bottom line stands a margin above the area's bottom.
    m_nWidth = client.Width();
    m_nHeight = std::max(0, buttons.top - kButtonGap + m_pStrip->m_nMargin);
    m_tabArea.MoveWindow(0, 0, m_nWidth, m_nHeight, FALSE);
}

void CParamTabDialog::OnSize(UINT type, int cx, int cy)
{
    CTabDialog::OnSize(type, cx, cy);
    if (m_tabArea.GetSafeHwnd() == nullptr) return;
    FitTabArea();
    LayoutPages();
}

void CParamTabDialog::OnPaint()
{
    CPaintDC dc(this);
    if (m_tabArea.GetSafeHwnd() != nullptr)
        widgetry::tabs::PaintStrip(m_tabArea, &dc, *m_pStrip, m_bThreeD);
    else
        widgetry::tabs::PaintStrip(*this, &dc, *m_pStrip, m_bThreeD);
}

void CParamTabDialog::OnDestroy()
{
    if (m_pSettings != nullptr) WriteWindowPlace(m_pSettings->GetIniFile(), kParamPlaceSection, *this, false);
    CTabDialog::OnDestroy();
}

} // namespace cnavi
