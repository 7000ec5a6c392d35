// The background-plan dialog: the sheet format and orientation of a drawing and its
// title-block symbol, chosen among the symbols of the background library whose format
// attributes fit the format within 10 mm.
#include <cstdlib>

#include <symlib/symlib.h>

#include "framework/dialog_ids.h"
#include "framework/framework_dialogs.h"
#include "framework/message_box.h"
#include "framework/sheet_formats.h"
#include "framework/utilities.h"
#include "framework_dialogs_common.h"

namespace {

// Whether a symbol's format attribute lies strictly within 10 mm of the target.
bool fits(LONG value, LONG target) { return target - 10 < value && value < target + 10; }

}  // namespace

BEGIN_MESSAGE_MAP(CDlgFondPlan, CNlsDialog)
    ON_CBN_SELCHANGE(IDC_FORMATS, OnChangementFormat)
    ON_BN_CLICKED(IDC_PAYSAGE, OnChangementFormat)
    ON_BN_CLICKED(IDC_PORTRAIT, OnChangementFormat)
    ON_LBN_SELCHANGE(IDC_SYMBOLES_FOND, OnSelectionSymbole)
    ON_LBN_DBLCLK(IDC_SYMBOLES_FOND, OnDoubleClicSymbole)
    ON_BN_CLICKED(IDC_FOND_PAR_DEFAUT, OnParDefaut)
END_MESSAGE_MAP()

CDlgFondPlan::CDlgFondPlan(CWnd* pParent) : CNlsDialog(IDD_FOND_PLAN, pParent) {}

void CDlgFondPlan::SetValeurs(int format, BOOL landscape, DWORD symbol) {
    m_nFormat = format;
    m_bPaysage = landscape;
    m_nSymbole = symbol;
}

BOOL CDlgFondPlan::Afficher() {
    BYTE updated = 0;
    m_hBibliotheque = BG_BibFicRst(m_strFichier, 0, &updated);
    if (!m_hBibliotheque) return FALSE;
    m_nFormatInitial = m_nFormatCourant = m_nFormat;
    m_bPaysageInitial = m_bPaysage;
    INT_PTR result = DoModal();
    BG_BibDelete(&m_hBibliotheque);
    return result == IDOK;
}

BOOL CDlgFondPlan::OnInitDialog() {
    OpenTranslatedDialog(this, m_pFont);
    CString names;
    CStringArray entries;
    if (CNlsString::ChargerTexte(IDS_FORMATS_FEUILLE, names)) SplitAtChar(names, entries, '\t');
    for (int i = 0; i < entries.GetSize(); ++i)
        SendDlgItemMessage(IDC_FORMATS, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCTSTR(entries[i])));
    SendDlgItemMessage(IDC_FORMATS, CB_SETCURSEL, WPARAM(m_nFormat >= 0 && m_nFormat < entries.GetSize() ? m_nFormat : 0));
    CheckRadioButton(IDC_PAYSAGE, IDC_PORTRAIT, m_bPaysage ? IDC_PAYSAGE : IDC_PORTRAIT);
    remplirSymboles();
    return TRUE;
}

int CDlgFondPlan::formatChoisi() const { return m_nFormatCourant; }

BOOL CDlgFondPlan::paysageChoisi() const { return IsDlgButtonChecked(IDC_PAYSAGE) == BST_CHECKED; }

DWORD CDlgFondPlan::symboleChoisi() {
    LRESULT line = SendDlgItemMessage(IDC_SYMBOLES_FOND, LB_GETCURSEL);
    return line == LB_ERR ? 0 : DWORD(SendDlgItemMessage(IDC_SYMBOLES_FOND, LB_GETITEMDATA, WPARAM(line)));
}

void CDlgFondPlan::remplirSymboles() {
    SendDlgItemMessage(IDC_SYMBOLES_FOND, LB_RESETCONTENT);
    CSize target = GetTailleFormat(formatChoisi(), paysageChoisi());
    LRESULT current = -1;
    for (DWORD symbol = BG_SymGetNxt(m_hBibliotheque, 0); symbol; symbol = BG_SymGetNxt(m_hBibliotheque, symbol)) {
        LONG x = 0, y = 0;
        if (BG_AttGetLngDef(m_hBibliotheque, symbol, "XFORMAT", 0, &x) != 0 ||
            BG_AttGetLngDef(m_hBibliotheque, symbol, "YFORMAT", 0, &y) != 0)
            continue;
        if (!fits(x, target.cx) || !fits(y, target.cy)) continue;
        char name[8] = "", label[80] = "";
        BG_SymGetDef(m_hBibliotheque, symbol, name, label, nullptr, nullptr, nullptr, nullptr);
        CString line;
        line.Format("%s\t%s", name, label);
        LRESULT index = SendDlgItemMessage(IDC_SYMBOLES_FOND, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCTSTR(line)));
        SendDlgItemMessage(IDC_SYMBOLES_FOND, LB_SETITEMDATA, WPARAM(index), LPARAM(symbol));
        if (symbol == m_nSymbole) current = index;
    }
    SendDlgItemMessage(IDC_SYMBOLES_FOND, LB_SETCURSEL, WPARAM(current >= 0 ? current : 0));
    activerBoutons();
}

void CDlgFondPlan::activerBoutons() {
    BOOL selected = SendDlgItemMessage(IDC_SYMBOLES_FOND, LB_GETCURSEL) != LB_ERR;
    GetDlgItem(IDOK)->EnableWindow(selected);
    GetDlgItem(IDC_FOND_PAR_DEFAUT)->EnableWindow(selected);
}

void CDlgFondPlan::OnChangementFormat() {
    m_nFormatCourant = int(SendDlgItemMessage(IDC_FORMATS, CB_GETCURSEL));
    remplirSymboles();
}

void CDlgFondPlan::OnSelectionSymbole() { activerBoutons(); }

void CDlgFondPlan::OnDoubleClicSymbole() {
    if (symboleChoisi()) OnOK();
}

void CDlgFondPlan::OnParDefaut() {
    CWinApp* app = AfxGetApp();
    if (!app) return;
    CString id;
    id.Format("%lu", (unsigned long)symboleChoisi());
    app->WriteProfileString("FondPlan", "ID", id);
    app->WriteProfileInt("FondPlan", "Format", formatChoisi());
    app->WriteProfileInt("FondPlan", "Orientation", paysageChoisi() ? 1 : 0);
}

void CDlgFondPlan::OnOK() {
    int format = formatChoisi();
    BOOL landscape = paysageChoisi();
    if (!m_bPlusPetitPermis) {
        CSize before = GetTailleFormat(m_nFormatInitial, m_bPaysageInitial);
        CSize after = GetTailleFormat(format, landscape);
        if (after.cx < before.cx || after.cy < before.cy) {
            CString message;
            CNlsString::ChargerTexte(IDS_FORMAT_TROP_PETIT, message);
            MessageBoxSysteme(message, NULL, kIconeErreur, 0, 0, 0);
            return;
        }
    }
    m_nFormat = format;
    m_bPaysage = landscape;
    m_nSymbole = symboleChoisi();
    EndDialog(IDOK);
}
