// What every common dialog shares: the extended error of the last call, the answering
// hook and setting, and the modal run of a dialog built from a template in memory.
#pragma once

#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>

#include "dialog_template.h"

#include <string>

namespace comdlg {

// CommDlgExtendedError's answer from now on (0: no error).
void setExtendedError(DWORD code);

// Runs `dialogTemplate` as a modal dialog of `owner` with `proc` (WM_INITDIALOG gets
// `param`), offering it to the answering hook or setting once it waits for input; a dialog
// nothing drives ends with IDCANCEL. Answers the EndDialog value, -1 when it could not be
// made.
INT_PTR runCommonDialog(DialogTemplate& dialogTemplate, HWND owner, DLGPROC proc, LPARAM param, UINT kind,
                        void* request);

// The text of a dialog item (up to `limit` characters).
std::string itemText(HWND dialog, int id, size_t limit = 4096);

// A message box owned by the dialog, titled as the dialog is.
int prompt(HWND dialog, const std::string& text, UINT type);

} // namespace comdlg
