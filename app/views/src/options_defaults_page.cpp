// The options' defaults page: the new-project choice and switches, the standard items a
// new project gets, and each connection type's default connector and extension cable.
#include "views/options_sheet.h"

#include "views/control_tooltips.h"

#include "framework/nls_string.h"
#include "network/catalogue_info.h"

#include "bpres_element_dialogs_ids.h"
#include "bpres_options_ids.h"

#include <cstdlib>

// ---- the maps of defaults ----

void AFXAPI SerializeElements(CArchive& ar, CAsiData** ppElements, int nCount) {
    for (int i = 0; i < nCount; ++i) {
        if (ar.IsStoring())
            ar << ppElements[i];
        else
            ar >> ppElements[i];
    }
}

CMapDefauts::CMapDefauts() : CMap(10) { InitHashTable(17, FALSE); }

CMapDefauts::~CMapDefauts() { Vider(); }

void CMapDefauts::Vider() {
    for (POSITION position = GetStartPosition(); position;) {
        WORD type = 0;
        CAsiData* objet = nullptr;
        GetNextAssoc(position, type, objet);
        delete objet;
    }
    RemoveAll();
}

void CMapDefauts::Remplacer(WORD wType, CAsiData* pObjet) {
    CAsiData* ancien = nullptr;
    if (Lookup(wType, ancien) && ancien != pObjet) delete ancien;
    SetAt(wType, pObjet);
}

namespace {
CAsiData* copieDefaut(const CAsiData* source) {
    return source ? static_cast<CAsiData*>(source->Cloner(TRUE)) : nullptr;
}
}  // namespace

void CMapDefauts::CopierDe(const CMapDefauts& source) {
    Vider();
    for (POSITION position = source.GetStartPosition(); position;) {
        WORD type = 0;
        CAsiData* objet = nullptr;
        source.GetNextAssoc(position, type, objet);
        SetAt(type, copieDefaut(objet));
    }
}

// ---- the page ----

IMPLEMENT_DYNCREATE(CAsiOptDefPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CAsiOptDefPage, CPropertyPage)
    ON_CBN_SELCHANGE(IDC_OPT_TYPE_RACCORD, OnSelchangeType)
    ON_CBN_SETFOCUS(IDC_OPT_TYPE_RACCORD, OnSetfocusType)
    ON_BN_CLICKED(IDC_OPT_CHOIX_0, OnChoix)
    ON_BN_CLICKED(IDC_OPT_CHOIX_1, OnChoix)
    ON_BN_CLICKED(IDC_OPT_CABLE, OnCable)
    ON_BN_CLICKED(IDC_OPT_CONSOLE, OnConsole)
    ON_BN_CLICKED(IDC_OPT_OUTIL_DIAG, OnOutilDiag)
    ON_NOTIFY_EX(TTN_NEEDTEXTA, 0, OnToolTipText)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

namespace {
// A connection-type record: the number, then its text in 32 characters.
constexpr int kTailleType = 34;
constexpr int kTailleTexteType = 32;
const int kCases[3] = {IDC_OPT_CABLE, IDC_OPT_CONSOLE, IDC_OPT_OUTIL_DIAG};

void copierListe(CObArray& cible, const CObArray& source) {
    cible.RemoveAll();
    cible.Append(source);
}
}  // namespace

CAsiOptDefPage::CAsiOptDefPage()
    : CPropertyPage(IDD_OPTIONS_DEFAUTS), m_pTypesRaccord(nullptr), m_nTypesRaccord(0), m_nOptions{} {}

CAsiOptDefPage::~CAsiOptDefPage() { delete[] m_pTypesRaccord; }

void CAsiOptDefPage::SetOption(int nOption, int nValeur) {
    m_nOptions[nOption][kSauve] = nValeur;
    m_nOptions[nOption][kApplique] = nValeur;
}

void CAsiOptDefPage::SetListe(int nListe, CObArray& objets) {
    copierListe(m_listes[nListe][kSauve], objets);
    copierListe(m_listes[nListe][kApplique], m_listes[nListe][kSauve]);
}

