// The product information dialog and its registration as the core's information dialog.
#include "cnavi/drag_info_dialog.h"

#include <navres_search_ids.h>

#include "cnavi/nav_utils.h"
#include "cnavi/navigator_bars.h"
#include "cnavi/navigator_parts.h"
#include "cnavi/navigator_resources.h"
#include "cnavi/output_services.h"
#include "cnavi/program_start.h"
#include "cnavi/window_place.h"
#include "search_dialog_parts.h"

namespace cnavi {

namespace {

constexpr LPCSTR kDragInfoPlaceSection = "POSINF";
constexpr int kCloseSlot = 3;  // the 32777 button, made a separator
constexpr int kIconMargin = 5;

} // namespace

BEGIN_MESSAGE_MAP(CDragInfoDialog, CDialog)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ACTIVATE()
    ON_WM_CLOSE()
    ON_COMMAND(IDCANCEL, OnClose)
    ON_COMMAND(ID_NAV_CLOSE, OnClose)
    ON_COMMAND(ID_NAV_OPEN_DOCUMENT, OnOpenDocument)
    ON_COMMAND(ID_NAV_SAVE_DOCUMENT, OnSaveDocument)
END_MESSAGE_MAP()

CDragInfoDialog::CDragInfoDialog(CWnd* parent, LPCSTR settingsFile, BOOL modal)
    : CDialog(IDD_NAV_PRODUCT_INFO, parent), m_bModal(modal), m_pDocuments(CreateDocumentList()),
      m_strIniFile(settingsFile), m_pParentWnd(parent)
{
    if (HINSTANCE resources = NavigatorResources()) m_hIcon = ::LoadIcon(resources, MAKEINTRESOURCE(IDI_NAV_PRODUCT_INFO));
    LPCDLGTEMPLATE form = NavigatorDialogTemplate(IDD_NAV_PRODUCT_INFO);
    if (parent != nullptr) {
        if (form != nullptr) CreateIndirect(form, parent);
    } else {
        InitModalIndirect(form, parent);
    }
}

CDragInfoDialog::~CDragInfoDialog()
{
    if (m_hIcon != nullptr) ::DestroyIcon(m_hIcon);
}

void CDragInfoDialog::SetNode(CMMNode* node, LPCSTR text) { m_pDocuments->SetNode(node, text); }

int CDragInfoDialog::OnCreate(LPCREATESTRUCT create)
{
    if (CDialog::OnCreate(create) == -1) return -1;
    if (!m_toolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR)) return -1;
    if (!LoadNavigatorToolBar(m_toolBar, IDR_NAV_DOCUMENT_TOOLS)) return -1;
    m_toolBar.SetSizes(search_dialogs::kButtonSize, search_dialogs::kImageSize);
    return 0;
}

BOOL CDragInfoDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pDocuments->Attach(this, IDC_NAV_DOCUMENT_LIST);
    m_pDocuments->Init(m_strIniFile);
    if (IniGetInt(m_strIniFile, "PARAM", "DRAG_INFO", 0) != 0) m_pDocuments->SetDragWnd(m_pParentWnd);
    m_pDocuments->Refresh();
    PlaceWindow(*this, ReadWindowPlace(m_strIniFile, kDragInfoPlaceSection, true), true);
    m_toolBar.SetButtonInfo(kCloseSlot, ID_SEPARATOR, TBBS_SEPARATOR, 0);
    CRect client;
    GetClientRect(&client);
    LayOut(client.Width(), client.Height());
    return TRUE;
}

void CDragInfoDialog::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    LayOut(cx, cy);
}

void CDragInfoDialog::LayOut(int cx, int cy)
{
    if (m_toolBar.GetSafeHwnd() != nullptr) m_toolBar.MoveWindow(0, 0, cx, kToolBarHeight);
    if (CWnd* list = GetDlgItem(IDC_NAV_DOCUMENT_LIST)) list->MoveWindow(0, kToolBarHeight, cx, cy - kToolBarHeight);
}

// The icon sits over the caption: it is drawn through the whole window's device context.
void CDragInfoDialog::DrawIcon()
{
    if (m_hIcon == nullptr) return;
    CWindowDC dc(this);
    dc.DrawIcon(kIconMargin, kIconMargin, m_hIcon);
}

void CDragInfoDialog::OnPaint()
{
    CDialog::OnPaint();
    DrawIcon();
}

void CDragInfoDialog::OnActivate(UINT state, CWnd* other, BOOL minimized)
{
    CDialog::OnActivate(state, other, minimized);
    DrawIcon();
}

void CDragInfoDialog::OnOpenDocument()
{
    // The list is the outputs' window class over the template's list box: it is asked by
    // message, whatever object wraps it.
    const HWND list = ::GetDlgItem(m_hWnd, IDC_NAV_DOCUMENT_LIST);
    if (list == nullptr) return;
    const LRESULT line = ::SendMessage(list, LB_GETCURSEL, 0, 0);
    if (line == LB_ERR) return;
    RECT item{};
    ::SendMessage(list, LB_GETITEMRECT, WPARAM(line), LPARAM(&item));
    ::SendMessage(list, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(item.left + 1, item.top + 1));
}

void CDragInfoDialog::OnSaveDocument() { m_pDocuments->OnSaveAs(); }

void CDragInfoDialog::OnClose()
{
    if (m_bNotifyParent && m_pParentWnd != nullptr) m_pParentWnd->PostMessage(kMsgClosed);
    WriteWindowPlace(m_strIniFile, kDragInfoPlaceSection, *this, true);
    if (m_bModal) EndDialog(IDOK);
    else DestroyWindow();
}

void CDragInfoDialog::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    if (!m_bModal) delete this;
}

namespace {

// The information export's dialog: modal, without parent, telling nobody it closed.
void showNodeInformation(LPCSTR settingsFile, CMMNode& node)
{
    CDragInfoDialog dialog(nullptr, settingsFile, TRUE);
    dialog.SetNode(&node, nullptr);
    dialog.SetNotifyParent(FALSE);
    dialog.DoModal();
}

__attribute__((constructor)) void registerInformationDialog()
{
    RegisteredParts().showNodeInformation = showNodeInformation;
}

__attribute__((destructor)) void unregisterInformationDialog()
{
    if (RegisteredParts().showNodeInformation == showNodeInformation) RegisteredParts().showNodeInformation = nullptr;
}

} // namespace

} // namespace cnavi
