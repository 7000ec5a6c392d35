// Texts and pictures of the navigator's satellite resource library, for the controls.
#pragma once

#include <afxwin.h>

class CImgList;

namespace cnavi {

// The text of string `id`; empty when the library or the string is missing.
CString LoadNavigatorString(UINT id);
// Adds bitmap `id` of the satellite library to the list under its id, `mask` transparent;
// the new index, or -1 when the library does not hold it (never looked for elsewhere).
int AddNavigatorBitmap(CImgList& images, UINT id, COLORREF mask);

} // namespace cnavi

namespace cnavi {

// Dialog template `id` of the satellite library, or null when it does not hold it.
LPCDLGTEMPLATE NavigatorDialogTemplate(UINT id);

} // namespace cnavi
