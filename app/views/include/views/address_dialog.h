// The AS-i address of one element (template 387): the free addresses of the network's
// address table, the element's own among them, stepped through with the spin control. The
// table itself is left as it was; the caller takes the chosen address.
#pragma once

#include "afxwin.h"

class CAsiDataMat;
class CTableAdresses;

class CAsiDlgAdresse : public CDialog {
public:
    explicit CAsiDlgAdresse(CWnd* pParent = nullptr);

    void SetDonnees(CAsiDataMat* pElement, CTableAdresses* pTable);

    BOOL OnInitDialog() override;

    // The chosen address, read after OK.
    CString m_strAdresse;
    // The addresses offered: the table's free ones with the element's own.
    CStringArray m_asAdresses;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult);
    // The offered address at a position; outside the list the nearest end.
    CString AdresseA(int nPosition) const;
    DECLARE_MESSAGE_MAP()

    CTableAdresses* m_pTable;
    CAsiDataMat* m_pElement;
};
