// The thread and application objects: the message loop with its idle work, the
// application's start-up and shut-down, its profile settings, its document templates and
// the File commands it handles, the recent-file list and the command line.
#pragma once

#include "afxcoll.h"
#include "mfc/window.h"

#include <commdlg.h>

class CDocTemplate;
class CDocument;
class CRecentFileList;
class CCommandLineInfo;
class CPrintInfo;

// A thread with a message loop. The loop offers each message to PreTranslateMessage
// (the windows from the target up to the main window, then the main window), and calls
// OnIdle while the queue is empty.
class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();

    virtual BOOL InitInstance() { return TRUE; }
    // The exit code: the wParam of the WM_QUIT the loop met, 0 when it met none (a
    // start refused, a loop left without a quit message).
    virtual int ExitInstance();
    // Runs the message loop until WM_QUIT, then returns ExitInstance().
    virtual int Run();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL PumpMessage();
    // Idle work, count 0 first: 0 updates the command user interface of the main window
    // and of the other frames, 1 deletes the temporary objects of the handle maps. TRUE:
    // more to do.
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL IsIdleMessage(MSG* pMsg);
    virtual CWnd* GetMainWnd() { return m_pMainWnd; }

    CWnd* m_pMainWnd;
    CWnd* m_pActiveWnd;
    BOOL m_bAutoDelete;
    MSG m_msgCur;

protected:
    // The WM_QUIT's wParam, kept apart from m_msgCur: the messages pumped later (a modal
    // loop's, another loop's) must not become the exit code.
    int quitCode_ = 0;

private:
    CPoint lastMousePoint_;
    UINT lastMouseMessage_;
};

// Standard command ids of the File and Window menus.
#define ID_FILE_NEW 0xE100
#define ID_FILE_OPEN 0xE101
#define ID_FILE_CLOSE 0xE102
#define ID_FILE_SAVE 0xE103
#define ID_FILE_SAVE_AS 0xE104
#define ID_FILE_PAGE_SETUP 0xE105
#define ID_FILE_PRINT_SETUP 0xE106
#define ID_FILE_PRINT 0xE107
#define ID_FILE_PRINT_DIRECT 0xE108
#define ID_FILE_PRINT_PREVIEW 0xE109
#define ID_FILE_MRU_FILE1 0xE110
#define ID_FILE_MRU_FIRST 0xE110
#define ID_FILE_MRU_LAST 0xE11F
// Standard command ids of the Edit menu.
#define ID_EDIT_CLEAR 0xE120
#define ID_EDIT_COPY 0xE122
#define ID_EDIT_CUT 0xE123
#define ID_EDIT_PASTE 0xE125
#define ID_EDIT_UNDO 0xE12B
#define ID_APP_ABOUT 0xE140
#define ID_APP_EXIT 0xE141
// The help command.
#define ID_HELP 0xE146
#define ID_NEXT_PANE 0xE150
#define ID_PREV_PANE 0xE151
#define ID_WINDOW_NEW 0xE130
#define ID_WINDOW_ARRANGE 0xE131
#define ID_WINDOW_CASCADE 0xE132
#define ID_WINDOW_TILE_HORZ 0xE133
#define ID_WINDOW_TILE_VERT 0xE134
#define ID_WINDOW_SPLIT 0xE135
#define AFX_IDM_FIRST_MDICHILD 0xFF00
#define AFX_IDS_APP_TITLE 0xE000
#define AFX_IDS_IDLEMESSAGE 0xE001
#define AFX_IDS_OPENFILE 0xF000
#define AFX_IDS_SAVEFILE 0xF001
#define AFX_IDS_ALLFILTER 0xF002
#define AFX_IDS_UNTITLED 0xF003
#define AFX_IDS_SAVEFILECOPY 0xF004

// The File commands ask through CFileDialog, printing through CPrintDialog (afxdlgs.h).
class CPrintDialog;

// The New command's choice among several document types: a dialog listing their new-file
// names in the list box AFX_IDC_LISTBOX (the program may give its own template of that id).
#define AFX_IDD_NEWTYPEDLG 30721
#define AFX_IDC_LISTBOX 100

