// A choice among keyed entries (template 394): the catalogue tasks as "[key] label"; a
// double click on a line makes it the current text and its key the chosen key.
#pragma once

#include "afxwin.h"

#include "views/catalogue_task_list.h"

class CAsiDlgChoixListe : public CDialog {
public:
    explicit CAsiDlgChoixListe(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    CListBox m_liste;
    // Set by the caller: the line shown and selected at the start; the chosen line after OK.
    CString m_strCourant;
    // The key of the line chosen by a double click.
    CString m_strCle;
    // The entries, filled from the installed catalogue tasks when the dialog opens.
    CListeTachesCatalogue m_entrees;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnDblClkListe();
    DECLARE_MESSAGE_MAP()
};
