// The library's own extension-module record and the lookup of its library object in the
// current module context.
#pragma once

#include <afxwin.h>

namespace infoform {
// Constant-initialised: the entry point fills it before the library's other static objects
// are built.
extern AFX_EXTENSION_MODULE extensionModule;
// The library object of the current module context, or null when its client never called
// the init.
CDynLinkLibrary* findLibraryObject();
} // namespace infoform
