// What a dialog template resource says of itself: its size in dialog units and its
// caption, read from its DLGTEMPLATE or DLGTEMPLATEEX header with every field checked
// against the resource's size.
#pragma once

#include "afxwin.h"

namespace mfc {

struct DialogTemplateInfo {
    DWORD style = 0;
    CSize size;        // dialog units
    CString caption;   // narrowed from its 16-bit characters
};

// FALSE when the template is not found or too short for its header.
BOOL readDialogTemplateInfo(LPCTSTR lpszTemplateName, DialogTemplateInfo& info);
BOOL readDialogTemplateInfo(const BYTE* bytes, size_t size, DialogTemplateInfo& info);

} // namespace mfc
