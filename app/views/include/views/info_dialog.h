// An information message (template 413) with the system's information icon; OK or Cancel.
#pragma once

#include "afxwin.h"

class CAsiDlgInfo : public CDialog {
public:
    explicit CAsiDlgInfo(LPCTSTR lpszTexte, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    CStatic m_icone;
    CString m_strTexte;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
