// The names of the framework drawing document, asked by the framework's main frame after
// its own: a name this table does not know goes on to the decor names, then the base
// document names. They act on the active document when it is a framework drawing document.
#pragma once

#include "drawdocs/doc_mini.h"

#include "framework/named_functions.h"

// The function of that exact name (case counts), else the decor table's answer.
FARPROC GetApminDocFunctionByName(LPCSTR name);
const NameTable& ApminDocNames();
