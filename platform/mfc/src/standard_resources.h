// The library's own resources (the New dialog, the printing status, the print preview's
// tool bar and keys), used when the program's resources do not define them their own way.
#pragma once

#include "afxwin.h"

namespace mfc {
// The template of that name from the program's modules, else the library's (for the ids it
// has); NULL when neither has one. The library's templates live as long as the process.
LPCDLGTEMPLATE findDialogTemplate(LPCTSTR lpszTemplateName);
// Makes `dialog` from the template findDialogTemplate finds, as a modeless dialog.
BOOL createStandardDialog(CDialog& dialog, UINT nIDTemplate, CWnd* pParentWnd);
// A new accelerator table of that id from the program's modules, else the library's; the
// caller destroys it.
HACCEL loadStandardAccelerators(UINT nIDResource);
} // namespace mfc
