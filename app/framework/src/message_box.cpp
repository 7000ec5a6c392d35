// The framework's message box: the message is measured word-wrapped and the dialog grows
// or shrinks to it; the buttons are made at initialisation, centred in a row at the height
// of the template's OK button, which only a box without buttons shows.
#include <cstdlib>
#include <vector>

#include "framework/dialog_ids.h"
#include "framework/message_box.h"
#include "framework/nls_string.h"
#include "framework/utilities.h"
#include "framework_dialogs_common.h"

namespace {

CFont* messageBoxFont = nullptr;
int iconRangeFirst = 0;
int iconRangeLast = 0;

constexpr int kFirstButtonId = 100;
constexpr int kButtonGap = 6;
constexpr int kButtonPadding = 16;

int show(LPCTSTR message, LPCTSTR caption, int systemIcon, int iconResource, const CStringArray* captions,
         int nIDBoutons, int defaultIndex, int cancelIndex) {
    if (!message) return -1;
    CDlgMessageBox box;
    if (caption) box.m_strTitre = caption;
    box.m_nIconeSysteme = systemIcon;
    box.m_nIconeRessource = iconResource;
    box.m_nDefaut = defaultIndex;
    box.m_nAnnuler = cancelIndex;
    if (captions)
        box.SetBoutons(*captions);
    else
        box.SetBoutons(nIDBoutons);
    return box.Afficher(message);
}

}  // namespace

void SetPlageIcones(int low, int high) {
    iconRangeFirst = low + 1;
    iconRangeLast = high - 1;
}

void SetMessageBoxFont(CFont* font) { messageBoxFont = font; }

int MessageBoxChoix(LPCTSTR message, LPCTSTR caption, int systemIcon, int nIDBoutons, int defaultIndex,
                    int cancelIndex) {
    return show(message, caption, systemIcon, 0, nullptr, nIDBoutons, defaultIndex, cancelIndex);
}

int MessageBoxChoixIcone(LPCTSTR message, LPCTSTR caption, int iconResource, int nIDBoutons, int defaultIndex,
                         int cancelIndex) {
    return show(message, caption, 0, iconResource, nullptr, nIDBoutons, defaultIndex, cancelIndex);
}

int MessageBoxListe(LPCTSTR message, LPCTSTR caption, int systemIcon, const CStringArray& captions, int defaultIndex,
                    int cancelIndex) {
    return show(message, caption, systemIcon, 0, &captions, 0, defaultIndex, cancelIndex);
}

int MessageBoxSysteme(LPCTSTR message, LPCTSTR caption, int systemIcon, int, int, int) {
    return show(message, caption, systemIcon, 0, nullptr, 0, -1, -1);
}

int MessageBoxIcone(LPCTSTR message, LPCTSTR caption, int iconResource, int, int, int) {
    return show(message, caption, 0, iconResource, nullptr, 0, -1, -1);
}

CDlgMessageBox::CDlgMessageBox() : CNlsDialog(IDD_MESSAGE_BOX, NULL) {}

CDlgMessageBox::~CDlgMessageBox() {
    DeleteAllObjects(m_aBoutons);
    if (m_hIcone) DestroyIcon(m_hIcone);
}

void CDlgMessageBox::SetBoutons(int nIDBoutons) {
    CStringArray captions;
    CString text;
    if (nIDBoutons > 0 && CNlsString::ChargerTexte(UINT(nIDBoutons), text)) SplitAtChar(text, captions, '\t');
    SetBoutons(captions);
}

void CDlgMessageBox::SetBoutons(const CStringArray& captions) {
    m_aLibelles.RemoveAll();
    m_aResultats.RemoveAll();
    for (int i = 0; i < captions.GetSize(); ++i) {
        m_aLibelles.Add(captions[i]);
        m_aResultats.Add(WORD(i));
    }
}

CString CDlgMessageBox::TitreApplication() {
    // The program's title, as its frame and the system's boxes carry it ("Busplan"), not the
    // name the application object was made with, which names its profile ("busplan").
    const CString titre = TexteTraduit(AFX_IDS_APP_TITLE);
    if (!titre.IsEmpty()) return titre;
    CWinApp* app = AfxGetApp();
    return app && app->m_pszAppName ? app->m_pszAppName : "";
}

int CDlgMessageBox::Afficher(LPCTSTR message) {
    if (!message) return -1;
    m_strMessage = message;
    return int(DoModal());
}

