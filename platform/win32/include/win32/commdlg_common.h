// What the common dialogs share: CommDlgExtendedError and its codes, and the layer's one
// hook through which tests and headless programs answer any common dialog.
#pragma once

#include "win32/types.h"

// CommDlgExtendedError: 0 after a dialog the user cancelled or closed normally.
#define CDERR_DIALOGFAILURE 0xFFFF
#define CDERR_GENERALCODES 0x0000
#define CDERR_STRUCTSIZE 0x0001
#define CDERR_INITIALIZATION 0x0002
#define CDERR_NOTEMPLATE 0x0003
#define CDERR_NOHINSTANCE 0x0004
#define CDERR_LOADSTRFAILURE 0x0005
#define CDERR_FINDRESFAILURE 0x0006
#define CDERR_LOADRESFAILURE 0x0007
#define CDERR_LOCKRESFAILURE 0x0008
#define CDERR_MEMALLOCFAILURE 0x0009
#define CDERR_MEMLOCKFAILURE 0x000A
#define CDERR_NOHOOK 0x000B
#define CDERR_REGISTERMSGFAIL 0x000C

#define PDERR_PRINTERCODES 0x1000
#define PDERR_SETUPFAILURE 0x1001
#define PDERR_PARSEFAILURE 0x1002
#define PDERR_RETDEFFAILURE 0x1003
#define PDERR_LOADDRVFAILURE 0x1004
#define PDERR_GETDEVMODEFAIL 0x1005
#define PDERR_INITFAILURE 0x1006
#define PDERR_NODEVICES 0x1007
#define PDERR_NODEFAULTPRN 0x1008
#define PDERR_DNDMMISMATCH 0x1009
#define PDERR_CREATEICFAILURE 0x100A
#define PDERR_PRINTERNOTFOUND 0x100B
#define PDERR_DEFAULTDIFFERENT 0x100C

#define FNERR_FILENAMECODES 0x3000
#define FNERR_SUBCLASSFAILURE 0x3001
#define FNERR_INVALIDFILENAME 0x3002
#define FNERR_BUFFERTOOSMALL 0x3003

extern "C" {

DWORD WINAPI CommDlgExtendedError(void);

} // extern "C"

// Layer helper (not Win32): which common dialog a hook is asked to answer.
enum Win32CommonDialog : UINT {
    WIN32_CD_OPEN = 1,
    WIN32_CD_SAVE = 2,
    WIN32_CD_PRINT = 3,
    WIN32_CD_PRINTSETUP = 4,
};

// Layer helper (not Win32): called once each common dialog is up and waits for input, with
// the dialog window, its kind and the caller's structure (OPENFILENAME, PRINTDLG). The hook
// answers as a person would, through the dialog's controls: messages (SetDlgItemText, a
// WM_COMMAND for IDOK or IDCANCEL, CB_SETCURSEL...), the input driver, or
// win32AnswerCommonDialog. A dialog still open when nothing can drive it any more (no
// display, no idle hook, an empty queue) ends as cancelled.
//
// Without a hook, display or idle hook, the setting BUSPLAN_COMDLG_ANSWER answers: "OK"
// presses OK with what the dialog shows, any other text but "CANCEL" is typed as the file
// name first; unset or "CANCEL", the dialog is cancelled.
typedef void (*Win32CommonDialogHook)(HWND dialog, UINT kind, void* request);
BUSPLAN_EXPORT Win32CommonDialogHook win32SetCommonDialogHook(Win32CommonDialogHook hook);

// Layer helper (not Win32): types `fileName` into a file dialog's name field (NULL: leave
// it) and presses OK (ok TRUE) or Cancel; answers whether the dialog has ended.
BUSPLAN_EXPORT BOOL win32AnswerCommonDialog(HWND dialog, LPCSTR fileName, BOOL ok);