void CAsiOptDefPage::ViderListes() {
    for (CObArray* liste : m_listes) liste[kSauve].RemoveAll();
}

namespace {
CAsiData* defautCopie(const CMapDefauts& projet, const CMapDefauts& catalogue, WORD type) {
    CAsiData* objet = nullptr;
    if (projet.Lookup(type, objet) || catalogue.Lookup(type, objet))
        return objet ? new CAsiData(static_cast<const CBasicData*>(objet)) : nullptr;
    return nullptr;
}
}  // namespace

CAsiData* CAsiOptDefPage::GetConnecteurParDefaut(WORD wType) const {
    return defautCopie(m_connecteursProjet, m_connecteursCatalogue, wType);
}

CAsiData* CAsiOptDefPage::GetRallongeParDefaut(WORD wType) const {
    return defautCopie(m_rallongesProjet, m_rallongesCatalogue, wType);
}

void CAsiOptDefPage::ChargerTypesRaccord() {
    if (m_pTypesRaccord) return;
    BYTE* valeurs = nullptr;
    WORD nombre = 0;
    CInfoCat::GetValeursRaccord(valeurs, nombre);
    m_pTypesRaccord = valeurs;
    m_nTypesRaccord = valeurs ? nombre : 0;
}

namespace {
WORD numeroType(const BYTE* record) { return WORD(record[0] | record[1] << 8); }
CString texteType(const BYTE* record) {
    return CString(reinterpret_cast<const char*>(record + 2), int(strnlen(reinterpret_cast<const char*>(record + 2), kTailleTexteType)));
}
}  // namespace

void CAsiOptDefPage::InitDefautsCatalogue() {
    ChargerTypesRaccord();
    for (int i = 0; i < m_nTypesRaccord; ++i) {
        const WORD type = numeroType(m_pTypesRaccord + i * kTailleType);
        CAsiData *connecteur = nullptr, *rallonge = nullptr;
        CInfoCat::CreerRaccordDefaut(type, &connecteur, &rallonge);
        m_connecteursCatalogue.Remplacer(type, connecteur);
        m_rallongesCatalogue.Remplacer(type, rallonge);
    }
}

void CAsiOptDefPage::SerializeOptions(CArchive& ar) {
    if (ar.IsStoring()) {
        OnOK();
        for (const auto& option : m_nOptions) ar << LONG(option[kApplique]);
    } else {
        // The saved values follow the applied ones: the page starts from what the file kept.
        for (auto& option : m_nOptions) {
            LONG valeur = 0;
            ar >> valeur;
            option[kApplique] = option[kSauve] = int(valeur);
        }
    }
    m_connecteursProjet.Serialize(ar);
    m_rallongesProjet.Serialize(ar);
}

void CAsiOptDefPage::RemplirTypesRaccord() {
    ChargerTypesRaccord();
    if (!GetDlgItem(IDC_OPT_TYPE_RACCORD)) return;
    SendDlgItemMessage(IDC_OPT_TYPE_RACCORD, CB_RESETCONTENT);
    for (int i = 0; i < m_nTypesRaccord; ++i) {
        const BYTE* record = m_pTypesRaccord + i * kTailleType;
        const WORD type = numeroType(record);
        if (CInfoCat::GetModeConnecteur(type) == 1) continue;
        CString ligne;
        ligne.Format("%d - %s", int(type), (LPCTSTR)texteType(record));
        SendDlgItemMessage(IDC_OPT_TYPE_RACCORD, CB_ADDSTRING, 0, LPARAM(LPCTSTR(ligne)));
    }
    SendDlgItemMessage(IDC_OPT_TYPE_RACCORD, CB_SETCURSEL, 0);
}

int CAsiOptDefPage::GetTypeRaccord() {
    CWnd* combo = GetDlgItem(IDC_OPT_TYPE_RACCORD);
    if (!combo) return 0;
    CString texte;
    combo->GetWindowText(texte);
    return std::atoi(texte);
}

