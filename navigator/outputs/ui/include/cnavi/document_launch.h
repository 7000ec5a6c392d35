// How the navigator starts a document file or a user's command: always as an argument
// vector through the one program starter, so that a path with blanks stays one argument.
// A program is started itself; any other file goes to the launcher program LAUNCH32.EXE of
// the PATH/EXE32 folder when that file exists, else to the desktop's opener.
#pragma once

#include "cnavi/program_start.h"

namespace cnavi {

// LAUNCH32.EXE in the drive and folder of PATH/EXE32, when that file exists; else empty.
CString FindLauncher(LPCSTR settingsFile);

// Whether a command names a program: it holds ".EXE" (any case) or names an executable
// file (programs here have no extension).
bool IsProgramCommand(const CString& command);

// Opens `file` with the launcher as [launcher, file], or through the desktop's opener when
// there is no launcher; answers as WinExec (below 32 a failure). `description` receives
// the command for the failure message.
UINT StartDocumentFile(LPCSTR settingsFile, const CString& file, CString& description);

} // namespace cnavi
