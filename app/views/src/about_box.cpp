// The about box and its general page: the program's texts, its version from the registry,
// its date from its module file, and the maker's web site from the program's settings.
#include "views/about_box.h"

#include "framework/nls_string.h"

#include <win32/files.h>

#include "bpres_options_ids.h"

#include <algorithm>

// ---- registry values ----

LONG LireValeurRegistreBrute(HKEY hRacine, LPCTSTR lpszCle, LPCTSTR lpszValeur, BYTE* pTampon, DWORD& rTaille) {
    HKEY cle = nullptr;
    LONG etat = ::RegOpenKeyEx(hRacine, lpszCle, 0, KEY_READ, &cle);
    if (etat != ERROR_SUCCESS) return etat;
    DWORD type = REG_NONE;
    etat = ::RegQueryValueEx(cle, lpszValeur, nullptr, &type, pTampon, &rTaille);
    ::RegCloseKey(cle);
    return etat;
}

DWORD LireValeurRegistre(HKEY hRacine, LPCTSTR lpszCle, LPCTSTR lpszValeur, CString& rTexte) {
    BYTE tampon[81] = {};
    DWORD taille = 80;
    if (LireValeurRegistreBrute(hRacine, lpszCle, lpszValeur, tampon, taille) != ERROR_SUCCESS) return 0x80000000;
    taille = std::min<DWORD>(taille, 80);
    rTexte = CString(reinterpret_cast<const char*>(tampon), int(strnlen(reinterpret_cast<const char*>(tampon), taille)));
    return taille;
}

CString views::DateProgramme() {
    char module[MAX_PATH] = "";
    if (!::GetModuleFileName(nullptr, module, sizeof module)) return CString();
    const HFILE fichier = ::_lopen(module, OF_READ);
    if (fichier == HFILE_ERROR) return CString();
    FILETIME creation = {}, locale = {};
    SYSTEMTIME heure = {};
    const BOOL lu = ::GetFileTime(reinterpret_cast<HANDLE>(intptr_t(fichier)), &creation, nullptr, nullptr);
    ::_lclose(fichier);
    if (!lu || !::FileTimeToLocalFileTime(&creation, &locale) || !::FileTimeToSystemTime(&locale, &heure)) return CString();
    CString texte;
    texte.Format("%02d/%02d/%d %02d:%02d:%02d", heure.wDay, heure.wMonth, heure.wYear, heure.wHour, heure.wMinute, heure.wSecond);
    return texte;
}

// ---- the general page ----

IMPLEMENT_DYNCREATE(CAProposPageGeneral, CPropertyPage)

BEGIN_MESSAGE_MAP(CAProposPageGeneral, CPropertyPage)
END_MESSAGE_MAP()

CAProposPageGeneral::CAProposPageGeneral() : CPropertyPage(IDD_APROPOS_GENERAL) {}

CAProposPageGeneral::~CAProposPageGeneral() = default;

void CAProposPageGeneral::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_APROPOS_LIEN, m_lien);
}

namespace {
void texteControle(CWnd& page, int controle, const CString& texte) {
    if (CWnd* fenetre = page.GetDlgItem(controle)) fenetre->SetWindowText(texte);
}
}  // namespace

BOOL CAProposPageGeneral::OnInitDialog() {
    // The program's settings file: the one "/INIFILE" named, else the default profile.
    CWinApp* app = AfxGetApp();
    m_strFichierReglages = app && app->m_pszProfileName ? app->m_pszProfileName : "";
    texteControle(*this, IDC_APROPOS_PROGRAMME, TexteTraduit(IDS_APROPOS_PROGRAMME));
    LOGFONT fine = {};
    fine.lfWeight = 5;
    m_policeFine.CreateFontIndirect(&fine);
    if (CWnd* programme = GetDlgItem(IDC_APROPOS_PROGRAMME)) programme->SetFont(&m_policeFine);
    texteControle(*this, IDC_APROPOS_LIBELLE_VERSION, TexteTraduit(IDS_APROPOS_VERSION));
    CString version;
    if (LireValeurRegistre(HKEY_LOCAL_MACHINE, "SOFTWARE\\Varnholt\\Busplan", "IdVersion", version) != 0x80000000)
        texteControle(*this, IDC_APROPOS_VERSION, version);
    texteControle(*this, IDC_APROPOS_LIBELLE_DATE, TexteTraduit(IDS_APROPOS_DATE));
    texteControle(*this, IDC_APROPOS_DATE, views::DateProgramme());
    texteControle(*this, IDC_APROPOS_COPYRIGHT, TexteTraduit(IDS_APROPOS_COPYRIGHT));
    CString adresse = app ? app->GetProfileString("Settings", "UrlSociety", "") : CString();
    texteControle(*this, IDC_APROPOS_LIEN, adresse.Left(1023));
    return CPropertyPage::OnInitDialog();
}

// ---- the dialog ----

BEGIN_MESSAGE_MAP(CAProposDlg, CDialog)
END_MESSAGE_MAP()

CAProposDlg::CAProposDlg(CWnd* pParent) : CDialog(IDD_APROPOS, pParent) {}

CAProposDlg::~CAProposDlg() = default;

BOOL CAProposDlg::OnInitDialog() {
    texteControle(*this, IDC_APROPOS_TITRE, TexteTraduit(IDS_APROPOS_TITRE));
    texteControle(*this, IDOK, TexteTraduit(IDS_APROPOS_OK));
    CDialog::OnInitDialog();
    m_feuille.AddPage(&m_pageGenerale);
    m_feuille.Create(this, WS_CHILD | WS_VISIBLE, 0);
    m_feuille.ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    m_feuille.ModifyStyle(0, WS_TABSTOP);
    if (CWnd* emplacement = GetDlgItem(IDC_APROPOS_EMPLACEMENT)) {
        CRect rect;
        emplacement->GetWindowRect(&rect);
        ScreenToClient(&rect);
        m_feuille.SetWindowPos(nullptr, rect.left - 7, rect.top - 7, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return TRUE;
}
