// The library's own extension-module record: its module and resource handles.
#pragma once

#include "afxwin.h"

namespace widgetry {
// Constant-initialised: the entry point fills it before the library's other static objects
// are built.
extern AFX_EXTENSION_MODULE extensionModule;
} // namespace widgetry
