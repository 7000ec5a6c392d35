// Re-running a stored model result through the choice guide: the request object's catalogue
// model data go into a fresh request record with the model's identity and the chosen
// reference, the choice guide runs on it (its model dialog, or the model chain without a
// dialog), and on success the record's data come back into the request object.
#pragma once

#include <afxwin.h>

class CConfigur;
class CRequete;

// Lets the user change the result in the choice guide's model dialog: 1 when the dialog was
// confirmed (the request object updated), 2 otherwise (the request object unchanged; also
// when the choice guide cannot be opened).
int ModifyModelResult(WORD modelNumber, LPCSTR catalogueCode, LPCSTR modelCode, LPCSTR reference, HWND parent,
                      CRequete* request, CConfigur* settings);
// Recomputes the result without a dialog, stepping through the model chain (at most as many
// models as the request object holds, at least one): 1 when the chain ran to its end (the
// request object updated), 0 otherwise (the request object unchanged).
int UpdateModelResult(WORD modelNumber, LPCSTR catalogueCode, LPCSTR modelCode, LPCSTR reference,
                      LPCSTR settingsFile, CRequete* request, DWORD quantity);
