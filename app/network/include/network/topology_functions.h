// The topology sheet's names (17, in the order the grammars look them up), answered on the
// current drawing document when it is a topology sheet; any other name goes to the sheet
// names (and so to the free-drawing and document-base names).
#pragma once

#include "framework/named_functions.h"

#include <afx.h>

// The function of that exact name (case counts), else the sheet names' answer.
FARPROC GetAsiFolioFunctionByName(LPCSTR name);
const NameTable& AsiFolioNames();
// Whether the window's class is, or derives from, the topology view ("CAsiTopoView"): the
// view is the application's, so it is known by its class name.
bool EstVueTopo(const CObject* window);
