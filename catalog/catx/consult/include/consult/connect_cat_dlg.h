// The "Connect a catalog" dialog: the system's open dialog turned into a catalogue finder.
// The user moves through folders, picks a catalogue kind and chooses the catalogues found
// there (or below, with Search); each one chosen goes to the chosen list and the dialog
// stays open until Return. The consultation pages connect every chosen catalogue.
#pragma once

#include "consult/cat_info.h"

#include <afxdlgs.h>

// One line of the kind combo.
struct CCatTypeItem {
    DWORD kind;
    CString label;
};

class CConnectCatDlg : public CFileDialog {
public:
    // The pages pass no extension, no filter and the flags 0x4E; the dialog adds the
    // template flag, its own templates and the impossible file name "*.zzzzz".
    CConnectCatDlg(LPCSTR defaultExt, LPCSTR unused1, LPCSTR filter, DWORD flags, LPCSTR unused2, CWnd* pParent);
    ~CConnectCatDlg() override;

    void SetCatKinds(DWORD kinds) { m_dwKinds = kinds; }
    DWORD GetCatKinds() const { return m_dwKinds; }
    void SetMasterCode(LPCSTR code) { m_strMasterCode = code; }
    CString GetMasterCode() const { return m_strMasterCode; }
    void SetDbaSession(DWORD session) { m_dwSession = session; }
    DWORD GetDbaSession() const { return m_dwSession; }
    // The caller keeps the text alive while the dialog runs.
    void SetInitialDir(LPCSTR path);

    // The catalogues the user picked, in the order picked (kind, code, name, folder,
    // visibility 1).
    const CCatInfoList& GetChosen() const { return m_chosen; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // "Connect": the selected catalogue goes to the chosen list; the dialog stays open.
    void OnOK() override;
    void OnInitDone() override;
    void OnFolderChange() override;
    void OnLBSelChangedNotify(UINT nIDBox, UINT iCurSel, UINT nCode) override;
    afx_msg void OnDblClkCatalogue();
    afx_msg void OnSelChangeKind();
    afx_msg void OnSearch();
    afx_msg void OnPaint();

    // Lists the catalogues of the selected kind in the current folder (and below it with
    // `search`); FALSE before the list has a window.
    BOOL Refresh(BOOL search);
    void Scan(const CString& folder, BOOL search, WORD& widest);
    BOOL Listed(DWORD kind, const CString& code, const CString& master) const;
    void FillKinds();
    void LayOutFileDialog();
    void Translate();

    CButton m_button;
    CComboBox m_kindCombo;
    CListBox m_catalogueList;
    BOOL m_bFirstPaint = FALSE;
    CString m_strSpare1;
    CString m_strSpare2;
    CString m_strMasterCode;
    DWORD m_dwSession = 0;
    CPtrList m_kindItems{10};
    CCatInfoList m_found;
    CCatInfoList m_spare;
    DWORD m_dwKinds = 1;
    CString m_strUnused1;
    CString m_strUnused2;
    CCatInfoList m_chosen;
    CString m_strResourceFile;

    DECLARE_MESSAGE_MAP()
};