BOOL CDlgMessageBox::OnInitDialog() {
    CDialog::OnInitDialog();
    Traduire();
    SetWindowText(!m_strTitre.IsEmpty() ? m_strTitre : TitreApplication());

    CWindowDC dc(NULL);
    CFont* previous = messageBoxFont ? dc.SelectObject(messageBoxFont) : nullptr;
    layoutMessage(dc);
    createButtons(dc);
    if (previous) dc.SelectObject(previous);
    loadIcon();

    SetFontOnControls(this, messageBoxFont);
    CenterWindow();
    if (m_nDefaut >= 0 && m_nDefaut < m_aBoutons.GetSize()) {
        static_cast<CButton*>(m_aBoutons[m_nDefaut])->SetFocus();
        return FALSE;
    }
    return TRUE;
}

void CDlgMessageBox::layoutMessage(CDC& dc) {
    CWnd* text = GetDlgItem(IDC_MESSAGE_TEXTE);
    if (!text) return;
    CRect initial;
    text->GetWindowRect(&initial);
    ScreenToClient(&initial);
    CRect measured(initial.left, initial.top, initial.right, initial.top);
    dc.DrawText(m_strMessage, &measured, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
    measured.right = initial.right;
    int delta = measured.Height() - initial.Height();

    CRect window;
    GetWindowRect(&window);
    SetWindowPos(NULL, 0, 0, window.Width(), window.Height() + delta, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (CWnd* ok = GetDlgItem(IDOK)) {
        CRect r;
        ok->GetWindowRect(&r);
        ScreenToClient(&r);
        ok->SetWindowPos(NULL, r.left, r.top + delta, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    text->MoveWindow(&measured);
    text->SetWindowText(m_strMessage);
}

void CDlgMessageBox::createButtons(CDC& dc) {
    CWnd* ok = GetDlgItem(IDOK);
    const int count = int(m_aLibelles.GetSize());
    if (!ok) return;
    if (count == 0) {
        ok->ShowWindow(SW_SHOW);
        return;
    }
    CRect okRect;
    ok->GetWindowRect(&okRect);
    ScreenToClient(&okRect);
    std::vector<int> widths;
    int total = 0;
    for (int i = 0; i < count; ++i) {
        int width = dc.GetTextExtent(m_aLibelles[i]).cx + kButtonPadding;
        if (width < okRect.Width()) width = okRect.Width();
        widths.push_back(width);
        total += width;
    }
    CRect client;
    GetClientRect(&client);
    int x = (client.right - kButtonGap * count - total - client.left + kButtonGap) / 2;
    for (int i = 0; i < count; ++i) {
        auto* button = new CButton;
        DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == m_nDefaut ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        CRect r(x, okRect.top, x + widths[i], okRect.bottom);
        button->Create(m_aLibelles[i], style, r, this, UINT(kFirstButtonId + i));
        m_aBoutons.Add(button);
        x += widths[i] + kButtonGap;
    }
    if (m_nDefaut >= 0 && m_nDefaut < count) SetDefID(UINT(kFirstButtonId + m_nDefaut));
}

void CDlgMessageBox::loadIcon() {
    int id = m_nIconeRessource;
    if (id == -1) {
        int range = iconRangeLast - iconRangeFirst + 1;
        id = range >= 2 ? iconRangeFirst + std::rand() % range : 0;
    }
    if (id >= 1) {
        HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_GROUP_ICON);
        m_hIcone = LoadIcon(module, MAKEINTRESOURCE(id));
    } else if (m_nIconeRessource == 0 && m_nIconeSysteme != 0) {
        m_hIcone = LoadIcon(NULL, MAKEINTRESOURCE(m_nIconeSysteme));
    }
    SendDlgItemMessage(IDC_MESSAGE_ICONE, STM_SETICON, reinterpret_cast<WPARAM>(m_hIcone));
}

BOOL CDlgMessageBox::OnCommand(WPARAM wParam, LPARAM lParam) {
    int index = int(LOWORD(wParam)) - kFirstButtonId;
    if (index >= 0 && index < m_aResultats.GetSize() && index < m_aBoutons.GetSize()) {
        EndDialog(m_aResultats[index]);
        return TRUE;
    }
    return CNlsDialog::OnCommand(wParam, lParam);
}

void CDlgMessageBox::OnCancel() {
    // Without a cancel button the box closes only through one of its buttons.
    if (m_nAnnuler >= 0 && m_nAnnuler < m_aResultats.GetSize()) EndDialog(m_aResultats[m_nAnnuler]);
}
