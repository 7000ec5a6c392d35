// The documentation files the profile names ([Pathnames] DocVideo, DocPdf), opened with the
// desktop's opener from the welcome dialog and from the main frame's command alike.
#pragma once

#include <afxwin.h>

namespace views {

// Opens the file of [Pathnames] `key` with the shell's "open" verb. Only one failure is
// told: no program associated with a file whose name ends in "PDF" (trailing blanks left
// out), and only when `tellMissingPdfReader`; every other failure passes in silence.
void OpenProfileDocumentation(LPCTSTR key, BOOL tellMissingPdfReader);

}  // namespace views
