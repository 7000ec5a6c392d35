// The folders of the settings file that the frame's file commands start in.
#include "frame_folders.h"

#include "cnavi/nav_utils.h"

namespace cnavi {
namespace {

CString folderOrProject(LPCSTR settingsFile, LPCSTR key)
{
    CString folder;
    IniGetString(settingsFile, folder, "PATH", key, "");
    return folder.IsEmpty() ? ProjectFolder(settingsFile) : folder;
}

} // namespace

CString ProjectFolder(LPCSTR settingsFile)
{
    CString folder;
    IniGetString(settingsFile, folder, "PATH", "AFFAIRE", "");
    return folder;
}

CString ExportFolder(LPCSTR settingsFile)
{
    return folderOrProject(settingsFile, "EXPORT");
}

CString ImportFolder(LPCSTR settingsFile)
{
    return folderOrProject(settingsFile, "IMPORT");
}

} // namespace cnavi
