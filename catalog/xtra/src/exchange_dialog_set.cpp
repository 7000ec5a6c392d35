// The library's dialogs behind the catalogue's dialog interface (see exchange_dialog_set.h).
#include "exchange_dialog_set.h"

#include "xtra/admin_dialogs.h"
#include "xtra/xtra_app.h"

namespace xtra {

CExchangeDialogSet& exchangeDialogs()
{
    static CExchangeDialogSet& set = *new CExchangeDialogSet;
    return set;
}

CWnd* ownerOf(HWND parent)
{
    if (parent == NULL) return nullptr;
    CWnd* caller = xtraApp() != nullptr ? xtraApp()->GetCallerWindow() : nullptr;
    return caller != nullptr && caller->m_hWnd == parent ? caller : CWnd::FromHandle(parent);
}

} // namespace xtra

namespace {

template <class Dialog>
int chooseFile(HWND parent, CObArray& fields, const CMapStringToString* captions, const CString& filter,
               const CString& extension, DWORD flags, xtra::CXtraFileChoice& choice)
{
    Dialog dialog(captions, extension, choice.path.IsEmpty() ? NULL : static_cast<const char*>(choice.path),
                  flags | OFN_NOCHANGEDIR | OFN_HIDEREADONLY, filter, xtra::ownerOf(parent));
    dialog.SetInitialFolder(choice.initialFolder);
    dialog.m_pFields = &fields;
    dialog.m_nType = choice.layoutKind;
    dialog.m_strSeparator = choice.separator;
    dialog.m_nRecordLength = choice.recordLength;
    dialog.m_strFormatFolder = choice.formatFolder;
    const int result = dialog.DoModal();
    choice.layoutKind = dialog.m_nType;
    choice.separator = dialog.m_strSeparator;
    choice.recordLength = dialog.m_nRecordLength;
    if (result == IDOK) choice.path = dialog.m_strPath;
    return result;
}

} // namespace

CExchangeDialogSet::~CExchangeDialogSet() { delete m_pProgress; }

int CExchangeDialogSet::ChooseImportFile(HWND parent, CObArray& fields, const CMapStringToString* captions,
                                         const CString& filter, const CString& extension,
                                         xtra::CXtraFileChoice& choice)
{
    return chooseFile<CImportFileDlg>(parent, fields, captions, filter, extension, OFN_FILEMUSTEXIST, choice);
}

int CExchangeDialogSet::ChooseExportFile(HWND parent, CObArray& fields, const CMapStringToString* captions,
                                         const CString& filter, const CString& extension,
                                         xtra::CXtraFileChoice& choice)
{
    return chooseFile<CExportFileDlg>(parent, fields, captions, filter, extension, OFN_OVERWRITEPROMPT, choice);
}

// However the dialog ends, the defaults chosen are handed to the import.
int CExchangeDialogSet::AskImportDefaults(HWND parent, CString defaults[5])
{
    CImportMgmtDlg dialog(m_pCaptions, xtra::ownerOf(parent));
    dialog.DoModal();
    for (int i = 0; i < 5; ++i) defaults[i] = dialog.GetDefault(i);
    return IDOK;
}

int CExchangeDialogSet::VerifyImport(HWND parent, const CObArray& fields, WORD layoutKind, int line)
{
    CVerifImportDlg dialog(m_pCaptions, xtra::ownerOf(parent));
    dialog.m_pFields = const_cast<CObArray*>(&fields);
    dialog.m_nType = layoutKind;
    dialog.m_bError = line != 0;
    dialog.m_nLine = line;
    return int(dialog.DoModal());
}

void CExchangeDialogSet::BeginProgress(HWND parent, const CString& title)
{
    if (m_pProgress == nullptr) m_pProgress = new CProgressImportDlg(m_pCaptions, xtra::ownerOf(parent));
    m_pProgress->Create();
    m_pProgress->SetTitle(title);
}

void CExchangeDialogSet::SetProgressPercent(int percent)
{
    if (m_pProgress != nullptr) m_pProgress->SetPercent(percent);
}

void CExchangeDialogSet::SetProgressLine(long line)
{
    if (m_pProgress != nullptr) m_pProgress->SetLine(line);
}

void CExchangeDialogSet::SetProgressPart(const CString& part)
{
    if (m_pProgress != nullptr) m_pProgress->SetPartNo(part);
}

void CExchangeDialogSet::EndProgress()
{
    delete m_pProgress;
    m_pProgress = nullptr;
}
