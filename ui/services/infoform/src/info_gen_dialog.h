// The general-information dialog: a tab dialog with one page per shown group, each page a
// grid of labels and values; OK copies the grids into the list's items, "Par défaut..."
// also writes the list as the ini section of defaults.
#pragma once

#include "infoform/info_gen.h"
#include "widgetry/data_grid_wnd.h"
#include "widgetry/tab_dialog.h"

class CInfoGenTabDlg;

class CInfoGenPage : public CDialog {
public:
    CInfoGenPage();

    // Copies the grid's values into the page's items (an edit in progress ends first).
    void RecupereValeurs();

    CDataGridWnd m_grille;
    CString m_strGroupe;
    BOOL m_bLectureSeule = FALSE;
    CInfoGenTabDlg* m_pDialogue = nullptr;
    // The group's items as the grid shows them; a row's cell data is its index here plus 1.
    CObArray m_elems;

protected:
    BOOL OnInitDialog() override;
    // The page's buttons and keys act for the whole dialog.
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnParDefaut();
    DECLARE_MESSAGE_MAP()
};

class CInfoGenTabDlg : public CTabDialog {
public:
    CInfoGenTabDlg(UINT nIDTemplate, CWnd* pParent, CInfoGenListe* pListe, LPCTSTR lpszFichier,
                   LPCTSTR lpszSection, BOOL bLectureSeule);

    // Asks, then writes the list as the defaults and ends with OK; a "No" leaves the dialog
    // open.
    void SauveDefaut();

    CInfoGenPage m_pages[3];
    CString m_strFichier;
    CString m_strSection;
    CInfoGenListe* m_pListe;
    BOOL m_bLectureSeule;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void recupereValeurs();
};

// Shapes the grid as two columns (labels, values) and one row per item after the title row.
void RemplitGrille(CDataGridWnd& grille, const CObArray& elems);
