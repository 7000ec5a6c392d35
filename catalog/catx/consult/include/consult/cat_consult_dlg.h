// The catalogue consultation tab dialog: the catalogue list page, the contents page and,
// when the sub-catalogue flag is set, the sub-catalogue page. The dialog is the pages'
// mediator: a page asks it to clear, refill, save or show another page, and reads and
// writes the two selection keys shared by the whole library through it. Closing puts the
// task's current codes back as they were at opening (unless they were empty then).
#pragma once

#include "consult/cat_contents_page.h"
#include "consult/cat_list_page.h"
#include "consult/sub_cat_page.h"

#include "catx/admin_task.h"

#include <widgetry/tab_dialog.h>

class CConnectCatDlg;

class CCatConsultDlg : public CTabDialog {
    DECLARE_DYNAMIC(CCatConsultDlg)
public:
    explicit CCatConsultDlg(CWnd* pParent);
    ~CCatConsultDlg() override;

    void SetTask(CAdminTask* task) { m_pTask = task; }
    void SetSubCatPage(DWORD flag) { m_bSubCat = flag; }
    void SetConnectMode(DWORD flag) { m_bConnect = flag; }
    void SetSettingsDir(LPCSTR folder) { m_strSettingsDir = folder; }
    void SetTitle(LPCSTR title) { m_strTitle = title; }
    CAdminTask* GetTask() const { return m_pTask; }
    DWORD IsConnectMode() const { return m_bConnect; }
    DWORD HasSubCatPage() const { return m_bSubCat; }
    const CString& GetSettingsDir() const { return m_strSettingsDir; }
    const CString& GetTitle() const { return m_strTitle; }

    // The keys shared by the whole library: the catalogue last selected on the catalogue
    // list page (setting it forgets the contents key) and the contents line last selected.
    static DWORD GetSelCat() { return s_dwSelCat; }
    static void SetSelCat(DWORD key);
    static DWORD GetSelContent() { return s_dwSelContent; }
    static void SetSelContent(DWORD key) { s_dwSelContent = key; }

    void SelectPage(int nIndex) override;

    // Services of the pages.
    void SaveAll();
    int RefreshCatalogues();
    int RefreshContents();
    int ClearContents();
    void SaveContents();
    int ShowContentsPage();
    int ShowSubCatPage();
    int FillSubCat(DWORD key);
    int ClearSubCat();
    int SaveSubCat();
    // Runs the connect dialog a page has prepared; its result.
    virtual INT_PTR RunConnectDialog(CConnectCatDlg& dialog);

    CCatListPage& GetCatListPage() { return m_pageCatList; }
    CCatContentsPage& GetContentsPage() { return m_pageContents; }
    CSubCatPage& GetSubCatPage() { return m_pageSubCat; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    // Saves the pages, puts the task's opening codes back and empties the pages.
    void CloseDown();

    CCatListPage m_pageCatList;
    CCatContentsPage m_pageContents;
    CSubCatPage m_pageSubCat;
    CAdminTask* m_pTask = nullptr;
    DWORD m_bSubCat = 0;
    DWORD m_bConnect = 0;
    CString m_strSettingsDir;
    CString m_strTitle;

    static DWORD s_dwSelCat;
    static DWORD s_dwSelContent;
};
