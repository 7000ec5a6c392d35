// The calculation-variable window and the session's part of it: switching it on, the
// names of the variables met so far, and the lines of each dump (see
// moddsp/var_calc_display.h).
#include "moddsp/var_calc_display.h"

#include "moddsp/session.h"
#include "moddsp_module.h"

BEGIN_MESSAGE_MAP(CVarCalcDisplayDlg, CDialog)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CVarCalcDisplayDlg::CVarCalcDisplayDlg(CWnd* parent) { creer(IDD_VARCALC_DISPLAY, parent); }

CVarCalcDisplayDlg::CVarCalcDisplayDlg(UINT idTemplate, CWnd* parent) { creer(idTemplate, parent); }

CVarCalcDisplayDlg::~CVarCalcDisplayDlg()
{
    if (GetSafeHwnd()) DestroyWindow();
}

void CVarCalcDisplayDlg::creer(UINT idTemplate, CWnd* parent)
{
    // The template is the library's own, whatever module context the caller runs in.
    AFX_MODULE_STATE* state = AfxGetModuleState();
    const HINSTANCE previous = state->m_hCurrentResourceHandle;
    AfxSetResourceHandle(moddsp::moduleInstance());
    Create(idTemplate, parent);
    state->m_hCurrentResourceHandle = previous;
}

void CVarCalcDisplayDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_boutonFermer);
    DDX_Control(pDX, IDC_VARCALC_LIST, m_liste);
}

BOOL CVarCalcDisplayDlg::OnInitDialog()
{
    if (CDialog::OnInitDialog()) m_bCree = TRUE;
    return TRUE;
}

void CVarCalcDisplayDlg::OnOK()
{
    m_bPremiereLigne = TRUE;
    m_bCree = FALSE;
    CDialog::OnOK();
}

void CVarCalcDisplayDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    CWnd* liste = GetDlgItem(IDC_VARCALC_LIST);
    CWnd* bouton = GetDlgItem(IDOK);
    if (!liste || !bouton) return;
    CRect b;
    bouton->GetWindowRect(&b);
    bouton->MoveWindow((cx - b.Width()) / 2, cy - b.Height() - 5, b.Width(), b.Height());
    liste->MoveWindow(5, 5, cx - 10, cy - b.Height() - 15);
}

BOOL CVarCalcDisplayDlg::AjouterLigne(LPCSTR texte, BOOL separateur)
{
    CListBox* liste = m_bCree && m_liste.GetSafeHwnd() ? &m_liste : NULL;
    if (!liste) return FALSE;
    const CString ligne = texte ? texte : "";
    if (m_bPremiereLigne) {
        if (CWnd* bouton = GetDlgItem(IDOK)) {
            bouton->SetWindowText(m_texteFermer);
            CRect b, l;
            bouton->GetWindowRect(&b);
            liste->GetWindowRect(&l);
            ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, l.Width() + 10, b.Height() + l.Height() + 15, SWP_SHOWWINDOW);
        }
        m_bPremiereLigne = FALSE;
    }
    liste->SetRedraw(FALSE);
    liste->SetHorizontalExtent(0);
    if (separateur) {
        liste->AddString(CString('=', 32));
        if (!ligne.IsEmpty()) liste->AddString(ligne);
    } else {
        liste->AddString(ligne);
    }
    liste->SetTopIndex(liste->GetCount() - 1);
    CSize taille(0, 0);
    if (CDC* dc = liste->GetDC()) {
        taille = dc->GetTextExtent(ligne);
        liste->ReleaseDC(dc);
    }
    liste->SetRedraw(TRUE);
    liste->Invalidate();
    liste->UpdateWindow();
    liste->SetHorizontalExtent(taille.cx);
    return TRUE;
}

// ---- the session's part ----

void CExtModelSession::ActiverAffichage()
{
    CString valeur;
    if (!Parametre("DEBUG_VARCALC", valeur) || valeur == "N") return;
    SupprimerAffichage();
    m_pDlgVarCalc = new CVarCalcDisplayDlg(NULL);
    if (Parametre("CLOSE", valeur)) m_pDlgVarCalc->SetTexteFermer(valeur);
}

void CExtModelSession::SupprimerAffichage()
{
    delete m_pDlgVarCalc;
    m_pDlgVarCalc = NULL;
}

void CExtModelSession::AjouterLigneSeparee(LPCSTR texte)
{
    if (m_pDlgVarCalc) m_pDlgVarCalc->AjouterLigne(texte, TRUE);
}

BOOL CExtModelSession::AfficherVarCalc()
{
    RecenserVarCalc();
    if (!m_pDlgVarCalc || !m_pDlgVarCalc->EstCree()) return FALSE;
    CWordArray ids;
    if (m_pModele) m_pModele->GetRegles().Ids(ids);
    if (ids.GetSize() > 0) m_pDlgVarCalc->AjouterLigne("", TRUE);
    for (int i = 0; i < ids.GetSize(); ++i) {
        LONG valeur = 0;
        m_pModele->GetRegles().Valeur(ids[i], valeur);
        LPCSTR nom = "undefined";
        for (int j = 0; j < m_idsVarCalc.GetSize(); ++j)
            if (m_idsVarCalc[j] == ids[i]) {
                nom = m_nomsVarCalc[j];
                break;
            }
        CString ligne;
        ligne.Format("%s ( %u ) : %ld", nom, unsigned(ids[i]), long(valeur));
        m_pDlgVarCalc->AjouterLigne(ligne, FALSE);
    }
    return TRUE;
}
