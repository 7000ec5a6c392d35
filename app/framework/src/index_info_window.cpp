// The symbol index window.
#include "framework/index_info_window.h"

#include <cstdarg>
#include <cstdio>
#include <map>

BEGIN_MESSAGE_MAP(CIndexInfoWnd, CDialog)
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {
constexpr int kMarge = 4;
constexpr int kLargeurBouton = 80;
constexpr int kHauteurBouton = 24;
constexpr DWORD kStyleListe = 0x50810100;

// A text formatted into 256 characters at most (longer ones are cut).
CString formater(LPCTSTR format, ...) {
    char tampon[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(tampon, sizeof tampon, format, arguments);
    va_end(arguments);
    return CString(tampon);
}
} // namespace

CIndexInfoWnd::CIndexInfoWnd(LPCTSTR lpszModele)
    : m_nEtat(-1), m_strModele(lpszModele ? lpszModele : ""), m_pFont(nullptr) {}

CIndexInfoWnd::~CIndexInfoWnd() = default;

void CIndexInfoWnd::SetListFont(CFont* pFont) {
    m_pFont = pFont;
    if (!pFont) return;
    m_liste.SetFont(pFont, TRUE);
    if (GetSafeHwnd())
        if (CWnd* fermer = GetDlgItem(IDOK)) fermer->SendMessage(WM_SETFONT, WPARAM(pFont->GetSafeHandle()), TRUE);
}

void CIndexInfoWnd::SetInfo(const CMapStringToString& proprietes) {
    CString* textes[] = {&m_strVersion, &m_strCreateur, &m_strDate};
    LPCTSTR cles[] = {"version", "createur", "date"};
    for (int i = 0; i < 3; ++i)
        if (!proprietes.Lookup(cles[i], *textes[i])) textes[i]->Empty();
}

BOOL CIndexInfoWnd::Show(const CMapStringToString& index) {
    BOOL resultat = TRUE;
    if (m_nEtat == -1) resultat = m_strModele.IsEmpty() ? FALSE : Create(m_strModele, nullptr);
    if (m_nEtat == 0) {
        SetWindowText(formater("Index : %d symboles", int(index.GetCount())));
        ResetList();
        AddHeader();
        FillList(index);
        ShowWindow(SW_SHOWNORMAL);
    }
    return resultat;
}

BOOL CIndexInfoWnd::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_pFont) SetListFont(m_pFont);
    CRect client;
    GetClientRect(&client);
    m_liste.Create(kStyleListe, client, this, 0);
    ResetList();
    m_nEtat = 0;
    Layout();
    return TRUE;
}

void CIndexInfoWnd::ResetList() {
    m_liste.Init(0);
    m_liste.SetKeys(VK_RIGHT, VK_LEFT, VK_SPACE);
    if (m_pFont) m_liste.SetFont(m_pFont, FALSE);
}

void CIndexInfoWnd::AddHeader() {
    if (m_strVersion.IsEmpty() && m_strCreateur.IsEmpty() && m_strDate.IsEmpty()) return;
    CString createur = m_strCreateur;
    int tab = createur.Find('\t');
    if (tab >= 0) createur = createur.Left(tab);
    m_liste.InsertItem(formater("index (version %s) cr\xE9\xE9 le %s par \"%s\"", LPCTSTR(m_strVersion),
                                LPCTSTR(m_strDate), LPCTSTR(createur)),
                       LHI_FIRSTCHILD | LHI_LEAF, -1, -1, -1);
}

void CIndexInfoWnd::FillList(const CMapStringToString& index) {
    std::map<CString, int> lignes;
    POSITION position = index.GetStartPosition();
    for (INT_PTR n = 0; position && n < index.GetCount(); ++n) {
        CString symbole, bibliotheque;
        index.GetNextAssoc(position, symbole, bibliotheque);
        auto trouve = lignes.find(bibliotheque);
        if (trouve == lignes.end()) {
            int ligne = m_liste.InsertItem(formater("biblioth\xE8que '%s'", LPCTSTR(bibliotheque)), LHI_FIRSTCHILD, -1,
                                           -1, -1);
            trouve = lignes.emplace(bibliotheque, ligne).first;
        }
        m_liste.InsertItem(symbole, LHI_FIRSTCHILD | LHI_LEAF, trouve->second, -1, -1);
    }
}

void CIndexInfoWnd::Layout() {
    CRect reste;
    GetClientRect(&reste);
    reste.DeflateRect(kMarge, kMarge);
    if (CWnd* fermer = GetDlgItem(IDOK)) {
        int milieu = (reste.left + reste.right) / 2;
        fermer->MoveWindow(milieu - kLargeurBouton / 2, reste.bottom - kHauteurBouton, kLargeurBouton, kHauteurBouton,
                           TRUE);
        reste.bottom = reste.bottom - kHauteurBouton - kMarge;
    }
    if (m_liste.GetSafeHwnd()) m_liste.MoveWindow(&reste, TRUE);
}

void CIndexInfoWnd::OnSize(UINT, int, int) { Layout(); }

void CIndexInfoWnd::PostNcDestroy() {
    CDialog::PostNcDestroy();
    // A window that failed during its creation is the opener's to free (Show is still
    // running); one that was shown frees itself when it goes.
    if (m_nEtat == 0) delete this;
}

BOOL CIndexInfoWnd::Ouvrir(LPCTSTR lpszModele, CFont* pFont, const CMapStringToString* pProprietes,
                           const CMapStringToString& index) {
    if (!lpszModele) return FALSE;
    auto* fenetre = new CIndexInfoWnd(lpszModele);
    if (pFont) fenetre->SetListFont(pFont);
    if (pProprietes) fenetre->SetInfo(*pProprietes);
    BOOL resultat = fenetre->Show(index);
    if (!fenetre->GetSafeHwnd()) delete fenetre;
    return resultat;
}
