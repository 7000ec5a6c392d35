// The core of the selection (the chain from the header to the selected objects and the
// selected flag) and the recomputation of the selection rectangles and drawing extents.
#pragma once

#include <vector>

#include "sketch_internal.h"

namespace sketch {

int IG_ListSelPutObj(WORD zone, BYTE* header, DWORD id, RECT* repaint);
int IG_ListSel_IsObj(WORD zone, const BYTE* header, DWORD id);
int IG_ListSelRemObj(WORD zone, BYTE* header, DWORD id, BOOL recompute, RECT* repaint);
int IG_ListSelRemove(WORD zone, BYTE* header, HWND window, RECT* repaint);
// Operation 0 keeps only the selected objects of the active layer; bit 1 deselects all.
int IG_ListSelUnlink(WORD zone, BYTE* header, int operation);
int IG_ListSelMakRct(WORD zone, BYTE* header, DWORD layerMask, RECT* objects, RECT* graphic);
int IG_ListAffMakRct(WORD zone, BYTE* header, DWORD layerMask, RECT* objects, RECT* graphic);
// The selected objects in selection order.
bool selectedObjects(WORD zone, std::vector<DWORD>& ids);

// Walks (selection_walks.cpp).
int IG_ListSelAllAtt(WORD zone, BYTE* header, DWORD id, RECT* repaint);
int IG_ListSelGetNxt(WORD zone, DWORD layerMask, DWORD previous, DWORD* next);
int IG_ListSelByRect(WORD zone, BYTE* header, int operation, DWORD layerMask, const RECT* area, RECT* repaint);
int IG_ListSelPtTest(WORD zone, BYTE* header, DWORD layerMask, const POINT* point, WORD* selectedCount,
                     DWORD* lastSelected, DWORD* candidate);
int IG_ListSelDelete(WORD zone, BYTE* header, RECT* repaint);
int IG_ListAffGetNxt(WORD zone, BYTE* header, DWORD layerMask, DWORD previous, DWORD* next);
int IG_ListAffMovSel(WORD zone, BYTE* header, int operation, RECT* repaint);
// The mask of a layer record; the layers a selection may take (mode 4: the visible ones,
// else the active one).
DWORD layerMaskOf(WORD zone, DWORD layer);
DWORD restrictedMask(WORD zone, const BYTE* header);

} // namespace sketch
