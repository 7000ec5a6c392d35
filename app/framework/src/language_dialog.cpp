// The language choice: the languages the translation library knows, in a combo box.
#include "framework/dezorodo_app.h"

#include "bpres_ids.h"
#include "langset/langset.h"

CLangueDlg::CLangueDlg(CWnd* pParent, WORD nLangue) : CDialog(IDD_LANGUE, pParent), m_nLangue(nLangue) {}

BOOL CLangueDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CWnd* combo = GetDlgItem(IDC_LANGUE_COMBO);
    if (!combo) return TRUE;
    combo->MoveWindow(50, 30, 225, 150);
    char nom[156];
    DWORD identifiant = 0;
    // The first call (0) gives the generic language; each next one the language after.
    for (int encore = NlsGetLanguage(0, &identifiant, nom, 155); encore;
         encore = NlsGetLanguage(identifiant, &identifiant, nom, 155)) {
        nom[155] = '\0';
        int ligne = int(combo->SendMessage(CB_ADDSTRING, 0, LPARAM(nom)));
        if (ligne < 0) continue;
        combo->SendMessage(CB_SETITEMDATA, ligne, LPARAM(WORD(identifiant)));
        if (WORD(identifiant) == m_nLangue) combo->SendMessage(CB_SETCURSEL, ligne, 0);
    }
    return TRUE;
}

void CLangueDlg::OnOK() {
    if (CWnd* combo = GetDlgItem(IDC_LANGUE_COMBO)) {
        int ligne = int(combo->SendMessage(CB_GETCURSEL, 0, 0));
        if (ligne >= 0) {
            int longueur = int(combo->SendMessage(CB_GETLBTEXTLEN, ligne, 0));
            if (longueur >= 0 && longueur < 1024) {
                char texte[1024];
                combo->SendMessage(CB_GETLBTEXT, ligne, LPARAM(texte));
                m_strLangue = texte;
            }
            m_nLangue = WORD(combo->SendMessage(CB_GETITEMDATA, ligne, 0));
        }
    }
    CDialog::OnOK();
}
