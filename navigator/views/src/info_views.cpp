// The information view (the documents of the main view's node) and the description view
// (its label and description).
#include "cnavi/info_views.h"

#include "cnavi/configur.h"
#include "cnavi/main_view.h"
#include "cnavi/mainwnd_messages.h"
#include "cnavi/output_services.h"
#include "cnavi/pane_links.h"

namespace cnavi {

namespace {

CMainView* mainViewOf(const CWnd* pane)
{
    INavigatorFrame* frame = FrameOf(pane);
    return frame != nullptr ? frame->GetMainView() : nullptr;
}

// The node a pane shows in `mode`: the result's node in RESULT mode, else the current one.
CMMNode* shownNode(const CWnd* pane, DWORD mode)
{
    CMainView* main = mainViewOf(pane);
    if (main == nullptr) return nullptr;
    return mode == DWORD(kModeResult) ? main->GetResultNode() : main->GetCurrentNode();
}

} // namespace

IMPLEMENT_DYNCREATE(CInfoView, CFormView)

BEGIN_MESSAGE_MAP(CInfoView, CFormView)
    ON_WM_SIZE()
    ON_MESSAGE(kMsgSetMode, OnSetMode)
    ON_MESSAGE(kMsgSelectionChanged, OnNodeChanged)
END_MESSAGE_MAP()

CInfoView::CInfoView() : CFormView(kTemplateId) {}

CInfoView::~CInfoView() = default;

void CInfoView::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    INavigatorFrame* frame = FrameOf(this);
    CConfigur* settings = frame != nullptr ? frame->GetSettings() : nullptr;
    m_pDocuments.reset(CreateDocumentList());
    m_pDocuments->Attach(this, kDocumentListId);
    if (settings != nullptr) m_pDocuments->Init(settings->GetIniFile());
    SendMessageToDescendants(WM_SETFONT, WPARAM(::GetStockObject(ANSI_VAR_FONT)), 0, TRUE, FALSE);
}

void CInfoView::OnSize(UINT type, int cx, int cy)
{
    // The list fills the form, which never scrolls: its template's size is no content of
    // its own, and a pane smaller than that would get the form's bars around one line.
    if (cx > 0 && cy > 0) SetScrollSizes(MM_TEXT, CSize(cx, cy));
    CFormView::OnSize(type, cx, cy);
    if (CWnd* list = GetDlgItem(kDocumentListId)) list->MoveWindow(0, 0, cx, cy);
}

LRESULT CInfoView::OnNodeChanged(WPARAM, LPARAM)
{
    if (m_dwMode == 0 || m_pDocuments == nullptr) return 1;
    m_pNode = shownNode(this, m_dwMode);
    m_pDocuments->SetNode(m_pNode, nullptr);
    // Without a node the list would keep the documents of the node shown before.
    if (m_pNode != nullptr) m_pDocuments->Refresh();
    else m_pDocuments->ShowPlaceholder();
    return 1;
}

LRESULT CInfoView::OnSetMode(WPARAM, LPARAM mode)
{
    m_dwMode = DWORD(mode);
    OnNodeChanged(0, 0);
    if (m_dwMode == DWORD(kModeResult) && m_pNode != nullptr)
        if (INavigatorWindowLink* link = WindowLinkOf(this)) link->EnableResultCommands(TRUE);
    return 1;
}

IMPLEMENT_DYNCREATE(CDescView, CView)

BEGIN_MESSAGE_MAP(CDescView, CView)
    ON_WM_SIZE()
    ON_MESSAGE(kMsgSetMode, OnSetMode)
    ON_MESSAGE(kMsgSelectionChanged, OnNodeChanged)
END_MESSAGE_MAP()

CDescView::CDescView() = default;

CDescView::~CDescView() = default;

void CDescView::OnDraw(CDC*) {}

void CDescView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    CRect client;
    GetClientRect(&client);
    if (m_info.GetSafeHwnd() == nullptr && m_info.Create(client, this)) m_info.ShowWindow(SW_SHOW);
}

void CDescView::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    if (m_info.GetSafeHwnd() != nullptr) m_info.MoveWindow(0, 0, cx, cy);
}

LRESULT CDescView::OnNodeChanged(WPARAM, LPARAM)
{
    if (m_dwMode == DWORD(kModePartNumber) || m_info.GetSafeHwnd() == nullptr) return 1;
    m_info.SetNode(shownNode(this, m_dwMode));
    return 1;
}

LRESULT CDescView::OnSetMode(WPARAM, LPARAM mode)
{
    m_dwMode = DWORD(mode);
    OnNodeChanged(0, 0);
    return 1;
}

} // namespace cnavi
