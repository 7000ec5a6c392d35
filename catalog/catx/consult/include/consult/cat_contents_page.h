// The "Contents" page of the consultation tab dialog: the catalogue chosen on the first
// page as a root line with its chapters below, and the information text of the selected
// line. Selecting a line makes its code the task's current chapter code and feeds the
// sub-catalogue page; in connect mode chapters are connected to a maker catalogue and
// disconnected here. The selected line is kept per catalogue in "<code>.h02".
#pragma once

#include "consult/cat_info.h"
#include "consult/cat_list_hier.h"

#include <afxwin.h>

class CCatConsultDlg;

class CCatContentsPage : public CDialog {
public:
    CCatContentsPage();
    ~CCatContentsPage() override = default;

    BOOL Create(CWnd* pParent);

    // Lists the catalogue at position `index` of the task's catalogue list (maker, then
    // additional, then standard catalogues).
    int Fill(DWORD index);
    int Clear();
    int SaveSettings();
    int LoadSettings();
    // Replays the selection change (the tab dialog shows this page).
    void RefreshSelection() { OnSelChangeList(); }

    DWORD GetSelContent() const;
    void SetSelContent(DWORD key);
    DWORD GetSelCat() const;

    CCatListHier& GetList() { return m_list; }
    const CCatInfoList& GetRecords() const { return m_records; }
    const CString& GetShownCode() const { return m_strCatCode; }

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

    CStatic m_staticPlace;
    CEdit m_editInfo;
    CButton m_btnConnect;
    CButton m_btnDisconnect;
    CCatListHier m_list;
    CCatInfoList m_records;
    CString m_strCatCode;
};
