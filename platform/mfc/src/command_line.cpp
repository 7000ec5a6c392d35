// The command line: its arguments split by the system's command-line rules (the one
// splitter WinExec and CreateProcess use too), each handed to CCommandLineInfo::ParseParam,
// and the shell command carried out at start-up.
#include "afxwin.h"

CCommandLineInfo::CCommandLineInfo()
    : m_bShowSplash(TRUE), m_bRunEmbedded(FALSE), m_bRunAutomated(FALSE), m_nShellCommand(FileNew)
{
}

void CCommandLineInfo::ParseParam(LPCTSTR lpszParam, BOOL bFlag, BOOL)
{
    CString param = lpszParam;
    if (bFlag) {
        if (param.CompareNoCase("pt") == 0) {
            m_nShellCommand = FilePrintTo;
        } else if (param.CompareNoCase("p") == 0) {
            m_nShellCommand = FilePrint;
        } else if (param.CompareNoCase("Unregister") == 0 || param.CompareNoCase("Unregserver") == 0) {
            m_nShellCommand = AppUnregister;
        } else if (param.CompareNoCase("dde") == 0) {
            m_nShellCommand = FileDDE;
        } else if (param.CompareNoCase("Embedding") == 0) {
            m_bRunEmbedded = TRUE;
            m_bShowSplash = FALSE;
        } else if (param.CompareNoCase("Automation") == 0) {
            m_bRunAutomated = TRUE;
            m_bShowSplash = FALSE;
        }
        return;
    }
    // Plain arguments: the file, then (after /pt) the printer, driver and port.
    if (m_strFileName.IsEmpty())
        m_strFileName = param;
    else if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty())
        m_strPrinterName = param;
    else if (m_nShellCommand == FilePrintTo && m_strDriverName.IsEmpty())
        m_strDriverName = param;
    else if (m_nShellCommand == FilePrintTo && m_strPortName.IsEmpty())
        m_strPortName = param;
    if (m_nShellCommand == FileNew && !m_strFileName.IsEmpty()) m_nShellCommand = FileOpen;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    const std::vector<std::string> args = win32SplitArguments(m_lpCmdLine != NULL ? m_lpCmdLine : "");
    for (size_t i = 0; i < args.size(); ++i) {
        CString arg = args[i].c_str();
        BOOL bFlag = !arg.IsEmpty() && (arg[0] == '/' || arg[0] == '-');
        if (bFlag) arg = arg.Mid(1);
        rCmdInfo.ParseParam(arg, bFlag, i + 1 == args.size());
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, NULL, NULL)) OnFileNew();
        return m_pMainWnd != NULL;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(rCmdInfo.m_strFileName) != NULL;
    case CCommandLineInfo::FilePrintTo:
    case CCommandLineInfo::FilePrint: {
        m_nCmdShow = SW_HIDE;
        m_pCmdInfo = &rCmdInfo;
        CDocument* pDoc = OpenDocumentFile(rCmdInfo.m_strFileName);
        if (pDoc != NULL) {
            POSITION pos = pDoc->GetFirstViewPosition();
            CView* pView = pDoc->GetNextView(pos);
            if (pView != NULL) pView->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT);
        }
        m_pCmdInfo = NULL;
        // The program ends once the file is printed.
        return FALSE;
    }
    case CCommandLineInfo::FileDDE:
    case CCommandLineInfo::AppUnregister:
    case CCommandLineInfo::FileNothing:
        return TRUE;
    }
    return TRUE;
}
