// The names every graphic document understands: the last table of the document chain.
// They act on one process-wide active document, set by "DocActivate" and cleared when
// that document is deleted. A named function given a null pointer for an argument it
// reads or writes answers failure and touches nothing.
#pragma once

#include "drawdocs/doc_base.h"

#include "framework/named_functions.h"

// The function of that exact name (case counts), or null.
FARPROC GetDocBaseFunctionByName(LPCSTR name);
const NameTable& DocBaseNames();

// The active document, null when none.
CDocBas* GetActiveDocument();

// Invalidates the rectangles of the area (pairs of logical corners) on the window: each
// one with up to 30 points, their union beyond; then updates the window at once.
void UpdateDocumentArea(HWND window, HDC hdc, const CPointArray* area);
