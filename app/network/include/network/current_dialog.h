// The current of a new element (template 381): one edit of at most five characters.
#pragma once

#include <afxwin.h>

class CAsiDlgSaisieCourant : public CDialog {
public:
    explicit CAsiDlgSaisieCourant(CWnd* parent = nullptr);
    CString m_strCourant;   // read after the dialog ends

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