// The application object of a program or of one library. Each module has at most one;
// AfxGetApp answers the one of the calling module (see mfc/module_state.h).
class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
public:
    // Without a name the application is named after its module file.
    explicit CWinApp(LPCTSTR lpszAppName = NULL);
    ~CWinApp() override;

    virtual BOOL InitApplication() { return TRUE; }
    // Saves the standard settings (recent files); answers the exit code.
    int ExitInstance() override;
    // Without a main window there is nothing to wait for: the loop ends at once.
    int Run() override;
    BOOL OnIdle(LONG lCount) override;
    // Counts wait-cursor requests: the hourglass shows while the count is positive, and
    // the cursor of before comes back when it drops to zero (nCode 0: show it again).
    virtual void DoWaitCursor(int nCode);

    // Settings: in the profile file (m_pszProfileName, "<module>.INI" in the Windows
    // directory unless the application names another), or, after SetRegistryKey, in the
    // registry under Software\<key>\<application>\<section>.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    void SetRegistryKey(UINT nIDRegistryKey);
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = NULL);
    // A NULL entry removes the section, a NULL value the entry.
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);

    // Recent files ("Recent File List", entries File1..FileN) and the preview page count.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    // The background and text colours of every dialog of the process from now on: the
    // dialog, its message boxes, static texts and buttons are painted on a brush of
    // `clrCtlBk` with text in `clrCtlText` (edits and lists keep the system's colours).
    void SetDialogBkColor(COLORREF clrCtlBk = RGB(192, 192, 192), COLORREF clrCtlText = RGB(0, 0, 0));
    // An icon of the resource module (the application's resources), as ::LoadIcon gives it.
    HICON LoadIcon(LPCTSTR lpszResourceName) const;
    HICON LoadIcon(UINT nIDResource) const;
    void SaveStdProfileSettings();
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);

    // Command line.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // New file, open, print or print-to as the command line asked; FALSE: stop start-up.
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    // Documents.
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    // Through the template whose filter matches the file's extension (else the first);
    // a document already open on that file is activated instead.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    // Asks every document to save its changes; FALSE when the user cancelled.
    virtual BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);
    int GetOpenDocumentCount();
    // The file dialog of Open and Save As: a CFileDialog whose filter lists the template's
    // type (or every template's) and all files.
    virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                  CDocTemplate* pTemplate);
    // The print dialog on the application's printer (m_hDevMode, m_hDevNames), which keeps
    // what the user chose.
    virtual int DoPrintDialog(CPrintDialog* pPD);
    // A DC of the application's printer (the default printer until one is chosen).
    BOOL CreatePrinterDC(CDC& dc);
    // The application's printer blocks into pPrintDlg; FALSE when there is no printer.
    BOOL GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg);
    // Takes the default printer when forced or when none is chosen yet.
    void UpdatePrinterSelection(BOOL bForceDefaults);
    // The application takes the blocks (and frees the old ones with bFreeOld).
    void SelectPrinter(HANDLE hDevNames, HANDLE hDevMode, BOOL bFreeOld = TRUE);

    HINSTANCE m_hInstance;
    HINSTANCE m_hPrevInstance;
    LPTSTR m_lpCmdLine;
    int m_nCmdShow;
    // Strings the object owns (allocated with malloc, so that an application may replace
    // one with its own strdup'ed text, as with the class library).
    LPCTSTR m_pszAppName;
    LPCTSTR m_pszRegistryKey;
    LPCTSTR m_pszExeName;
    LPCTSTR m_pszHelpFilePath;
    LPCTSTR m_pszProfileName;

    int m_nWaitCursorCount;
    HCURSOR m_hcurWaitCursorRestore;
    CRecentFileList* m_pRecentFileList;
    CCommandLineInfo* m_pCmdInfo;
    UINT m_nNumPreviewPages;
    CPtrList m_templateList;
    // The chosen printer (DEVMODE, DEVNAMES global blocks the application owns).
    HGLOBAL m_hDevMode;
    HGLOBAL m_hDevNames;

    // The File and Print Setup commands (put in the application's message map).
    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    afx_msg void OnFilePrintSetup();
    afx_msg void OnAppExit();
    afx_msg void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
    afx_msg BOOL OnOpenRecentFile(UINT nID);

    DECLARE_MESSAGE_MAP()
};

// What the command line asks for: a file to open or print (the first argument that is no
// flag), "/p" print it, "/pt printer driver port" print it there, "/dde", "/Automation",
// "/Embedding"; flags start with '/' or '-'.
class CCommandLineInfo : public CObject {
public:
    CCommandLineInfo();
    ~CCommandLineInfo() override = default;
    // Called for each argument, without the flag character when bFlag.
    virtual void ParseParam(LPCTSTR lpszParam, BOOL bFlag, BOOL bLast);

    BOOL m_bShowSplash;
    BOOL m_bRunEmbedded;
    BOOL m_bRunAutomated;
    enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppUnregister, FileNothing = -1 } m_nShellCommand;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;
};

// The recent-file list: full paths, newest first, kept in the profile and shown in the
// File menu in place of the ID_FILE_MRU_FILE1 item.
class CRecentFileList {
public:
    CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize, int nMaxDispLen = 30);
    virtual ~CRecentFileList();

    int GetSize() const { return m_nSize; }
    CString& operator[](int nIndex) { return m_arrNames[nIndex]; }
    virtual void Add(LPCTSTR lpszPathName);
    virtual void Remove(int nIndex);
    // The name as the menu shows it: the file's title alone when it is in lpszCurDir, else
    // the path shortened to m_nMaxDisplayLength with "..." in place of middle folders.
    virtual BOOL GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir,
                                BOOL bAtLeastName = TRUE) const;
    virtual void UpdateMenu(CCmdUI* pCmdUI);
    virtual void ReadList();
    virtual void WriteList();

    int m_nSize;
    CString* m_arrNames;
    CString m_strSectionName;
    CString m_strEntryFormat;
    UINT m_nStart;
    int m_nMaxDisplayLength;
    CString m_strOriginal;
};

// What WinMain does for a program of the library: AfxWinInit, InitApplication,
// InitInstance, then Run, or ExitInstance at once when InitInstance refused (after
// destroying a main window it left).
int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
