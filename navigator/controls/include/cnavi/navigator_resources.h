// Texts and pictures of the navigator's satellite resource library, for the controls.
#pragma once

#include <afxwin.h>

// LoadNavigatorString, the library's texts: the navigator outputs' own.
#include "cnavi/program_start.h"

class CImgList;

namespace cnavi {

// Adds bitmap `id` of the satellite library to the list under its id, `mask` transparent;
// the new index, or -1 when the library does not hold it (never looked for elsewhere).
int AddNavigatorBitmap(CImgList& images, UINT id, COLORREF mask);

} // namespace cnavi

namespace cnavi {

// Dialog template `id` of the satellite library, or null when it does not hold it.
LPCDLGTEMPLATE NavigatorDialogTemplate(UINT id);

} // namespace cnavi
