// The welcome dialog: its choice and switches follow the buttons; both start buttons end
// it with their file command.
#include "views/welcome_dialog.h"

#include "views/asi_app.h"
#include "views/control_tooltips.h"
#include "views/options_sheet.h"
#include "views/profile_documentation.h"

#include "framework/nls_string.h"

#include "network/catalogue_info.h"

#include "bpres_options_ids.h"
#include "bpres_welcome_ids.h"


#include <memory>

BEGIN_MESSAGE_MAP(CAsiAccueil, CDialog)
    ON_BN_CLICKED(IDC_ACCUEIL_NOUVEAU, OnNouveau)
    ON_BN_CLICKED(IDC_ACCUEIL_OUVRIR, OnOuvrir)
    ON_BN_CLICKED(IDC_ACCUEIL_ANNULER, OnAnnuler)
    ON_BN_CLICKED(IDC_ACCUEIL_CHOIX_1, OnChoix)
    ON_BN_CLICKED(IDC_ACCUEIL_CHOIX_0, OnChoix)
    ON_BN_CLICKED(IDC_ACCUEIL_CABLE, OnCable)
    ON_BN_CLICKED(IDC_ACCUEIL_CONSOLE, OnConsole)
    ON_BN_CLICKED(IDC_ACCUEIL_DIAGTOOL, OnDiagTool)
    ON_BN_CLICKED(IDC_ACCUEIL_VIDEO, OnVideo)
    ON_BN_CLICKED(IDC_ACCUEIL_PDF, OnPdf)
    ON_NOTIFY_EX(TTN_NEEDTEXTA, 0, OnToolTipText)
END_MESSAGE_MAP()

CAsiAccueil::CAsiAccueil(CWnd* pParent)
    : CDialog(IDD_ACCUEIL, pParent), m_nChoix(0), m_bCable(0), m_bConsole(0), m_bDiagTool(0) {}

CAsiAccueil::~CAsiAccueil() = default;

BOOL CAsiAccueil::OnInitDialog() {
    CDialog::OnInitDialog();
    // The pictures stay with their buttons.
    const std::pair<int, UINT> images[] = {{IDC_ACCUEIL_VIDEO, IDB_ACCUEIL_VIDEO}, {IDC_ACCUEIL_PDF, IDB_ACCUEIL_PDF}};
    for (const auto& [bouton, image] : images) {
        CBitmap bitmap;
        if (bitmap.LoadBitmap(image)) SendDlgItemMessage(bouton, BM_SETIMAGE, IMAGE_BITMAP, LPARAM(bitmap.Detach()));
    }
    if (CAsiOptDefPage* page = views::PageDefautsPrincipale()) {
        m_nChoix = page->GetDefaut();
        m_bCable = page->GetAvecCable();
        m_bConsole = page->GetAvecConsole();
        m_bDiagTool = page->GetAvecOutilDiag();
    }
    if (m_nChoix == 0 || m_nChoix == 1) CheckDlgButton(m_nChoix == 0 ? IDC_ACCUEIL_CHOIX_0 : IDC_ACCUEIL_CHOIX_1, 1);
    const std::pair<int, int> cases[] = {
        {IDC_ACCUEIL_CABLE, m_bCable}, {IDC_ACCUEIL_CONSOLE, m_bConsole}, {IDC_ACCUEIL_DIAGTOOL, m_bDiagTool}};
    for (const auto& [controle, valeur] : cases)
        if (valeur == 0 || valeur == 1) CheckDlgButton(controle, UINT(valeur));
    EnableToolTips(TRUE);
    return TRUE;
}

namespace {
// The data objects of a standard item's model (section MODELES of the catalogue
// information), with the combination of its single reference when it has one.
void creerObjetsModele(LPCTSTR infoCat, LPCTSTR cle, BOOL avecReference, CObArray& objets) {
    const WORD modele = WORD(::GetPrivateProfileInt("MODELES", cle, 0, infoCat));
    int nombre = 0;
    std::unique_ptr<BYTE[]> combinaison;
    if (avecReference) {
        char reference[101] = "";
        ::GetPrivateProfileString("REFERENCE UNIQUE", cle, "", reference, sizeof reference, infoCat);
        combinaison.reset(CInfoCat::GetCombiModele(modele, reference, nombre));
    }
    CInfoCat::CreerDonneesModele("", modele, objets, combinaison.get(), combinaison ? nombre : 0);
}
}  // namespace

// Without a main window the dialog only ends: there is no options page to prepare.
void CAsiAccueil::PreparerNouveauProjet() {
    CAsiOptDefPage* page = views::PageDefautsPrincipale();
    if (!page) return;
    page->SetDefaut(m_nChoix);
    page->SetAvecCable(m_bCable);
    page->SetAvecConsole(m_bConsole);
    page->SetAvecOutilDiag(m_bDiagTool);
    CString infoCat;
    CAsiApp::GetIniPathname("InfoCat", infoCat);
    const struct {
        int valeur;
        LPCTSTR cle;
        BOOL avecReference;
        CObArray* listes;
        UINT libelle;  // the item's check box, whose text names it
    } elements[] = {{m_bCable, "CABLE", FALSE, m_objetsCable, IDC_ACCUEIL_CABLE},
                    {m_bConsole, "CONSOLE", TRUE, m_objetsConsole, IDC_ACCUEIL_CONSOLE},
                    {m_bDiagTool, "DIAGTOOL", TRUE, m_objetsDiagTool, IDC_ACCUEIL_DIAGTOOL}};
    for (const auto& element : elements) {
        if (element.valeur == 1) {
            creerObjetsModele(infoCat, element.cle, element.avecReference, element.listes[0]);
            // A catalogue information missing or damaged gives no model: the user is told
            // which file, not left with a project that silently lacks the item.
            if (element.listes[0].GetSize() == 0) signalerCatalogueAbsent(infoCat, element.libelle);
        }
        element.listes[1].Copy(element.listes[0]);
    }
    page->SetCables(m_objetsCable[1]);
    page->SetConsoles(m_objetsConsole[1]);
    page->SetOutilsDiag(m_objetsDiagTool[1]);
}

void CAsiAccueil::signalerCatalogueAbsent(const CString& infoCat, UINT nCase) {
    CString texte, element;
    if (CWnd* caseACocher = GetSafeHwnd() ? GetDlgItem(int(nCase)) : nullptr) caseACocher->GetWindowText(texte);
    // Without its mnemonic's mark.
    for (int i = 0; i < texte.GetLength(); ++i)
        if (texte[i] != '&') element += texte[i];
    CString message;
    AfxFormatString2(message, IDS_ACCUEIL_CATALOGUE_ABSENT, infoCat, element);
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
}

void CAsiAccueil::OnNouveau() {
    PreparerNouveauProjet();
    EndDialog(ID_FILE_NEW);
}

void CAsiAccueil::OnOuvrir() {
    PreparerNouveauProjet();
    EndDialog(ID_FILE_OPEN);
}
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

BOOL CAsiAccueil::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult) { return views::RemplirBulleControle(pNMHDR, pResult); }

void CAsiAccueil::OnVideo() { views::OpenProfileDocumentation("DocVideo", FALSE); }

void CAsiAccueil::OnPdf() { views::OpenProfileDocumentation("DocPdf", TRUE); }
