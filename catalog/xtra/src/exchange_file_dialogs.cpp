// The file dialogs of the exchange files and of the format files: the platform's dialog
// with the library's child template, caption keys and initial folder; the extra button
// opens the format dialog on the caller's format.
#include "xtra/exchange_dialogs.h"

#include <dlgs.h>

#include <fstream>

#include "format_dialog.h"
#include "xtra_module.h"

namespace xtra {

CString captionText(const CCaptionTable& captions, const char* key, UINT id)
{
    CString text;
    captions.GetText(key, text, id);
    return text;
}

} // namespace xtra

namespace {

constexpr UINT formatButton = 1200;

// The caption keys of the standard controls the file dialogs share (a control the
// platform's dialog lacks changes nothing).
void setStandardTexts(const CCaptionTable& captions, HWND frame)
{
    const struct {
        const char* key;
        int id;
    } keys[] = {{"IMPEXP_OK", IDOK},      {"IMPEXP_CANCEL", IDCANCEL}, {"IMPEXP_NAME", 1090},
                {"IMPEXP_LISTE", 1089},  {"IMPEXP_DRIVE", 1091},      {"IMPEXP_DIRECTORY", 1092}};
    for (const auto& k : keys) captions.SetCtrlText(frame, k.key, k.id);
}

void keepFolder(char (&room)[128], const CString& folder, OPENFILENAME& ofn)
{
    lstrcpyn(room, folder, sizeof room);
    ofn.lpstrInitialDir = room[0] != 0 ? room : NULL;
}

} // namespace

BEGIN_MESSAGE_MAP(CExchangeFileDlg, CFileDialog)
    ON_BN_CLICKED(formatButton, OnFormat)
END_MESSAGE_MAP()

CExchangeFileDlg::CExchangeFileDlg(BOOL open, UINT templateId, const char* titleKey, const char* buttonKey,
                                   const CMapStringToString* captions, LPCTSTR defaultExtension, LPCTSTR fileName,
                                   DWORD flags, LPCTSTR filter, CWnd* parent)
    : CFileDialog(open, defaultExtension, fileName, flags | OFN_ENABLETEMPLATE, filter, parent),
      m_captions(captions), m_strTitleKey(titleKey), m_strButtonKey(buttonKey)
{
    m_ofn.hInstance = xtra::moduleInstance();
    m_ofn.lpTemplateName = MAKEINTRESOURCE(templateId);
    m_strSeparator = xtra::captionText(m_captions, "IDS_STRING28", 2027);
}

void CExchangeFileDlg::SetInitialFolder(const CString& folder) { keepFolder(m_szInitialFolder, folder, m_ofn); }

BOOL CExchangeFileDlg::OnInitDialog()
{
    CFileDialog::OnInitDialog();
    CenterWindow();
    m_captions.SetCtrlText(m_hWnd, m_strButtonKey, formatButton);
    return TRUE;
}

// The file dialog has its own texts once it is laid out.
void CExchangeFileDlg::OnInitDone()
{
    CWnd* frame = GetParent();
    // The child template's caption is the dialog's title.
    CString title;
    GetWindowText(title);
    frame->SetWindowText(title);
    m_captions.SetCtrlText(frame->m_hWnd, m_strTitleKey, 0);
    setStandardTexts(m_captions, frame->m_hWnd);
}

void CExchangeFileDlg::OnOK()
{
    CFileDialog::OnOK();
    m_strPath = GetPathName();
}

void CExchangeFileDlg::OnFormat()
{
    char current[MAX_PATH] = "";
    GetCurrentDirectory(sizeof current, current);
    RunFormatDialog();
    SetCurrentDirectory(current);
}

CImportFileDlg::CImportFileDlg(const CMapStringToString* captions, LPCTSTR defaultExtension, LPCTSTR fileName,
                               DWORD flags, LPCTSTR filter, CWnd* parent)
    : CExchangeFileDlg(TRUE, 137, "IMPORT_TITLE", "IMPORT_FORMAT", captions, defaultExtension, fileName, flags,
                       filter, parent)
{
}