BOOL CAsiOptDefPage::VerifierRaccord() {
    const WORD type = WORD(GetTypeRaccord());
    CAsiData* connecteur = nullptr;
    if (!m_connecteursEdites.Lookup(type, connecteur) || !connecteur) return TRUE;
    if (CInfoCat::GetModeRallonge(type, connecteur) != 0) return TRUE;
    CAsiData* rallonge = nullptr;
    if (m_rallongesEdites.Lookup(type, rallonge) && rallonge) return TRUE;
    AfxMessageBox(TexteTraduit(IDS_RALLONGE_MANQUANTE), MB_OK);
    return FALSE;
}

BOOL CAsiOptDefPage::OnInitDialog() {
    RemplirTypesRaccord();
    m_connecteursEdites.CopierDe(m_connecteursProjet.GetCount() > 0 ? m_connecteursProjet : m_connecteursCatalogue);
    m_rallongesEdites.CopierDe(m_rallongesProjet.GetCount() > 0 ? m_rallongesProjet : m_rallongesCatalogue);
    for (auto& option : m_nOptions) option[kApplique] = option[kEdite] = option[kSauve];
    CheckDlgButton(m_nOptions[0][kSauve] != 0 ? IDC_OPT_CHOIX_1 : IDC_OPT_CHOIX_0, BST_CHECKED);
    OnChoix();
    for (int i = 0; i < 3; ++i) {
        const int valeur = m_nOptions[i + 1][kSauve];
        if (valeur == 0 || valeur == 1) CheckDlgButton(kCases[i], valeur == 1 ? BST_CHECKED : BST_UNCHECKED);
    }
    EnableToolTips(TRUE);
    return CPropertyPage::OnInitDialog();
}

void CAsiOptDefPage::OnChoix() {
    CheckDlgButton(IDC_OPT_CHOIX_0, BST_UNCHECKED);
    if (!VerifierRaccord()) {
        CheckDlgButton(IDC_OPT_CHOIX_1, BST_CHECKED);
        return;
    }
    if (!IsDlgButtonChecked(IDC_OPT_CHOIX_1)) {
        CheckDlgButton(IDC_OPT_CHOIX_0, BST_CHECKED);
        m_nOptions[0][kEdite] = 0;
    } else {
        m_nOptions[0][kEdite] = 1;
    }
    SetModified(TRUE);
}

void CAsiOptDefPage::LireCase(int nControle, int nOption) {
    const UINT etat = IsDlgButtonChecked(nControle);
    if (etat == BST_UNCHECKED) m_nOptions[nOption][kEdite] = 0;
    if (etat == BST_CHECKED) m_nOptions[nOption][kEdite] = 1;
    SetModified(TRUE);
}

void CAsiOptDefPage::OnCable() { LireCase(IDC_OPT_CABLE, 1); }
void CAsiOptDefPage::OnConsole() { LireCase(IDC_OPT_CONSOLE, 2); }
void CAsiOptDefPage::OnOutilDiag() { LireCase(IDC_OPT_OUTIL_DIAG, 3); }

// The page shows no per-type data: a new selection changes nothing visible.
void CAsiOptDefPage::OnSelchangeType() {}

void CAsiOptDefPage::OnSetfocusType() { VerifierRaccord(); }

void CAsiOptDefPage::OnOK() {
    m_connecteursProjet.CopierDe(m_connecteursEdites);
    m_rallongesProjet.CopierDe(m_rallongesEdites);
    for (auto& option : m_nOptions) option[kApplique] = option[kSauve] = option[kEdite];
    for (CObArray* liste : m_listes) {
        copierListe(liste[kApplique], liste[kEdite]);
        copierListe(liste[kSauve], liste[kApplique]);
    }
}

void CAsiOptDefPage::OnReset() {
    m_connecteursEdites.Vider();
    m_rallongesEdites.Vider();
}

BOOL CAsiOptDefPage::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult) { return views::RemplirBulleControle(pNMHDR, pResult); }

BOOL CAsiOptDefPage::OnHelpInfo(HELPINFO*) {
    views::AfficherAideOptions();
    return TRUE;
}
