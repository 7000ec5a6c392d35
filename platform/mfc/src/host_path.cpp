// File names go through the Win32 layer's lookup: '\' or '/', drive letters, and names
// found without regard to case, as Windows finds them.
#include <string>

#include "host_path.h"

namespace mfc {
CString hostPath(LPCTSTR windowsPath) { return win32HostPath(windowsPath).c_str(); }
} // namespace mfc
