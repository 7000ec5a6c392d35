// What the configuration's files share inside the library.
#pragma once

#include <afx.h>

namespace configuration {
// Deletes the shared default font and the clipboard-format table.
void ReleaseFontsAndFormats();
}  // namespace configuration

namespace configuration {
// A path without a colon and not starting at a root is joined to the base folder.
CString Absolute(const CString& base, const CString& value);
}  // namespace configuration

class CConfiguration;

namespace configuration {
// The default configuration made when no configuration file is registered; null otherwise.
CConfiguration* DefaultConfiguration();
// Records the current display and print codes without loading anything.
void SetCurrentCodes(LPCTSTR displayCode, LPCTSTR printCode);
}  // namespace configuration