CString CImportFileDlg::PreviewPath(const CString& folder, const CString& typed)
{
    if (typed.IsEmpty()) return CString();
    auto readable = [](const CString& path) { return bool(std::ifstream(win32HostPath(path), std::ios::binary)); };
    const int n = folder.GetLength();
    const CString inFolder = n > 0 && folder[n - 1] != '\\' && folder[n - 1] != '/' ? folder + "\\" + typed
                                                                                    : folder + typed;
    if (!folder.IsEmpty() && readable(inFolder)) return inFolder;
    return readable(typed) ? typed : CString();
}

void CImportFileDlg::RunFormatDialog()
{
    CWnd* frame = GetParent();
    CString typed;
    if (CWnd* name = frame->GetDlgItem(edt1)) name->GetWindowText(typed);
    char folder[MAX_PATH] = "";
    frame->SendMessage(CDM_GETFOLDERPATH, sizeof folder, LPARAM(folder));
    CFormatDlg format(m_captions.GetMap(), FALSE, frame);
    format.m_pFields = m_pFields;
    format.m_nType = m_nType;
    format.m_strSeparator = m_strSeparator;
    format.m_nRecordLength = m_nRecordLength;
    format.m_strImportPath = PreviewPath(folder, typed);
    format.m_strFormatFolder = m_strFormatFolder;
    format.DoModal();
    m_nType = format.m_nType;
    m_strSeparator = format.m_strSeparator;
    m_nRecordLength = format.m_nRecordLength;
}

CExportFileDlg::CExportFileDlg(const CMapStringToString* captions, LPCTSTR defaultExtension, LPCTSTR fileName,
                               DWORD flags, LPCTSTR filter, CWnd* parent)
    : CExchangeFileDlg(FALSE, 139, "EXPORT_TITLE", "EXPORT_FORMAT", captions, defaultExtension, fileName, flags,
                       filter, parent)
{
}

void CExportFileDlg::RunFormatDialog()
{
    CFormatDlg format(m_captions.GetMap(), TRUE, GetParent());
    format.m_pFields = m_pFields;
    format.m_nType = m_nType;
    format.m_strSeparator = m_strSeparator;
    format.m_nRecordLength = m_nRecordLength;
    format.m_strFormatFolder = m_strFormatFolder;
    format.DoModal();
    m_nType = format.m_nType;
    m_strSeparator = format.m_strSeparator;
    m_nRecordLength = format.m_nRecordLength;
}

CFormatFileDlg::CFormatFileDlg(const CMapStringToString* captions, BOOL load, LPCTSTR fileName,
                               const CString& initialFolder, CWnd* parent)
    : CFileDialog(load, NULL, fileName,
                  (load ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT) | OFN_NOCHANGEDIR | OFN_HIDEREADONLY |
                      OFN_ENABLETEMPLATE,
                  xtra::captionText(CCaptionTable(captions), "IDS_OPEN_FORMAT", 2505), parent),
      m_captions(captions)
{
    m_strDefExt = xtra::captionText(m_captions, "IDS_FORMAT", 2506);
    m_ofn.lpstrDefExt = m_strDefExt;
    m_strTitle = load ? xtra::captionText(m_captions, "IDS_STRING29", 2028)
                      : xtra::captionText(m_captions, "IDS_STRING30", 2029);
    m_ofn.lpstrTitle = m_strTitle;
    m_ofn.hInstance = xtra::moduleInstance();
    m_ofn.lpTemplateName = MAKEINTRESOURCE(140);
    keepFolder(m_szInitialFolder, initialFolder, m_ofn);
}

void CFormatFileDlg::OnInitDone() { setStandardTexts(m_captions, GetParent()->m_hWnd); }

void CFormatFileDlg::OnOK()
{
    CFileDialog::OnOK();
    m_strPath = GetPathName();
}
