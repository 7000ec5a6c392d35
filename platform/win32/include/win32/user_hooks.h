// USER32 hooks: the computer-based-training hook of a thread, which sees each window of
// the thread as it is created, before its first message. Included by its users (not by
// <windows.h>, whose every includer would be rebuilt for it).
#pragma once

#include <windows.h>

DECLARE_HANDLE(HHOOK);
typedef LRESULT(CALLBACK* HOOKPROC)(int code, WPARAM wParam, LPARAM lParam);

#define WH_CBT 5
#define HCBT_CREATEWND 3

#define ERROR_INVALID_HOOK_FILTER 1426L
#define ERROR_INVALID_HOOK_HANDLE 1404L

// What HCBT_CREATEWND hands the hook (lParam); wParam is the new window. The hook may
// change the creation structure's position and size; a nonzero answer refuses the window.
typedef struct tagCBT_CREATEWND {
    LPCREATESTRUCT lpcs;
    HWND hwndInsertAfter;
} CBT_CREATEWND, *LPCBT_CREATEWND;

extern "C" {

// Only WH_CBT hooks of the calling thread (threadId 0 or the caller's own); the newest
// hook is called first and passes on with CallNextHookEx.
HHOOK WINAPI SetWindowsHookEx(int idHook, HOOKPROC proc, HINSTANCE module, DWORD threadId);
BOOL WINAPI UnhookWindowsHookEx(HHOOK hook);
LRESULT WINAPI CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);

} // extern "C"
