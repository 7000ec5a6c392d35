// The framework main frame: status bar and its panes, the tool-bar combo box, the
// translated menu and the resolution of action names.
#include "framework/main_frame.h"
#include "framework/split_frame.h"

#include "framework/monitor_actions.h"

#include "framework/dezorodo_app.h"
#include "framework/nls_string.h"
#include "framework/trace.h"
#include "framework/upward_services.h"
#include "framework/utilities.h"

#include "bpres_ids.h"

#include <cstring>
#include <iterator>

IMPLEMENT_DYNCREATE(CMainFrame, CBaoMDIFrameWndMoniteur)

namespace framework {

namespace {
MonitorResolver drawingDocumentResolver = nullptr;
}

void SetDrawingDocumentResolver(MonitorResolver resolver) {
    drawingDocumentResolver = resolver;
}

} // namespace framework

namespace {

constexpr UINT kBarreEtat = 0xE801;  // the class library's status-bar id
const UINT indicateurs[] = {0, IDS_NUMERO_PAGE, 0, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

} // namespace

BEGIN_MESSAGE_MAP(CMainFrame, CBaoMDIFrameWndMoniteur)
    ON_WM_CREATE()
    ON_WM_SYSCOLORCHANGE()
    ON_CBN_SELCHANGE(IDC_COMBO_BARRE, OnSelChangeCombo)
END_MESSAGE_MAP()

CMainFrame::CMainFrame() : m_pBarreEtat(nullptr) {}

CMainFrame::~CMainFrame() {
    delete m_pBarreEtat;
}

FARPROC CMainFrame::GetAction(LPCSTR lpszNom) {
    if (!lpszNom) return nullptr;
    if (FARPROC function = FindNamedFunction(framework::MainFrameNames(), lpszNom)) return function;
    if (framework::drawingDocumentResolver)
        if (FARPROC function = framework::drawingDocumentResolver(lpszNom)) return function;
    if (FARPROC function = CBaoMDIFrameWndMoniteur::GetAction(lpszNom)) return function;
    if (lpszNom[0] != '_') framework::Trace("!!!\tCMainFrame::GetAction (%s) - action non résolue\n", lpszNom);
    return nullptr;
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CBaoMDIFrameWndMoniteur::PreCreateWindow(cs)) return FALSE;
    cs.style = WS_OVERLAPPEDWINDOW | WS_MAXIMIZE | FWS_ADDTOTITLE;
    return TRUE;
}

BOOL CMainFrame::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    if (!CBaoMDIFrameWndMoniteur::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext)) return FALSE;
    HINSTANCE resources = AfxGetResourceHandle();
    HMENU menu = ::LoadMenu(resources, MAKEINTRESOURCE(nIDResource));
    if (menu) {
        if (m_hMenuDefault) ::DestroyMenu(m_hMenuDefault);
        CNlsMenu::TraduireMenu(menu, resources, nIDResource);
        m_hMenuDefault = menu;
        ApplicationServices& application = framework::Application();
        if (application.GetModeQuotationSecond() && application.GetOptionB())
            ::EnableMenuItem(menu, IDM_TRANSFERT_DEVIS, MF_BYCOMMAND | MF_DISABLED | MF_GRAYED);
        ::SetMenu(m_hWnd, menu);
    }
    return TRUE;
}

void CMainFrame::GetMessageString(UINT nID, CString& rMessage) const {
    // A button the grammar made shows the text it was given.
    if (LPCSTR bulle = actions::BulleCommande(nID)) {
        rMessage = bulle;
        return;
    }
    rMessage = TexteTraduit(nID);
    int lf = rMessage.Find('\n');
    if (lf >= 0) rMessage = rMessage.Left(lf);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // The frame shows when the grammar shows it.
    lpCreateStruct->style &= ~WS_VISIBLE;
    ::SetWindowLong(m_hWnd, GWL_STYLE, ::GetWindowLong(m_hWnd, GWL_STYLE) & ~WS_VISIBLE);
    if (CBaoMDIFrameWndMoniteur::OnCreate(lpCreateStruct) == -1) return -1;
    BOOL cree = CreerBarreEtat();
    if (cree) {
        if (g_pPoliceDefaut) m_pBarreEtat->SetFont(g_pPoliceDefaut);
        cree = SetIndicateurs();
    }
    if (cree) {
        for (int i = 1; i < int(std::size(indicateurs)); ++i) {
            UINT id, style;
            int largeur;
            m_pBarreEtat->GetPaneInfo(i, id, style, largeur);
            if (id == 0) m_pBarreEtat->SetPaneInfo(i, 0, SBPS_NOBORDERS | SBPS_DISABLED, 2);
        }
        // The page pane took its string as text and width: the string is a format, shown
        // only once a page is numbered; until then the pane keeps the room and shows nothing.
        SetTextePanneau(m_pBarreEtat->CommandToIndex(IDS_NUMERO_PAGE), "");
    }
    if (!cree) {
        framework::Trace("CMainFrame::OnCreate - erreur de création de la barre d'état\n");
        return -1;
    }
    return 0;
}

BOOL CMainFrame::CreerBarreEtat() {
    delete m_pBarreEtat;
    m_pBarreEtat = new CBaoStatusBar;
    if (m_pBarreEtat->Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, kBarreEtat)) return TRUE;
    delete m_pBarreEtat;
    m_pBarreEtat = nullptr;
    return FALSE;
}

