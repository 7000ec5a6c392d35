// The translated bases: what each asks the translation library for, with which language,
// instance and id, and where the answer goes.
#include <cstring>

#include <langset/langset.h>

#include "framework/nls_bases.h"

namespace {

constexpr UINT kIdleMessage = 0xE001;       // the status bar's idle prompt
constexpr UINT kSheetApplyButton = 0x3021;
constexpr UINT kStringOk = 40960;
constexpr UINT kStringCancel = 40961;
constexpr UINT kStringApply = 40962;

// The translated string `id`, or empty.
CString translated(WORD language, HINSTANCE instance, UINT id) {
    char buffer[256] = "";
    int length = NlsLoadTranslatedStringInst(language, instance, id, buffer, sizeof buffer);
    return length > 0 ? CString(buffer, length) : CString();
}

CString firstLine(const CString& text) {
    int feed = text.Find('\n');
    return feed < 0 ? text : text.Left(feed);
}

}  // namespace

HINSTANCE NlsTemplateInstance(UINT id) { return AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_DIALOG); }

// ---- dialogs ----

CNlsDialog::CNlsDialog(UINT nIDModele, CWnd* pParent)
    : CNlsDialog(NlsTemplateInstance(nIDModele), NlsGetDefaultLanguage(), nIDModele, pParent) {}
CNlsDialog::CNlsDialog(WORD wLangue, UINT nIDModele, CWnd* pParent)
    : CNlsDialog(NlsTemplateInstance(nIDModele), wLangue, nIDModele, pParent) {}
CNlsDialog::CNlsDialog(HINSTANCE hRessource, UINT nIDModele, CWnd* pParent)
    : CNlsDialog(hRessource, NlsGetDefaultLanguage(), nIDModele, pParent) {}
CNlsDialog::CNlsDialog(HINSTANCE hRessource, WORD wLangue, UINT nIDModele, CWnd* pParent)
    : CDialog(nIDModele, pParent), m_nIDModele(nIDModele), m_wLangue(wLangue), m_hRessource(hRessource) {}
CNlsDialog::~CNlsDialog() = default;

void CNlsDialog::Traduire() { NlsTranslateDialogInst(m_wLangue, m_hRessource, m_nIDModele, GetSafeHwnd()); }

BOOL CNlsDialog::OnInitDialog() {
    Traduire();
    CenterWindow();
    return FALSE;
}

// ---- property pages and sheets ----

IMPLEMENT_DYNAMIC(CNlsPropertyPage, CPropertyPage)

CNlsPropertyPage::CNlsPropertyPage(UINT nIDModele, UINT nIDCaption)
    : CNlsPropertyPage(NlsTemplateInstance(nIDModele), NlsGetDefaultLanguage(), nIDModele, nIDCaption) {}
CNlsPropertyPage::CNlsPropertyPage(WORD wLangue, UINT nIDModele, UINT nIDCaption)
    : CNlsPropertyPage(NlsTemplateInstance(nIDModele), wLangue, nIDModele, nIDCaption) {}
CNlsPropertyPage::CNlsPropertyPage(HINSTANCE hRessource, UINT nIDModele, UINT nIDCaption)
    : CNlsPropertyPage(hRessource, NlsGetDefaultLanguage(), nIDModele, nIDCaption) {}
CNlsPropertyPage::CNlsPropertyPage(HINSTANCE hRessource, WORD wLangue, UINT nIDModele, UINT nIDCaption)
    : CPropertyPage(nIDModele, nIDCaption), m_nIDModele(nIDModele), m_wLangue(wLangue), m_hRessource(hRessource) {
    translateCaption(nIDCaption);
}

void CNlsPropertyPage::translateCaption(UINT nIDCaption) {
    if (m_wLangue == kGenericLanguage) return;
    char buffer[256] = "";
    int length = nIDCaption
        ? NlsLoadTranslatedString(m_wLangue, nIDCaption, buffer, sizeof buffer)
        : NlsLoadTranslatedDialogTitleInst(m_wLangue, m_hRessource, m_nIDModele, buffer, sizeof buffer);
    if (length <= 0 || !buffer[0]) return;
    m_strTitreTraduit = CString(buffer, length);
    m_strCaption = m_strTitreTraduit;
    m_psp.pszTitle = m_strCaption;
    m_psp.dwFlags |= PSP_USETITLE;
}

void CNlsPropertyPage::Traduire() { NlsTranslateDialogInst(m_wLangue, m_hRessource, m_nIDModele, GetSafeHwnd()); }

