// The texts of the consultation dialogs: the library's own strings, replaced by the
// translations of the task's resource file (section "CATX", key names in the string
// table) when the key is there with a value that is not empty.
#pragma once

#include <afxwin.h>

namespace catx::consult {

// The translation of the key of string `keyId`, read into a buffer of `size` characters
// (terminator included, so longer values are cut); empty when missing or empty.
CString Translation(const CString& resourceFile, UINT keyId, int size);
// The translation, else the library's string `defaultId`.
CString TranslatedString(const CString& resourceFile, UINT keyId, UINT defaultId, int size);
// Sets the caption of the window's control `control` (0: the window itself) to the
// translation when there is one.
void TranslateControl(CWnd* window, UINT control, const CString& resourceFile, UINT keyId, int size);

} // namespace catx::consult
