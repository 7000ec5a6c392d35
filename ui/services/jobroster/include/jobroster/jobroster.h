// Jobroster: the catalogues installed on the machine, as "Catx.ini" in the Windows folder
// lists them and each catalogue's own ini file and key files confirm them.
#pragma once

#include <afxcoll.h>

extern "C" {

// Appends the identifier and the display name of every installed catalogue, in the order
// of "Catx.ini", to the caller's arrays; answers the size of `identifiers` afterwards.
BUSPLAN_EXPORT int WINAPI JOBRS_GetTaskList(CStringArray& identifiers, CStringArray& names);

} // extern "C"
