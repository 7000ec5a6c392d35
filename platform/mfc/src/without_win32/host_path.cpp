// Until the Win32 layer's path lookup is in the build, names are used as they are, with
// '\' read as '/'; drive letters and case-insensitive lookup need that layer.
#include "host_path.h"

namespace mfc {
CString hostPath(LPCTSTR windowsPath)
{
    CString path(windowsPath);
    for (int i = 0; i < path.GetLength(); ++i)
        if (path[i] == '\\') path.SetAt(i, '/');
    return path;
}
} // namespace mfc
