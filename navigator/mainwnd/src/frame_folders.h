// The folders of the settings file that the frame's file commands start in.
#pragma once

#include <afxwin.h>

namespace cnavi {

// PATH/AFFAIRE, the project folder, as it stands.
CString ProjectFolder(LPCSTR settingsFile);
// PATH/EXPORT, or the project folder when it is empty; PATH/IMPORT likewise.
CString ExportFolder(LPCSTR settingsFile);
CString ImportFolder(LPCSTR settingsFile);

} // namespace cnavi
