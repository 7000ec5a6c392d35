// What the decor's attribute dialogs share.
#pragma once

#include "drawdocs/decor_buttons.h"

#include <afxwin.h>

// Lays a row of cells out from its first, which keeps its place in the template: each
// next cell one cell width to the right of the previous one.
void LayCellsOut(CWnd& dialog, CDecorColorCell* cells, int count);
