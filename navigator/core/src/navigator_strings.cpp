// Messages of the navigator built from the satellite resource library's formats.
#include "navigator_strings.h"

#include "cnavi/nav_utils.h"
#include "cnavi/program_start.h"
#include "navres_ids.h"

#include <afxwin.h>

#include <cstring>

void TellNavigatorUser(UINT formatId, const CStringArray& texts)
{
    char format[256] = {};
    char caption[256] = {};
    if (HINSTANCE resources = cnavi::NavigatorResources()) {
        ::LoadString(resources, formatId, format, sizeof format);
        ::LoadString(resources, IDS_NAV_CAPTION, caption, sizeof caption);
    }
    for (char* at = format; (at = std::strstr(at, "%d")) != nullptr;) at[1] = 's';
    CString text = cnavi::FormatResourceText(format, texts);
    if (text.GetLength() > 255) text = text.Left(255);
    ::MessageBox(NULL, text, caption, MB_OK);
}