BOOL CMainFrame::SetIndicateurs() {
    if (!m_pBarreEtat) return FALSE;
    return m_pBarreEtat->SetIndicators(indicateurs, int(std::size(indicateurs)));
}

void CMainFrame::SetMessageBarre(LONG, LPCTSTR lpszTexte) {
    if (!lpszTexte) {
        m_strMessage.Empty();
        if (m_pBarreEtat) {
            m_pBarreEtat->SetWindowText("");
            m_pBarreEtat->UpdateWindow();
        }
        return;
    }
    if (m_strMessage == lpszTexte) return;
    m_strMessage = lpszTexte;
    if (m_pBarreEtat) {
        m_pBarreEtat->SetWindowText(lpszTexte);
        m_pBarreEtat->UpdateWindow();
    }
}

void CMainFrame::SetTextePanneau(int nPanneau, LPCTSTR lpszTexte) {
    if (nPanneau == -1 || !m_pBarreEtat) return;
    UINT id, style;
    int largeur;
    m_pBarreEtat->GetPaneInfo(nPanneau, id, style, largeur);
    m_pBarreEtat->SetPaneText(nPanneau, lpszTexte ? lpszTexte : "");
    if (!lpszTexte || !lpszTexte[0]) return;
    CClientDC dc(m_pBarreEtat);
    CFont* police = g_pPoliceDefaut ? g_pPoliceDefaut : m_pBarreEtat->GetFont();
    CFont* ancienne = police ? dc.SelectObject(police) : nullptr;
    CSize taille = dc.GetTextExtent(lpszTexte, int(strlen(lpszTexte)));
    if (ancienne) dc.SelectObject(ancienne);
    m_pBarreEtat->SetPaneInfo(nPanneau, id, 0, taille.cx + 2);
}

void CMainFrame::SetNumeroPage(int n) {
    if (n < 0 || !m_pBarreEtat) return;
    CString texte;
    if (n > 0) texte.Format(TexteTraduit(IDS_NUMERO_PAGE), n, 4);
    SetTextePanneau(m_pBarreEtat->CommandToIndex(IDS_NUMERO_PAGE), texte);
}

BOOL CMainFrame::CreerCombo() {
    CPaletteToolBar* barre = GetToolBar(TRUE);
    if (!barre) return FALSE;
    int separateur = barre->AddSeparator();
    barre->SetButtonInfo(separateur, IDC_COMBO_BARRE, TBBS_SEPARATOR, 150);
    CRect rect;
    barre->GetItemRect(separateur, &rect);
    rect.right = rect.left + 150;
    rect.bottom = rect.top + 200;
    if (!m_combo.Create(WS_CHILD | WS_DISABLED | WS_TABSTOP | CBS_DROPDOWNLIST, rect, barre, IDC_COMBO_BARRE))
        return FALSE;
    RemplirCombo();
    return TRUE;
}

void CMainFrame::RemplirCombo() {
    if (!m_combo.GetSafeHwnd()) return;
    if (g_pPoliceDefaut) m_combo.SetFont(g_pPoliceDefaut);
    m_combo.SetItemHeight(-1, 16);
    CStringArray pieces;
    SplitString(TexteTraduit(IDS_COMBO_ENTREES), pieces, '\t');
    for (int i = 0; i < pieces.GetSize(); ++i) {
        int ligne = m_combo.AddString(pieces[i]);
        if (ligne >= 0) m_combo.SetItemData(ligne, DWORD_PTR(-1));
    }
    m_combo.SetCurSel(0);
}

void CMainFrame::ChoixCombo(int nIndex) {
    // The entry's value goes to the active document frame's split frame.
    LONG valeur = nIndex >= 0 && m_combo.GetSafeHwnd() ? LONG(m_combo.GetItemData(nIndex)) : -1;
    if (auto* cadre = dynamic_cast<CSplitFrame*>(MDIGetActive())) cadre->SetValeurCombo(valeur);
}

BOOL CMainFrame::SelectionnerCombo(LONG nValeur, BOOL bAfficher) {
    if (!m_combo.GetSafeHwnd()) return TRUE;
    int trouve = -1;
    for (int i = 0; i < m_combo.GetCount(); ++i)
        if (LONG(m_combo.GetItemData(i)) == nValeur) {
            trouve = i;
            break;
        }
    if (trouve >= 0)
        m_combo.SetCurSel(trouve);
    else
        ChoixCombo(0);
    m_combo.EnableWindow(bAfficher);
    m_combo.ShowWindow(bAfficher ? SW_SHOW : SW_HIDE);
    return trouve >= 0;
}

BOOL CMainFrame::CreerFenetre(LPCTSTR lpszClasse, LPCTSTR lpszTitre, DWORD dwStyle, const RECT& rect, CWnd* pParent,
                              LPCTSTR, DWORD dwExStyle, CCreateContext* pContexte) {
    m_strTitle = lpszTitre ? lpszTitre : "";
    return CreateEx(dwExStyle, lpszClasse, lpszTitre, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParent ? pParent->GetSafeHwnd() : NULL, NULL, pContexte);
}

void CMainFrame::OnSelChangeCombo() {
    int ligne = m_combo.GetCurSel();
    if (ligne >= 0) ChoixCombo(ligne);
}

void CMainFrame::OnSysColorChange() {}
