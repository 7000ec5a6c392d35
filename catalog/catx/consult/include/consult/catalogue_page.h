// What the three catalogue pages of the consultation tab dialog (catalogues, contents,
// sub-catalogues) are made of: a hierarchical list laid over the template's frame
// control, with the records of its lines, an optional information field, the Connect and
// Disconnect buttons shown in connect mode, and the selected line kept in a settings file
// of the page.
#pragma once

#include "consult/cat_info.h"
#include "consult/cat_list_hier.h"

#include <afxwin.h>

#include <functional>

class CAdminTask;
class CCatConsultDlg;

class CCataloguePage : public CDialog {
public:
    ~CCataloguePage() override = default;

    BOOL Create(CWnd* pParent);
    int Clear();
    int SaveSettings();

    CCatListHier& GetList() { return m_list; }
    const CCatInfoList& GetRecords() const { return m_records; }

    afx_msg virtual void OnSelChangeList() = 0;
    afx_msg virtual void OnDblClkList() = 0;
    afx_msg virtual void OnConnect() = 0;
    // Asks, disconnects the selected line's element and selects the line before it.
    afx_msg void OnDisconnect();

protected:
    // `information`: the page has the information field of its selected line.
    CCataloguePage(UINT templateId, bool information);

    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    DECLARE_MESSAGE_MAP()

    // The page's first steps: the list with its pictures over the frame control, the buttons
    // in connect mode (when `offersConnection`), the translated captions.
    BOOL InitPage(const UINT* pictures, int count, bool offersConnection);
    CCatConsultDlg* Dialog() const;
    CAdminTask* Task() const;
    virtual CString SettingsPath() const = 0;
    // The page's settings file `name`.`extension` in the dialog's settings folder.
    CString SettingsFile(const CString& name, LPCSTR extension) const;
    // Selects the line of the record coded `current` (when it is not empty and listed),
    // else the line the settings file names, else the first line.
    int RestoreSelection(const CString& current);
    // The kind under which the element of a line is disconnected.
    virtual int DisconnectKind(const CCatInfo& record) const;
    // Offers the connect dialog (the kinds it lists, the code the elements are to belong
    // to, its first folder: empty for none), connects every element chosen through
    // `connect` and refreshes the dialog's pages. Nothing without a dialog or a task.
    void ConnectChosen(DWORD kinds, const CString& master, const CString& folder,
                       const std::function<void(CAdminTask&, const CCatInfo&)>& connect);

    CStatic m_staticPlace;
    CEdit m_editInfo;
    CButton m_btnConnect;
    CButton m_btnDisconnect;
    CCatListHier m_list;
    CCatInfoList m_records;

private:
    UINT m_nTemplate;
    bool m_bInformation;
};
