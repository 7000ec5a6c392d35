// The catalogue access settings file CATX.INI (in the Windows folder) and the captions of
// a task's resource file. Values are read with the default "ERROR", which counts as absent.
#pragma once

#include <afx.h>

namespace catx {

// What a task section gives its task.
struct TaskSettings {
    CString path;
    CString resourceFile;
    CString treeDir;
    CString helpFile;
    BOOL admin = FALSE;
};

// Reads and checks the task section: 0, or -4 when PATH or RESSOURCE is missing or names
// nothing, or ARBRE names a folder that does not exist or cannot be written, or PATH,
// RESSOURCE or ARBRE is longer than a path may be (MAX_PATH - 1 characters; said on the
// debugger's channel). A HELP value that long is left out.
short readTaskSettings(LPCSTR taskName, TaskSettings& settings);

// The folder of task and log files: COMMON's TAF, or the Windows folder with a separator.
CString readTaskFileRoot();

// A caption of the resource file's section CATX (key by string id), or the string of
// `fallbackId` when absent or empty.
CString readTitle(LPCSTR resourceFile, UINT keyId, UINT fallbackId);

// The file named `name` in the root folder, or `name` itself, whichever exists first
// (empty when neither does).
CString findResourceFile(const CString& root, const CString& name);

// Whether a file or folder exists at the path.
bool pathExists(LPCSTR path);

} // namespace catx
