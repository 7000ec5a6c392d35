// Texts of the navigator's satellite resource library.
#include "navigator_strings.h"

#include "cnavi/program_start.h"

CString NavigatorString(UINT id)
{
    CString text;
    char buffer[512];
    if (HINSTANCE resources = cnavi::NavigatorResources())
        if (::LoadString(resources, id, buffer, sizeof buffer) > 0) text = buffer;
    return text;
}
