// The "SubCatalogues" page of the consultation tab dialog: the article and symbol bases
// attached to what the contents page has selected (the maker catalogue or one of its
// chapters), or the article bases of an additional catalogue, with the information text
// of the selected line. In connect mode bases are connected and disconnected here. The
// selected line is kept per code in "<code>.h03".
#pragma once

#include "consult/cat_info.h"
#include "consult/cat_list_hier.h"

#include <afxwin.h>

class CCatConsultDlg;

class CSubCatPage : public CDialog {
public:
    CSubCatPage();
    ~CSubCatPage() override = default;

    BOOL Create(CWnd* pParent);

    // Lists the bases of the contents page's line `key` (0: the catalogue itself).
    int Fill(DWORD key);
    int Clear();
    int SaveSettings();
    int LoadSettings();
    void RefreshSelection() { OnSelChangeList(); }

    DWORD GetSelContent() const;
    void SetSelContent(DWORD key);
    DWORD GetSelCat() const;

    CCatListHier& GetList() { return m_list; }
    const CCatInfoList& GetRecords() const { return m_records; }
    const CString& GetShownCode() const { return m_strCode; }
    BOOL IsMaker() const { return m_bMaker; }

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

    CEdit m_editInfo;
    CStatic m_staticPlace;
    CButton m_btnConnect;
    CButton m_btnDisconnect;
    CCatListHier m_list;
    CCatInfoList m_records;
    CString m_strCode;
    BOOL m_bMaker = TRUE;
};
