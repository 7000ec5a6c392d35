// The small modeless window "Display variables" that shows the calculation variables of
// the models of a chain while it runs, one line per variable, when the state and the
// catalogue's designation parameters ask for it.
#pragma once

#include <afxwin.h>

#define IDD_VARCALC_DISPLAY 1001
#define IDC_VARCALC_LIST 1000

class CVarCalcDisplayDlg : public CDialog {
public:
    // Both create the modeless window at once, from the library's own template.
    explicit CVarCalcDisplayDlg(CWnd* parent);
    CVarCalcDisplayDlg(UINT idTemplate, CWnd* parent);
    ~CVarCalcDisplayDlg() override;

    // 1 when the line was shown; 0 when the window is not (or no longer) there.
    BOOL AjouterLigne(LPCSTR texte, BOOL separateur);
    void SetTexteFermer(LPCSTR texte) { m_texteFermer = texte; }
    BOOL EstCree() const { return m_bCree; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    void creer(UINT idTemplate, CWnd* parent);

    CButton m_boutonFermer;
    CListBox m_liste;
    BOOL m_bCree = FALSE;
    BOOL m_bPremiereLigne = TRUE;
    CString m_texteFermer = "OK";
};
