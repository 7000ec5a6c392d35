// The one way the navigator starts an outside program (PDF readers, user tools, document
// programs). The program and each argument stay apart from the settings to the started
// process: nothing is joined into a command line, split again or seen by a shell, so a
// reference or a path with blanks stays one argument.
#pragma once

#include <afxwin.h>

#include <vector>

namespace cnavi {

struct ProgramArgument {
    CString text;
    // A file argument goes out as the host path of the file as found (letter case resolved
    // the way Windows would find it); other arguments go as they are.
    bool isFile = false;
};

// Starts `program` (found through the layer's path mapping) with `arguments`; answers as
// WinExec does, below 32 a failure.
UINT StartProgram(LPCSTR program, const std::vector<ProgramArgument>& arguments);

// The program and its arguments joined by blanks, for messages only.
CString DescribeProgramStart(LPCSTR program, const std::vector<ProgramArgument>& arguments);

// What StartProgram runs instead of starting a process, when set (fuzz targets and tests
// record through it); null restores the real start. The previous one is answered.
using ProgramStarter = UINT (*)(LPCSTR program, const std::vector<ProgramArgument>& arguments);
ProgramStarter SetProgramStarter(ProgramStarter starter);

// Whether a file name taken from a catalogue or a settings file may be joined to a folder:
// no folder separator, no drive and not "." or "..".
bool NameStaysInFolder(const CString& name);

// Message 46 (caption 1018, exclamation) naming the command that did not start.
void ReportFailedStart(const CString& command);

// The hourglass while an outside program starts or a file is copied; a library without an
// application object shows none.
class StartWaitCursor {
public:
    StartWaitCursor();
    ~StartWaitCursor() { End(); }
    StartWaitCursor(const StartWaitCursor&) = delete;
    StartWaitCursor& operator=(const StartWaitCursor&) = delete;
    // Ends it early (before a message box).
    void End();

private:
    bool m_bShown;
};

// The navigator's satellite resource library, once loaded; null before. The library
// object names the one it loaded; until it does, a library called navres32 that is loaded
// in the process answers.
HINSTANCE NavigatorResources();
void SetNavigatorResources(HINSTANCE library);

// The text of string `id` of that library; empty when the library or the string is missing.
CString LoadNavigatorString(UINT id);

} // namespace cnavi
