// The names of the sheet documents, in the document chain before the decor names. They
// act on the active document only when it is a sheet document (the "FolDl" names: a
// page-grid sheet document); otherwise they answer failure and do nothing.
#pragma once

#include "drawdocs/doc_folio.h"

#include "framework/named_functions.h"

// The function of that exact name (case counts) from the sheet names, else from the decor
// names (and so the base names); null when none knows it.
FARPROC GetFolioFunctionByName(LPCSTR name);
const NameTable& FolioNames();
