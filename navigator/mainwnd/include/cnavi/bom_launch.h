// The bill-of-materials handshake: the navigator hands its result list to the outside
// bill-of-materials program (exported in a folder the settings name), starts it or wakes a
// running one with "BomReady", and waits, bounded, for its "BomAck".
#pragma once

#include <afxwin.h>

class CConfigur;

namespace cnavi {

class CMainFrame;

// The longest wait for "BomAck", in milliseconds.
constexpr DWORD kBomAckTimeout = 30000;

// The program: the navigator library's folder, XML/EXEBOM, and ".EXE" when the value does
// not hold it in any letter case ("bom.exe" stays as it is).
CString BomProgramPath(CConfigur& settings);

// Whether that program is there: without it the command cannot run and stays grey.
BOOL BomProgramPresent(CConfigur& settings);

// Command 40282 of the navigator window: with shiftHeld the program is only raised (or
// started without export or handshake); otherwise the list is handed over.
void LaunchBom(CMainFrame& frame, BOOL shiftHeld);

// Wakes the running program ("BomReady" to every top-level window, bounded as every
// broadcast of the navigator) and waits for its "BomAck" at most kBomAckTimeout, `window`
// disabled meanwhile; answers that come twice or late are removed.
void WakeBomProgramAndWait(HWND window);

// Window enumeration callback: brings the first window of process `processId` to the top
// and stops.
BOOL CALLBACK BomWindowEnumProc(HWND hwnd, LPARAM processId);

} // namespace cnavi
