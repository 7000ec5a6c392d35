// Until the Win32 layer's string tables are in the build, no string resource is found.
#include "string_resource.h"

namespace mfc {
BOOL loadResourceString(CString& text, UINT, const void*)
{
    text.Empty();
    return FALSE;
}
} // namespace mfc
