// The common dialogs as classes of the library: CFileDialog over GetOpenFileName and
// GetSaveFileName, CPrintDialog over PrintDlg. Their DoModal answers IDOK or IDCANCEL
// (CommDlgExtendedError tells a failure from a cancel).
#pragma once

#include <commdlg.h>

#include "mfc/dialog.h"

class CCommonDialog : public CDialog {
    DECLARE_DYNAMIC(CCommonDialog)
public:
    explicit CCommonDialog(CWnd* pParentWnd);

protected:
    // The owner of the dialog, with the disabled top-level window to enable again.
    HWND PreModal();
    void PostModal();
};

class CFileDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // lpszFilter: pairs "description|patterns|" ended by a second '|'.
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = NULL, LPCTSTR lpszFileName = NULL,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = NULL,
                         CWnd* pParentWnd = NULL);

    int DoModal() override;

    // The chosen path (the folder after a multiple selection), its name, the name without
    // extension, and the extension without its dot.
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileTitle() const;
    CString GetFileExt() const;
    BOOL GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }
    // The files of a multiple selection, one path each.
    POSITION GetStartPosition() const { return reinterpret_cast<POSITION>(m_ofn.lpstrFile); }
    CString GetNextPathName(POSITION& pos) const;

    // With OFN_ENABLETEMPLATE (hInstance and lpTemplateName naming a child template) or
    // OFN_ENABLEHOOK, the object is attached to the child window under the standard
    // controls while the dialog runs: its OnInitDialog, message map and these
    // notifications run there, and GetParent() is the file dialog itself. A hook the
    // caller set in m_ofn.lpfnHook still receives what the object leaves unhandled.
    // OnFileNameOK answers TRUE to keep the dialog open; otherwise OnOK runs, with the
    // chosen path already in m_ofn.
    virtual BOOL OnFileNameOK();
    virtual void OnInitDone();
    virtual void OnFolderChange();
    // CDN_SELCHANGE: the selection of the file list changed.
    virtual void OnFileNameChange();
    virtual void OnTypeChange();
    // The selection of a list box of the older dialog style changed; this layer's dialog
    // is always the explorer one, so it never calls it.
    virtual void OnLBSelChangedNotify(UINT nIDBox, UINT iCurSel, UINT nCode);

    // The dialog's template from the resource module: nWin3ID for the older style, nWin4ID
    // (a child template) for the explorer style; sets OFN_ENABLETEMPLATE.
    void SetTemplate(UINT nWin3ID, UINT nWin4ID);
    // While the dialog runs (explorer style, on the child window): the shown folder, and
    // the text and visibility of the file dialog's own controls.
    CString GetFolderPath() const;
    void SetControlText(int nID, LPCSTR lpsz);
    void HideControl(int nID);
    // On the child window, centres the whole file dialog.
    void CenterWindow(CWnd* pAlternateOwner = NULL);
    // The caller's own hook, for the messages the object leaves (0 without one).
    UINT_PTR CallerHook(HWND child, UINT message, WPARAM wParam, LPARAM lParam);

    OPENFILENAME m_ofn;

protected:
    // The file dialog ends itself: OK and Cancel have nothing more to do here.
    void OnOK() override;
    void OnCancel() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    BOOL m_bOpenFileDialog;
    LPOFNHOOKPROC m_pfnCallerHook = NULL;
    BOOL m_bCentreWhenDone = FALSE;
    CWnd* m_pCentreOwner = NULL;
    CString m_strFilter;
    CString m_strDefExt;
    TCHAR m_szFileTitle[64];
    TCHAR m_szFileName[MAX_PATH];
};

class CPrintDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CPrintDialog)
public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                          PD_NOSELECTION,
                          CWnd* pParentWnd = NULL);

    int DoModal() override;
    // The default printer's DEVNAMES and DEVMODE (and DC with PD_RETURNDC), without a dialog.
    BOOL GetDefaults();

    int GetCopies() const;
    BOOL PrintCollate() const { return (m_pd.Flags & PD_COLLATE) != 0; }
    BOOL PrintSelection() const { return (m_pd.Flags & PD_SELECTION) != 0; }
    BOOL PrintAll() const { return !PrintRange() && !PrintSelection(); }
    BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
    int GetFromPage() const { return PrintRange() ? m_pd.nFromPage : -1; }
    int GetToPage() const { return PrintRange() ? m_pd.nToPage : -1; }
    // The device mode, locked (the block stays the caller's).
    LPDEVMODE GetDevMode() const;
    CString GetDriverName() const;
    CString GetDeviceName() const;
    CString GetPortName() const;
    HDC GetPrinterDC() const { return m_pd.hDC; }
    // A DC of the chosen printer from the DEVNAMES and DEVMODE, kept in m_pd.hDC.
    HDC CreatePrinterDC();

    PRINTDLG m_pd;
};

// A DC of the printer a DEVNAMES block names, with its DEVMODE (either may be NULL: no DC).
HDC AFXAPI AfxCreateDC(HGLOBAL hDevNames, HGLOBAL hDevMode);
