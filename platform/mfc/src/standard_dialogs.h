// The library's own dialog templates (the print preview's tool bar, the printing status),
// used when the program's resources do not word them their own way.
#pragma once

#include "afxwin.h"

namespace mfc {
// The program's template when one of its modules has it, else the library's; NULL for an
// id the library has no template for. The library's templates live as long as the process.
LPCDLGTEMPLATE standardDialogTemplate(UINT nIDTemplate);
// Makes `dialog` from the program's template of that id, or from the library's.
BOOL createStandardDialog(CDialog& dialog, UINT nIDTemplate, CWnd* pParentWnd);
} // namespace mfc
