// The "Get model" dialog: a tab dialog of two pages through which the user of a client
// program picks a product model. The contents page lists the connected maker catalogues
// with their chapters; selecting one loads its product hierarchy into the task, which the
// products page shows as a tree filled as it is expanded. Choosing a model stores it, with
// its path in the hierarchy, in the task and closes the dialog with OK. Each page
// remembers its selection (and the products page its expanded nodes) in a settings file.
#pragma once

#include "consult/cat_info.h"
#include "consult/cat_list_hier.h"

#include "catx/admin_task.h"

#include <widgetry/tab_dialog.h>

class CGetModelDlg;

// What both pages share: the page window over its template as a child of the dialog, the
// list laid over the template's frame control, the information field, the translated
// captions, the settings file named after the page's base, and Cancel closing the dialog.
class CModelPage : public CDialog {
public:
    ~CModelPage() override = default;

    BOOL Create(CGetModelDlg* dialog);

    CModListHier& GetList() { return m_list; }
    const CString& GetBaseName() const { return m_strBaseName; }

protected:
    // `settingsExtension`: the settings file's extension, after the base's name.
    CModelPage(UINT templateId, const char* settingsExtension)
        : m_templateId(templateId), m_settingsExtension(settingsExtension)
    {
    }

    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;

    // The list with its pictures over the frame control, and the buttons' captions.
    void InitPage(const UINT* pictures, int count, UINT listOptions);
    void ClearPage();
    CString SettingsFile() const;
    CAdminTask* Task() const;

    CEdit m_editInfo;
    CStatic m_staticPlace;
    CModListHier m_list;
    CString m_strBaseName;
    CGetModelDlg* m_pDialog = nullptr;

private:
    UINT m_templateId;
    const char* m_settingsExtension;
};

// Page 0: the visible maker catalogues at the root, their visible chapters below them.
class CModContentsPage : public CModelPage {
public:
    // The page window is template 4005.
    CModContentsPage() : CModelPage(4005, "m02") {}
    ~CModContentsPage() override = default;

    // 0 without a task or when the task's catalogue list cannot be loaded.
    BOOL Fill(DWORD unused = 0);
    BOOL Clear();
    BOOL SaveSettings();
    BOOL LoadSettings();

    afx_msg void OnSelChangeList();
    afx_msg void OnDblClkList();

    // The record of a list key, null when none.
    CCatInfo* RecordOf(int key) const { return m_infos.At(key); }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    void ShowLoadError(CAdminTask& task);

    CCatInfoList m_infos;
};

// Page 1: the hierarchy of the selected catalogue or chapter under a root line carrying
// its title; the children of a node are read from the task's hierarchy block when the node
// is expanded and dropped when it is collapsed. Item data: the node's number (0 the root).
class CModProductPage : public CModelPage {
public:
    // The page window is template 4006.
    CModProductPage() : CModelPage(4006, "m03") {}
    ~CModProductPage() override = default;

    BOOL Fill(DWORD unused = 0);
    BOOL Clear();
    BOOL SaveSettings();
    BOOL LoadSettings();
    // Reads the children of the item's node from the task's hierarchy block; 0 without a task.
    BOOL InsertChildren(int key);
    // Stores the model of the selected leaf and its path in the task, then closes the
    // dialog with OK; nothing for a line that is no model.
    void ChooseModel();

    afx_msg void OnDblClkList();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg LRESULT OnExpand(WPARAM key, LPARAM list);
    afx_msg LRESULT OnCollapse(WPARAM key, LPARAM list);
    DECLARE_MESSAGE_MAP()

private:
    int SelectedKey() const;
    void SelectLine(int line);
    BOOL IsLeaf(int key) const { return m_list.GetItemInfo(32, key) == 1; }
    BOOL IsExpanded(int key) const { return m_list.GetItemInfo(16, key) == 1; }
};

class CGetModelDlg : public CTabDialog {
public:
    explicit CGetModelDlg(CWnd* pParent);
    // Frees the task's hierarchy block.
    ~CGetModelDlg() override;

    void SetTask(CAdminTask* task) { m_pTask = task; }
    void SetSettingsDir(LPCSTR folder) { m_strSettingsDir = folder; }
    void SetTitle(LPCSTR title) { m_strTitle = title; }
    CAdminTask* GetTask() const { return m_pTask; }
    const CString& GetSettingsDir() const { return m_strSettingsDir; }
    const CString& GetTitle() const { return m_strTitle; }
    void SetSelContentCode(LPCSTR code) { m_strSelContentCode = code; }
    const CString& GetSelContentCode() const { return m_strSelContentCode; }

    void SelectPage(int nIndex) override;

    // The pages' mediator.
    void SaveAll();
    BOOL RefreshContents();
    BOOL ShowContentsPage();
    BOOL FillProducts(int contentsKey);
    void ClearProducts();
    void SaveProducts();
    BOOL ShowProductsIfAny();

    CModContentsPage& GetContentsPage() { return m_pageContents; }
    CModProductPage& GetProductPage() { return m_pageProducts; }
    // The index of the page shown, -1 before the first is shown.
    int GetCurrentPage() const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    // Puts the task's current codes back as they were when the dialog opened.
    void RestoreCodes();

    CModContentsPage m_pageContents;
    CModProductPage m_pageProducts;
    CString m_strSettingsDir;
    CString m_strTitle;
    CString m_strSelContentCode;
    CAdminTask* m_pTask = nullptr;
};
