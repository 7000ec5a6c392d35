// The two-text dialog, the object-name dialog and the automatic-save settings.
#include "framework/dialog_ids.h"
#include "framework/framework_dialogs.h"
#include "framework/message_box.h"
#include "framework/upward_services.h"
#include "framework_dialogs_common.h"

// ---- two texts ----

CDlgDeuxTextes::CDlgDeuxTextes(CWnd* pParent) : CNlsDialog(IDD_DEUX_TEXTES, pParent) {}

int CDlgDeuxTextes::Afficher(CString& first, CString& second) {
    m_strPremier = first;
    m_strSecond = second;
    int result = int(DoModal());
    if (result == IDOK) {
        first = m_strPremier;
        second = m_strSecond;
    }
    return result;
}

BOOL CDlgDeuxTextes::OnInitDialog() {
    OpenTranslatedDialog(this, framework::Configuration().GetDefaultFont());
    SetDlgItemText(IDC_PREMIER_TEXTE, m_strPremier);
    SetDlgItemText(IDC_SECOND_TEXTE, m_strSecond);
    return TRUE;
}

void CDlgDeuxTextes::OnOK() {
    GetDlgItemText(IDC_SECOND_TEXTE, m_strSecond);
    GetDlgItemText(IDC_PREMIER_TEXTE, m_strPremier);
    EndDialog(IDOK);
}

// ---- object name ----

BEGIN_MESSAGE_MAP(CDlgNomObjet, CNlsDialog)
    ON_EN_CHANGE(IDC_NOM_OBJET, OnChangementNom)
END_MESSAGE_MAP()

CDlgNomObjet::CDlgNomObjet(CWnd* pParent) : CNlsDialog(IDD_NOM_OBJET, pParent) {}

BOOL CDlgNomObjet::Afficher(CBasicData* object) {
    if (!object) return FALSE;
    m_pObjet = object;
    if (DoModal() != IDOK) return FALSE;
    CString current;
    object->GetNom(current, 0);
    if (current == m_strNom) return FALSE;
    object->SetNom(m_strNom);
    return TRUE;
}

BOOL CDlgNomObjet::OnInitDialog() {
    OpenTranslatedDialog(this, framework::Configuration().GetDefaultFont());
    Remplir(m_pObjet);
    return TRUE;
}

void CDlgNomObjet::Remplir(CBasicData* object) {
    CWnd* name = GetDlgItem(IDC_NOM_OBJET);
    name->EnableWindow(object != nullptr);
    CString text;
    if (object) object->GetNom(text, 0);
    name->SetWindowText(text);
    CChoixCatalogue* choice = object ? object->GetChoix(FALSE) : nullptr;
    CString designation;
    if (choice) {
        choice->GetDesignation(designation);
        if (designation.IsEmpty()) choice->GetTexte(designation);
    }
    SetDlgItemText(IDC_DESIGNATION, designation);
    int stops[] = {16, 70, 85, 100};
    SendDlgItemMessage(IDC_REFERENCES, LB_SETTABSTOPS, 4, reinterpret_cast<LPARAM>(stops));
    if (choice) {
        CArray<ReferenceChoix, const ReferenceChoix&> lines;
        choice->GetReferencesChoix(lines);
        for (int i = 0; i < lines.GetSize(); ++i) {
            CString line;
            line.Format("%ld\t%s\t%s", lines[i].nNumero, (LPCTSTR)lines[i].strPremier, (LPCTSTR)lines[i].strSecond);
            SendDlgItemMessage(IDC_REFERENCES, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCTSTR(line)));
        }
    }
    OnChangementNom();
}

void CDlgNomObjet::Vider() {
    SetDlgItemText(IDC_NOM_OBJET, "");
    SetDlgItemText(IDC_DESIGNATION, "");
    SendDlgItemMessage(IDC_REFERENCES, LB_RESETCONTENT);
}

void CDlgNomObjet::Changer(CBasicData* object) {
    m_pObjet = object;
    Vider();
    Remplir(object);
}

void CDlgNomObjet::OnChangementNom() {
    GetDlgItem(IDOK)->EnableWindow(GetDlgItem(IDC_NOM_OBJET)->GetWindowTextLength() > 0);
}

void CDlgNomObjet::OnOK() {
    CString name;
    GetDlgItemText(IDC_NOM_OBJET, name);
    if (name.IsEmpty()) return;
    m_strNom = name;
    EndDialog(IDOK);
}

// ---- automatic save ----

BEGIN_MESSAGE_MAP(CDlgAutoSave, CNlsDialog)
    ON_BN_CLICKED(IDC_AUTO_SAVE_ACTIVE, OnActivation)
END_MESSAGE_MAP()

CDlgAutoSave::CDlgAutoSave(CWnd* pParent) : CNlsDialog(IDD_AUTO_SAVE, pParent) {}

BOOL CDlgAutoSave::OnInitDialog() {
    OpenTranslatedDialog(this, framework::Configuration().GetDefaultFont());
    CheckDlgButton(IDC_AUTO_SAVE_ACTIVE, m_bActive ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemInt(IDC_AUTO_SAVE_INTERVALLE, UINT(m_nIntervalle));
    activerIntervalle();
    return TRUE;
}

void CDlgAutoSave::activerIntervalle() {
    BOOL on = IsDlgButtonChecked(IDC_AUTO_SAVE_ACTIVE) == BST_CHECKED;
    for (int id : {IDC_AUTO_SAVE_INTERVALLE, IDC_AUTO_SAVE_LIBELLE, IDC_AUTO_SAVE_UNITE}) GetDlgItem(id)->EnableWindow(on);
}

void CDlgAutoSave::OnActivation() { activerIntervalle(); }

void CDlgAutoSave::OnOK() {
    BOOL number = FALSE;
    int interval = int(GetDlgItemInt(IDC_AUTO_SAVE_INTERVALLE, &number, TRUE));
    // The interval is checked even while the automatic save is off.
    if (!number || interval < 1 || interval > 15) {
        CString message;
        CNlsString::ChargerTexte(IDS_INTERVALLE_SAUVEGARDE, message);
        MessageBoxSysteme(message, NULL, kIconeExclamation, 0, 0, 0);
        return;
    }
    m_bActive = IsDlgButtonChecked(IDC_AUTO_SAVE_ACTIVE) == BST_CHECKED;
    m_nIntervalle = interval;
    EndDialog(IDOK);
}
