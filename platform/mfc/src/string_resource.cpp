// CString texts from string tables: LoadString and Format with a resource format.
#include "string_resource.h"


BOOL CString::LoadString(UINT nID)
{
    return mfc::loadResourceString(*this, nID, __builtin_return_address(0));
}

void AFX_CDECL CString::Format(UINT nFormatID, ...)
{
    CString format;
    mfc::loadResourceString(format, nFormatID, __builtin_return_address(0));
    va_list args;
    va_start(args, nFormatID);
    FormatV(format, args);
    va_end(args);
}
