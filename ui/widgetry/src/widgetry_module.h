// The library's own extension-module record: its module and resource handles.
#pragma once

#include "afxwin.h"

namespace widgetry {
AFX_EXTENSION_MODULE& extensionModule();
} // namespace widgetry
