#include "views/profile_documentation.h"

#include "views/asi_app.h"

#include "bpres_app_commands_ids.h"
#include "framework/nls_string.h"

#include <win32/shellapi.h>

namespace views {

void OpenProfileDocumentation(LPCTSTR key, BOOL tellMissingPdfReader) {
    CString path;
    CAsiApp::GetIniPathname(key, path);
    SHELLEXECUTEINFO execution{};
    execution.cbSize = sizeof execution;
    execution.fMask = SEE_MASK_DOENVSUBST;
    execution.lpVerb = "open";
    execution.lpFile = path;
    execution.nShow = SW_SHOWNORMAL;
    if (::ShellExecuteEx(&execution) || ::GetLastError() != ERROR_NO_ASSOCIATION || !tellMissingPdfReader) return;
    path.TrimRight();
    if (path.Right(3).CompareNoCase("PDF") == 0) AfxMessageBox(TexteTraduit(IDS_LECTEUR_PDF_ABSENT), MB_OK);
}

}  // namespace views
