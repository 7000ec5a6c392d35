// The exchange of the additional catalogue's part numbers (template 386): export, import,
// and the export of the personal catalogue when the navigator connection is installed.
#pragma once

#include "afxwin.h"

class CAsiDlgEchangeAdditionnel : public CDialog {
public:
    explicit CAsiDlgEchangeAdditionnel(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

protected:
    afx_msg void OnExporter();
    afx_msg void OnImporter();
    afx_msg void OnExporterPerso();
    afx_msg BOOL OnToolTipText(UINT nId, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};
