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

// The navigator's satellite resource library, once loaded; null before. The library
// object names the one it loaded; until it does, a library called navres32 that is loaded
// in the process answers.
HINSTANCE NavigatorResources();
void SetNavigatorResources(HINSTANCE library);

// The text of string `id` of that library; empty when the library or the string is missing.
CString LoadNavigatorString(UINT id);

} // namespace cnavi
