// The validation dialog: pages made by the constructors, tabs sized and captions wrapped at
// initialisation, results moved to the output list on OK.
#include "cnavi/tab_valid.h"

#include "cnavi/assist_page.h"
#include "cnavi/configur.h"
#include "cnavi/list_result.h"
#include "cnavi/nav_utils.h"
#include "cnavi/navigator_places.h"
#include "cnavi/navigator_resources.h"
#include "cnavi/page_result.h"
#include "cnavi/result.h"
#include "cnavi/small_dialogs.h"
#include "cnavi/window_place.h"

#include <navres_validation_ids.h>

#include "record_text.h"

#include <algorithm>

namespace cnavi {

namespace {

const UINT kSingleLine = DT_SINGLELINE;  // the strip's caption flag that keeps one line
const char kValidPlaceSection[] = "POSVALID";

void setFontOfDescendants(CWnd* window)
{
    for (CWnd* child = window->GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
        child->SendMessage(WM_SETFONT, WPARAM(::GetStockObject(ANSI_VAR_FONT)), TRUE);
        setFontOfDescendants(child);
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CTabValid, CTabDialog)
    ON_WM_GETMINMAXINFO()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CTabValid::CTabValid(CConfigur* settings, CResult* result, CWnd* parent, BOOL showPrices)
    : CNavigatorTabDialog(IDD_NAV_VALIDATION, parent), m_bShowPrices(showPrices), m_pSettings(settings),
      m_pParent(parent), m_pResults(new CListResult)
{
    m_pResults->Add(result);
    m_bOwnsList = TRUE;
    readSettings();
    makeResultPages();
}

CTabValid::CTabValid(CConfigur* settings, CListResult* results, CWnd* parent, BOOL showPrices, CStringArray* captions,
                     CResultData* assistantData, LPCSTR assistantText)
    : CNavigatorTabDialog(IDD_NAV_VALIDATION, parent), m_bShowPrices(showPrices), m_pSettings(settings),
      m_pParent(parent), m_pCaptions(captions), m_pResults(results)
{
    readSettings();
    if (assistantData != nullptr) {
        m_arrPages.Add(new CAssistPage(assistantData, results, assistantText, this));
        m_bHasAssistPage = TRUE;
    }
    makeResultPages();
}

void CTabValid::readSettings()
{
    if (m_pSettings == nullptr) return;
    m_strIniFile = m_pSettings->GetIniFile();
    m_bShowDelays = IniGetInt(m_strIniFile, "PARAM", "VISUDELAI", 0);
    m_bQtyVisible = m_pSettings->IsQtyVisible();
}

void CTabValid::makeResultPages()
{
    const BOOL labels = m_pSettings != nullptr && m_pSettings->GetUseFctLabel() != 0;
    const int count = m_pResults != nullptr ? m_pResults->GetCount() : 0;
    for (int i = 0; i < count; ++i) m_arrPages.Add(new CPageResult(m_pResults->GetAt(i), labels, this));
}

CTabValid::~CTabValid()
{
    if (GetSafeHwnd() != nullptr) DestroyWindow();
    for (INT_PTR i = 0; i < m_arrPages.GetSize(); ++i) delete m_arrPages[i];
    m_arrPages.RemoveAll();
    if (m_bOwnsList) {
        // The result is the caller's whatever the way out.
        while (m_pResults->GetCount() > 0) m_pResults->Extract(0);
        delete m_pResults;
    }
}

int CTabValid::GetResultPageCount() const { return int(m_arrPages.GetSize()) - (m_bHasAssistPage ? 1 : 0); }

CPageResult* CTabValid::GetResultPage(int i) const
{
    if (i < 0 || i >= GetResultPageCount()) return nullptr;
    return static_cast<CPageResult*>(m_arrPages[i + (m_bHasAssistPage ? 1 : 0)]);
}

CAssistPage* CTabValid::GetAssistPage() const
{
    return m_bHasAssistPage ? static_cast<CAssistPage*>(m_arrPages[0]) : nullptr;
}

CString CTabValid::resultCaption(int i) const
{
    if (m_pCaptions != nullptr) return i < m_pCaptions->GetSize() ? m_pCaptions->GetAt(i) : CString();
    const CResult* result = m_pResults->GetAt(i);
    const CRequete* request = result != nullptr ? result->GetRequete() : nullptr;
    if (request == nullptr) return CString();
    if (const CatxModelEntry* model = request->GetModel(0)) return RecordText(model->name);
    if (const CatxRefEntry* part = request->GetPartModel(0))
        return RecordText(part->designation);
    return CString();
}

BOOL CTabValid::OnInitDialog()
{
    SetTextFormat(GetTextFormat() & ~kSingleLine);
    const WindowPlace place = ReadWindowPlace(m_strIniFile, kValidPlaceSection, true);
    CTabDialog::OnInitDialog();
    if (place.Centred()) {
        CenterWindow();
    } else {
        CRect now;
        GetWindowRect(&now);
        MoveWindow(place.x, place.y, place.cx > 0 ? place.cx : now.Width(),
                   std::max(place.cy > 0 ? place.cy : now.Height(), m_nPageHeight));
    }
    CRect window;
    GetWindowRect(&window);
    const int pageCount = int(m_arrPages.GetSize());
    // Without a page the one tab width is the whole strip (no division by zero).
    int width = (window.Width() - 20) / std::max(pageCount, 1);

    const int resultPages = GetResultPageCount();
    CStringArray captions;
    for (int i = 0; i < resultPages; ++i) captions.Add(resultCaption(i));

    int height = 20;
    int widest = 0;
    bool wrap = false;
    {
        CClientDC dc(this);
        CFont* previous = dc.SelectObject(GetFont());
        for (int i = 0; i < resultPages; ++i) {
            const int cx = dc.GetTextExtent(captions[i]).cx;
            widest = std::max(widest, cx);
            wrap = wrap || cx > width;
        }
        dc.SelectObject(previous);
    }
    if (wrap) {
        for (int i = 0; i < resultPages; ++i)
            captions[i] = WrapCaption(captions[i], width, height, CaptionWords::BlankBeforeEach);
    } else {
        width = std::min(width, widest + 20);
    }
    m_nTabWidth = width;

    if (CAssistPage* assist = GetAssistPage()) {
        if (assist->Create(this)) {
            AddPage(assist, LoadNavigatorString(IDS_NAV_ASSISTANT_TAB), TRUE, FALSE, width);
            SetPageFrame(TRUE);
            SetMargin(5);
        }
    }
    for (int i = 0; i < resultPages; ++i) {
        CPageResult* page = GetResultPage(i);
        if (!page->Create(this)) continue;
        AddPage(page, captions[i], TRUE, FALSE, width);
        SetPageFrame(TRUE);
        SetMargin(5);
    }
    setFontOfDescendants(this);
    SetTabHeight(height);
    if (!m_strTitle.IsEmpty()) SetWindowText(m_strTitle);
    SelectPage(0);
    return FALSE;
}

void CTabValid::RefreshAssistantPage()
{
    if (CAssistPage* assist = GetAssistPage())
        if (assist->GetSafeHwnd() != nullptr) assist->Refresh();
}

void CTabValid::RefreshPages()
{
    RefreshAssistantPage();
    for (int i = 0; i < GetResultPageCount(); ++i)
        if (GetResultPage(i)->GetSafeHwnd() != nullptr) GetResultPage(i)->RefreshPrices();
}

void CTabValid::OnOK()
{
    const BOOL labels = m_pSettings != nullptr && m_pSettings->GetUseFctLabel() != 0;
    const int count = m_pResults != nullptr ? m_pResults->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        CResult* result = m_pResults->GetAt(i);
        CPageResult* page = GetResultPage(i);
        // Every page's label is taken, not only the one whose OK was pressed; the label typed
        // is the result's in every mode, the modification's included.
        if (labels && page != nullptr) {
            page->ReadFunctionalLabel();
            result->SetLabel(page->GetFunctionalLabel());
        }
        if (m_wMode != kModeModification && m_pOutput != nullptr) {
            m_pOutput->Add(result);
            result->ResetCharacteristics();
        }
    }
    // Without an output list the results stay in the caller's list.
    if (m_pOutput != nullptr)
        while (m_pResults->GetCount() > 0) m_pResults->Extract(0);
    if (m_pSettings != nullptr)
        if (INavigatorPlaces* window = SessionNavigatorPlaces(*m_pSettings)) window->UpdateStatusTotals();
    CTabDialog::OnOK();
}

void CTabValid::OnCancel()
{
    for (int i = 0; i < GetResultPageCount(); ++i) GetResultPage(i)->RestoreQuantity();
    EndDialog(IDCANCEL);
}

void CTabValid::OnGetMinMaxInfo(MINMAXINFO* info)
{
    info->ptMinTrackSize.x = kMinTrackWidth;
    info->ptMinTrackSize.y = kMinTrackHeight;
}

void CTabValid::OnDestroy()
{
    WriteWindowPlace(m_strIniFile, kValidPlaceSection, *this, true);
    CTabDialog::OnDestroy();
}

} // namespace cnavi
