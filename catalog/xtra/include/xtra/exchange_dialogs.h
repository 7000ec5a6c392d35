// The dialogs of the exchange files: the import and export file dialogs (each with its
// format dialog), the format file dialog, the progress window, the verification of a
// line, the import assistant and the import definition with their column preview. Each
// copies the catalogue's caption table and sets its texts by key.
#pragma once

#include <afxdlgs.h>
#include <afxwin.h>

#include "xtra/caption_table.h"

class CDataGridWnd;

// A file dialog of the exchange files: the platform's dialog with a child template holding
// the dialog's extra button, its caption keys and its initial folder.
class BUSPLAN_EXPORT CExchangeFileDlg : public CFileDialog {
public:
    CExchangeFileDlg(BOOL open, UINT templateId, const char* titleKey, const char* buttonKey,
                     const CMapStringToString* captions, LPCTSTR defaultExtension, LPCTSTR fileName, DWORD flags,
                     LPCTSTR filter, CWnd* parent);

    // The initial folder (empty: the platform's default).
    void SetInitialFolder(const CString& folder);

    // The caller's format, before DoModal; read back after it.
    CObArray* m_pFields = nullptr;
    WORD m_nType = 0;
    CString m_strSeparator;
    WORD m_nRecordLength = 0;
    // The first folder of the format files' dialog.
    CString m_strFormatFolder;
    // The chosen file, stored by OK.
    CString m_strPath;

protected:
    BOOL OnInitDialog() override;
    void OnInitDone() override;
    void OnOK() override;
    afx_msg void OnFormat();
    // The format dialog of the extra button.
    virtual void RunFormatDialog() = 0;

    CCaptionTable m_captions;
    CString m_strTitleKey;
    CString m_strButtonKey;
    char m_szInitialFolder[128] = "";

    DECLARE_MESSAGE_MAP()
};

class BUSPLAN_EXPORT CImportFileDlg : public CExchangeFileDlg {
public:
    CImportFileDlg(const CMapStringToString* captions, LPCTSTR defaultExtension, LPCTSTR fileName, DWORD flags,
                   LPCTSTR filter, CWnd* parent);

    // The file the format dialog previews for a typed name: in the dialog's folder when
    // a file of that name can be opened there, else the name as typed; empty otherwise.
    static CString PreviewPath(const CString& folder, const CString& typed);

protected:
    void RunFormatDialog() override;
};

class BUSPLAN_EXPORT CExportFileDlg : public CExchangeFileDlg {
public:
    CExportFileDlg(const CMapStringToString* captions, LPCTSTR defaultExtension, LPCTSTR fileName, DWORD flags,
                   LPCTSTR filter, CWnd* parent);

protected:
    void RunFormatDialog() override;
};

// Loading or saving a format file.
class BUSPLAN_EXPORT CFormatFileDlg : public CFileDialog {
public:
    CFormatFileDlg(const CMapStringToString* captions, BOOL load, LPCTSTR fileName, const CString& initialFolder,
                   CWnd* parent);

    CString m_strPath;

protected:
    void OnInitDone() override;
    void OnOK() override;

    CCaptionTable m_captions;
    CString m_strTitle;
    CString m_strFilter;
    char m_szInitialFolder[128] = "";
};

// The modeless progress window of an import or export.
class BUSPLAN_EXPORT CProgressImportDlg : public CDialog {
public:
    CProgressImportDlg(const CMapStringToString* captions, CWnd* parent);
    ~CProgressImportDlg() override;

    // Makes the window once; later calls do nothing.
    BOOL Create();
    BOOL Exists() const { return m_bExists; }
    // Each answers 0 and does nothing without the window.
    BOOL SetTitle(const CString& title);
    BOOL SetPartNo(const CString& part);
    BOOL SetPartNo(const CString& part, const CString& line);
    BOOL SetLine(long line);
    // 0 without the window, for a value above 100 or once 100 is shown; 1 otherwise
    // (without drawing when the value is the one shown).
    BOOL SetPercent(int percent);
    int GetPercent() const { return m_nPercent; }

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnPaint();
    void DrawBar(CDC& dc);

    CCaptionTable m_captions;
    CWnd* m_pParent;
    BOOL m_bExists = FALSE;
    int m_nPercent = 0;
    CBrush m_barBrush;

    DECLARE_MESSAGE_MAP()
};

// The values of one line of the file to import: "Is file format valid ?" or, with the
// error flag, the question whether to go on after a faulty line.
class BUSPLAN_EXPORT CVerifImportDlg : public CDialog {
public:
    CVerifImportDlg(const CMapStringToString* captions, CWnd* parent);
    ~CVerifImportDlg() override;

    CObArray* m_pFields = nullptr;
    WORD m_nType = 0;
    WORD m_bError = 0;
    long m_nLine = 0;
    CDataGridWnd* GetGrid() const { return m_pGrid; }

protected:
    BOOL OnInitDialog() override;

    CCaptionTable m_captions;
    CDataGridWnd* m_pGrid = nullptr;
};

namespace xtra {
// The level name the format grids show on the first row of each level: "Directory n",
// "Manufacturer", "Group", "Part No." or "Filter".
BUSPLAN_EXPORT CString levelTitle(const CCaptionTable& captions, WORD kind, WORD level);
// The caption-table text of `key`, the library's string `id` by default.
BUSPLAN_EXPORT CString captionText(const CCaptionTable& captions, const char* key, UINT id);
} // namespace xtra
