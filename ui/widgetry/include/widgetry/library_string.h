// Strings of the component classes: the client's resources first, then the library's own.
#pragma once

#include "afxwin.h"

namespace widgetry {
// TRUE when string nID was loaded; a string missing from both is left empty.
BOOL LoadLibraryString(CString& rString, UINT nID);
// A name as menus and captions take it: the menu text before the first line feed and the
// caption after it; without a line feed the whole text, and the text less its "&" marks.
void SplitMenuText(LPCTSTR lpszText, CString& rMenuText, CString& rCaption);
} // namespace widgetry
