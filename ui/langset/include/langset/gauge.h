// Langset's progress and wait windows: modeless dialogs that disable their owner while they
// live, driven from the caller's loop. A window is known by a local-memory handle.
#pragma once

#include <windows.h>

#define GAUGE_SIGNATURE 0x5347

#pragma pack(push, 2)
typedef struct GaugeRecord {
    WORD signature;      // GAUGE_SIGNATURE
    HWND owner;          // disabled while the window lives; null when there was no active window
    HWND window;         // the modeless dialog
    DWORD showPercentage;
    DWORD abort;         // set when the user pressed the button or Escape
    WORD minimum;
    WORD maximum;
} GaugeRecord;
#pragma pack(pop)

extern "C" {

// Minimum, maximum and position are 16-bit values.
BUSPLAN_EXPORT HLOCAL GaugeCreate(LPCSTR caption, LPCSTR text, LPCSTR buttonText, BOOL showPercentage, UINT minimum,
                                  UINT maximum, UINT position);
// Kind 1 or 2 plays clip 102 or 104; other kinds show no animation.
BUSPLAN_EXPORT HLOCAL GaugeWaitCreate(LPCSTR caption, LPCSTR text, LPCSTR buttonText, UINT kind);
BUSPLAN_EXPORT BOOL GaugeUpdate(HLOCAL gauge, LPCSTR text, UINT position);
BUSPLAN_EXPORT BOOL GaugeQueryAbort(HLOCAL gauge);
BUSPLAN_EXPORT HWND GaugeGetHwnd(HLOCAL gauge);
BUSPLAN_EXPORT BOOL GaugeDelete(HLOCAL gauge);
BUSPLAN_EXPORT BOOL CALLBACK GaugeEnumWindowsProc(HWND window, LPARAM record);

} // extern "C"
