// The help viewer: HtmlHelp and WinHelp show a help file in the host's viewer, started
// through an argument vector (no shell reads the path). Kept beside <windows.h>, as
// htmlhelp.h was.
#pragma once

#include "win32/types.h"

#define HH_DISPLAY_TOPIC 0x0000
#define HH_HELP_FINDER 0x0000
#define HH_DISPLAY_TOC 0x0001
#define HH_DISPLAY_INDEX 0x0002
#define HH_KEYWORD_LOOKUP 0x000D
#define HH_CLOSE_ALL 0x0012

// HH_KEYWORD_LOOKUP's data: the keywords (separated by ';') to look up in the file's index,
// and what to show when none is found: the index (fIndexOnFail), else the message.
typedef struct tagHH_AKLINK {
    int cbStruct;
    BOOL fReserved;
    LPCSTR pszKeywords;
    LPCSTR pszUrl;
    LPCSTR pszMsgText;
    LPCSTR pszMsgTitle;
    LPCSTR pszWindow;
    BOOL fIndexOnFail;
} HH_AKLINK, *PHH_AKLINK;

#define HELP_CONTEXT 0x0001
#define HELP_QUIT 0x0002
#define HELP_CONTENTS 0x0003
#define HELP_FINDER 0x000B

extern "C" {

// Shows the file (a "file::/topic" suffix names a page inside it; the file is what is
// opened) for the display commands and for HH_KEYWORD_LOOKUP with its HH_AKLINK record
// (the host's viewer opens the file, not its index: the keywords reach only the hook). There is no help window of ours: the answer is the
// caller's window (the desktop's without one) when the viewer was started, NULL when the
// file is missing (ERROR_FILE_NOT_FOUND), none is given, the command is not a display
// command, or the viewer could not be started.
BUSPLAN_EXPORT HWND WINAPI HtmlHelp(HWND caller, LPCSTR file, UINT command, DWORD_PTR data);

// Layer helper (not Win32): called in place of the viewer with the file's host path; its
// answer says whether the viewer "started". NULL restores the viewer. Answers the previous
// hook.
typedef BOOL (*Win32HelpHook)(HWND caller, const char* hostPath, UINT command, DWORD_PTR data);
BUSPLAN_EXPORT Win32HelpHook win32SetHelpHook(Win32HelpHook hook);

// Shows the help file for HELP_CONTEXT, HELP_CONTENTS and HELP_FINDER: TRUE when the
// viewer was started. The host's viewer opens a file, not a page of it: the context number
// of HELP_CONTEXT is not passed on. HELP_QUIT has no viewer of ours to close: TRUE. FALSE
// when the file is missing (ERROR_FILE_NOT_FOUND), none is given, or the command is another.
BUSPLAN_EXPORT BOOL WINAPI WinHelp(HWND caller, LPCSTR file, UINT command, ULONG_PTR data);

// Layer helper (not Win32): called for every WinHelp call in place of the viewer, with
// the file's host path ("" for HELP_QUIT); its answer is WinHelp's. NULL restores the
// viewer. Answers the previous hook.
BUSPLAN_EXPORT Win32HelpHook win32SetWinHelpHook(Win32HelpHook hook);

} // extern "C"
