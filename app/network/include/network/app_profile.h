// The application's profile values the network model reads, as functions over the
// application object's profile (the application above answers the same), and the main
// frame's warning flag, a program-wide value here.
#pragma once

#include <afxwin.h>

namespace network {
// The full path of the file named under [Pathnames] `key`: a value that is not absolute
// (no colon, not starting with "/" or "\") is joined to the base folder (configuration
// path 0). 0 without application object.
BOOL GetIniPathname(LPCTSTR key, CString& path);
// A settings value as a full path by the same rule (an empty value gives the base folder).
CString CheminDepuisBase(const CString& value);
// [ASI_SETTING] NbMaxEsclaves (31), TailleIcone (64); -1 without application object.
int GetNbMaxEsclaves();
int GetTailleIcone();
// 1 when [ASI_SETTING] ConnexCnavi is above 0, else 0; -1 without application object.
int IsConnexCnavi();
// Set by the catalogue checks before they show their messages.
BOOL& Avertissement();
}  // namespace network
