// The "Catalogues" page of the consultation tab dialog: every catalogue connected to the
// task (maker, then additional, then standard catalogues) at the root of one list.
// Selecting one makes it the task's current catalogue and refills the contents page; in
// connect mode catalogues are connected and disconnected here. The selected line is kept
// in "cat.h01".
#pragma once

#include "consult/cat_info.h"
#include "consult/cat_list_hier.h"

#include <afxwin.h>

class CCatConsultDlg;

class CCatListPage : public CDialog {
public:
    CCatListPage();
    ~CCatListPage() override = default;

    BOOL Create(CWnd* pParent);

    int Fill();
    int Clear();
    int SaveSettings();
    int LoadSettings();

    CCatListHier& GetList() { return m_list; }
    const CCatInfoList& GetRecords() const { return m_records; }

    afx_msg void OnSelChangeList();
    afx_msg void OnDblClkList();
    afx_msg void OnConnect();
    afx_msg void OnDisconnect();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()

private:
    CCatConsultDlg* Dialog() const;
    CString SettingsPath() const;
    void SelectLine(int line);

    CStatic m_staticPlace;
    CButton m_btnConnect;
    CButton m_btnDisconnect;
    CCatListHier m_list;
    CCatInfoList m_records;
};
