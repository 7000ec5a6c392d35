// The welcome dialog: its choice and switches follow the buttons; both start buttons end
// it with their file command.
#include "views/welcome_dialog.h"

#include "bpres_welcome_ids.h"

BEGIN_MESSAGE_MAP(CAsiAccueil, CDialog)
    ON_BN_CLICKED(IDC_ACCUEIL_NOUVEAU, OnNouveau)
    ON_BN_CLICKED(IDC_ACCUEIL_OUVRIR, OnOuvrir)
    ON_BN_CLICKED(IDC_ACCUEIL_ANNULER, OnAnnuler)
    ON_BN_CLICKED(IDC_ACCUEIL_CHOIX_1, OnChoix)
    ON_BN_CLICKED(IDC_ACCUEIL_CHOIX_0, OnChoix)
    ON_BN_CLICKED(IDC_ACCUEIL_CABLE, OnCable)
    ON_BN_CLICKED(IDC_ACCUEIL_CONSOLE, OnConsole)
    ON_BN_CLICKED(IDC_ACCUEIL_DIAGTOOL, OnDiagTool)
END_MESSAGE_MAP()

CAsiAccueil::CAsiAccueil(CWnd* pParent)
    : CDialog(IDD_ACCUEIL, pParent), m_nChoix(0), m_bCable(0), m_bConsole(0), m_bDiagTool(0) {}

CAsiAccueil::~CAsiAccueil() = default;

BOOL CAsiAccueil::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_nChoix == 0 || m_nChoix == 1) CheckDlgButton(m_nChoix == 0 ? IDC_ACCUEIL_CHOIX_0 : IDC_ACCUEIL_CHOIX_1, 1);
    const std::pair<int, int> cases[] = {
        {IDC_ACCUEIL_CABLE, m_bCable}, {IDC_ACCUEIL_CONSOLE, m_bConsole}, {IDC_ACCUEIL_DIAGTOOL, m_bDiagTool}};
    for (const auto& [controle, valeur] : cases)
        if (valeur == 0 || valeur == 1) CheckDlgButton(controle, UINT(valeur));
    return TRUE;
}

void CAsiAccueil::OnNouveau() { EndDialog(ID_FILE_NEW); }
void CAsiAccueil::OnOuvrir() { EndDialog(ID_FILE_OPEN); }
void CAsiAccueil::OnAnnuler() { OnCancel(); }

void CAsiAccueil::OnChoix() { m_nChoix = IsDlgButtonChecked(IDC_ACCUEIL_CHOIX_0) ? 0 : 1; }

void CAsiAccueil::LireCase(int nControle, int& rValeur) {
    UINT etat = IsDlgButtonChecked(nControle);
    if (etat == BST_UNCHECKED) rValeur = 0;
    if (etat == BST_CHECKED) rValeur = 1;
}

void CAsiAccueil::OnCable() { LireCase(IDC_ACCUEIL_CABLE, m_bCable); }
void CAsiAccueil::OnConsole() { LireCase(IDC_ACCUEIL_CONSOLE, m_bConsole); }
void CAsiAccueil::OnDiagTool() { LireCase(IDC_ACCUEIL_DIAGTOOL, m_bDiagTool); }
