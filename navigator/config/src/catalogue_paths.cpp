// The catalogue folder and resource file of a task (see catalogue_paths.h).
#include "catalogue_paths.h"

#include <windows.h>

namespace cnavi {

void CataloguePaths(LPCSTR task, CString& path, CString& resource)
{
    char value[MAX_PATH] = {};
    ::GetPrivateProfileString(task, "PATH", "", value, sizeof value, "CATX.INI");
    path = value;
    ::GetPrivateProfileString(task, "RESSOURCE", "", value, sizeof value, "CATX.INI");
    resource = path.IsEmpty() && value[0] == '\0' ? CString() : path + "\\" + value;
}

} // namespace cnavi
