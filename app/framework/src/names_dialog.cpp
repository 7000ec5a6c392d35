// The functional-name dialog. While a name is typed the list of names in use follows it:
// the first entry that begins with it comes to the top, selected when it is that name.
#include "framework/dialog_ids.h"
#include "framework/message_box.h"
#include "framework/names_dialog.h"
#include "framework/upward_services.h"
#include "framework/utilities.h"
#include "framework_dialogs_common.h"

namespace {
constexpr int kDropDownHeight = 100;
}

BEGIN_MESSAGE_MAP(CDlgNomFonc, CNlsDialog)
    ON_CBN_EDITCHANGE(IDC_NOUVEAU_NOM, OnEditionNom)
    ON_CBN_SELCHANGE(IDC_NOUVEAU_NOM, OnChoixNom)
END_MESSAGE_MAP()

CDlgNomFonc::CDlgNomFonc(CBasicData* object, const CMapNomsFonc* used, const CMapNomsFonc* released, CWnd* pParent)
    : CNlsDialog(IDD_NOM_FONCTIONNEL, pParent), m_pObjet(object), m_pUtilises(used), m_pLiberes(released) {}

BOOL CDlgNomFonc::OnInitDialog() {
    OpenTranslatedDialog(this, framework::Configuration().GetDefaultFont());
    CWnd* combo = GetDlgItem(IDC_NOUVEAU_NOM);
    CRect place;
    combo->GetWindowRect(&place);
    ScreenToClient(&place);
    combo->SetWindowPos(NULL, 0, 0, place.Width(), place.Height() + kDropDownHeight,
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    POSITION position = m_pUtilises ? m_pUtilises->GetStartPosition() : NULL;
    while (position) {
        CString name;
        CObject* record = nullptr;
        m_pUtilises->GetNextAssoc(position, name, record);
        if (name != m_strNom)
            SendDlgItemMessage(IDC_NOMS_UTILISES, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCTSTR(name)));
    }
    position = m_pLiberes ? m_pLiberes->GetStartPosition() : NULL;
    while (position) {
        CString name;
        CObject* record = nullptr;
        m_pLiberes->GetNextAssoc(position, name, record);
        SendDlgItemMessage(IDC_NOUVEAU_NOM, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCTSTR(name)));
    }
    combo->SetWindowText(m_strNom);
    CString description;
    if (m_pObjet) m_pObjet->GetDescription(description, 0);
    SetDlgItemText(IDC_DESCRIPTION_NOM, description);
    return TRUE;
}

void CDlgNomFonc::suivreNom(CString name) {
    SendDlgItemMessage(IDC_NOMS_UTILISES, LB_SETCURSEL, WPARAM(-1));
    TrimBlanks(name);
    if (name.IsEmpty()) return;
    int count = int(SendDlgItemMessage(IDC_NOMS_UTILISES, LB_GETCOUNT));
    for (int i = 0; i < count; ++i) {
        CString entry = ListBoxText(this, IDC_NOMS_UTILISES, i);
        if (entry.Left(name.GetLength()) != name) continue;
        SendDlgItemMessage(IDC_NOMS_UTILISES, LB_SETTOPINDEX, WPARAM(i));
        if (entry == name) SendDlgItemMessage(IDC_NOMS_UTILISES, LB_SETCURSEL, WPARAM(i));
        break;
    }
}

void CDlgNomFonc::OnEditionNom() {
    CString name;
    GetDlgItemText(IDC_NOUVEAU_NOM, name);
    suivreNom(name);
}

void CDlgNomFonc::OnChoixNom() {
    LRESULT chosen = SendDlgItemMessage(IDC_NOUVEAU_NOM, CB_GETCURSEL);
    suivreNom(chosen != CB_ERR ? ComboBoxText(this, IDC_NOUVEAU_NOM, int(chosen)) : CString());
}

void CDlgNomFonc::OnOK() {
    CString name;
    GetDlgItemText(IDC_NOUVEAU_NOM, name);
    TrimBlanks(name);
    int count = int(SendDlgItemMessage(IDC_NOMS_UTILISES, LB_GETCOUNT));
    for (int i = 0; i < count; ++i) {
        CString entry = ListBoxText(this, IDC_NOMS_UTILISES, i);
        // The registry tells names apart by case; the user may not.
        if (entry.CompareNoCase(name) == 0) {
            CString message;
            CNlsString::ChargerTexte(IDS_NOM_DEJA_UTILISE, message);
            MessageBoxSysteme(message, NULL, kIconeExclamation, 0, 0, 0);
            return;
        }
    }
    m_strNom = name;
    EndDialog(IDOK);
}
