// Infoform: the project's title-block information, the document summary, the version
// reader and the user tools menu. An extension library of the class library: its classes
// run in the module context of whichever client calls them.
#pragma once

#include <afxwin.h>

extern "C" {
// Library set-up (ordinal 1): joins the current module context's list of extension
// libraries, once per context, so that the library's own dialogs and strings are found
// from the client. Returns the library object, or null when it cannot be made.
BUSPLAN_EXPORT CDynLinkLibrary* InitInfoformDll();
}

namespace infoform {
// Makes `module` the current resource handle, or with null the library's own (nothing
// changes when the client never called the init); returns the previous handle.
BUSPLAN_EXPORT HINSTANCE SwitchInfoformResources(HINSTANCE module);
// String `id` from the client's resources, else from the library's own; empty when neither
// holds it.
BUSPLAN_EXPORT CString LoadInfoformString(UINT id);
// String `id` with its "%1" replaced by `text`, shown with `icon`; returns the answer.
BUSPLAN_EXPORT int InfoformMessage(UINT id, LPCTSTR text, UINT icon);
} // namespace infoform
