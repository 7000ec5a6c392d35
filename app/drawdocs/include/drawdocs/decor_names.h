// The names of the free-drawing ("decor") layer, in the document chain before the base
// document names. They act on the active document when it is a drawing-engine document.
#pragma once

#include "drawdocs/doc_sketch.h"

#include "framework/named_functions.h"

// The function of that exact name (case counts) from the decor names, else from the base
// document names; null when neither knows it.
FARPROC GetDecorFunctionByName(LPCSTR name);
const NameTable& DecorNames();