BOOL CNlsPropertyPage::OnInitDialog() {
    Traduire();
    CenterWindow();
    return FALSE;
}

IMPLEMENT_DYNAMIC(CNlsPropertySheet, CPropertySheet)

CNlsPropertySheet::CNlsPropertySheet() : m_wLangue(NlsGetDefaultLanguage()), m_nIDTitre(0) {}
CNlsPropertySheet::CNlsPropertySheet(UINT nIDCaption, CWnd* pParent, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParent, iSelectPage), m_wLangue(NlsGetDefaultLanguage()), m_nIDTitre(nIDCaption) {}
CNlsPropertySheet::CNlsPropertySheet(LPCTSTR pszCaption, CWnd* pParent, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParent, iSelectPage), m_wLangue(NlsGetDefaultLanguage()), m_nIDTitre(0) {}

BOOL CNlsPropertySheet::OnInitDialog() {
    CPropertySheet::OnInitDialog();
    if (m_wLangue == kGenericLanguage) return TRUE;
    HINSTANCE instance = AfxGetResourceHandle();
    if (m_nIDTitre) {
        CString title = translated(m_wLangue, instance, m_nIDTitre);
        if (!title.IsEmpty()) SetTitle(title);
    }
    const UINT buttons[][2] = {{IDOK, kStringOk}, {IDCANCEL, kStringCancel}, {kSheetApplyButton, kStringApply}};
    for (const auto& button : buttons) {
        CString text = translated(m_wLangue, instance, button[1]);
        CWnd* control = GetDlgItem(int(button[0]));
        if (control && !text.IsEmpty()) control->SetWindowText(text);
    }
    return TRUE;
}

// ---- form views ----

IMPLEMENT_DYNAMIC(CNlsFormView, CFormView)

CNlsFormView::CNlsFormView(UINT nIDModele)
    : CFormView(nIDModele), m_nIDModele(nIDModele), m_wLangue(NlsGetDefaultLanguage()),
      m_hRessource(NlsTemplateInstance(nIDModele)) {}

void CNlsFormView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    NlsTranslateDialogInst(m_wLangue, m_hRessource, m_nIDModele, GetSafeHwnd());
}

void CNlsFormView::OnDraw(CDC*) {}

// ---- frames ----

IMPLEMENT_DYNAMIC(CNlsFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CNlsFrameWnd, CFrameWnd)
    ON_NOTIFY_EX(TTN_NEEDTEXTA, 0, OnToolTipText)
END_MESSAGE_MAP()

CNlsFrameWnd::CNlsFrameWnd() : m_wLangue(kGenericLanguage), m_hRessource(AfxGetResourceHandle()) {}

void CNlsFrameWnd::SetLangue(UINT nIDRessource, WORD wLangue) {
    m_wLangue = wLangue;
    CString document = translated(m_wLangue, m_hRessource, nIDRessource);
    SetTitre(firstLine(document), TRUE);
    OnUpdateFrameTitle(TRUE);
    if (CMenu* menu = GetMenu()) NlsTranslateMenuInst(m_wLangue, m_hRessource, nIDRessource, menu->GetSafeHmenu());
    SetMessageText(translated(m_wLangue, m_hRessource, kIdleMessage));
}

void CNlsFrameWnd::GetMessageString(UINT nID, CString& rMessage) const {
    rMessage = firstLine(translated(m_wLangue, m_hRessource, nID));
}

BOOL CNlsFrameWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult) {
    auto* info = reinterpret_cast<TOOLTIPTEXTA*>(pNMHDR);
    UINT_PTR id = pNMHDR->idFrom;
    if (info->uFlags & TTF_IDISHWND) id = UINT_PTR(::GetDlgCtrlID(reinterpret_cast<HWND>(id)));
    CString text = translated(m_wLangue, m_hRessource, UINT(id));
    int feed = text.Find('\n');
    CString tip = feed < 0 ? CString() : text.Mid(feed + 1);
    std::memset(info->szText, 0, sizeof info->szText);
    std::strncpy(info->szText, tip, sizeof info->szText - 1);
    *pResult = 0;
    ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOMOVE);
    return TRUE;
}

void CNlsFrameWnd::SetTitre(LPCTSTR lpszTitre, BOOL bAfficher) {
    SetTitle(lpszTitre);
    if (bAfficher) SetWindowText(lpszTitre);
}
