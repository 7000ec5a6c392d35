// The printer's settings as Windows programs pass them around: the device mode (paper and
// orientation), the device names block, the abort procedure of a print job, and the calls
// that make or change a printer DC from a device mode.
#pragma once

#include "win32/types.h"

#define CCHDEVICENAME 32
#define CCHFORMNAME 32
#define DM_SPECVERSION 0x0400

// dmFields: which settings a device mode carries.
#define DM_ORIENTATION 0x00000001L
#define DM_PAPERSIZE 0x00000002L
#define DM_PAPERLENGTH 0x00000004L
#define DM_PAPERWIDTH 0x00000008L
#define DM_SCALE 0x00000010L
#define DM_COPIES 0x00000100L
#define DM_PRINTQUALITY 0x00000400L
#define DM_COLOR 0x00000800L
#define DM_DEFAULTSOURCE 0x00000200L
#define DM_DUPLEX 0x00001000L
#define DM_YRESOLUTION 0x00002000L
#define DM_TTOPTION 0x00004000L
#define DM_COLLATE 0x00008000L
#define DM_FORMNAME 0x00010000L
#define DMCOLLATE_FALSE 0
#define DMCOLLATE_TRUE 1

#define DMORIENT_PORTRAIT 1
#define DMORIENT_LANDSCAPE 2
#define DMPAPER_LETTER 1
#define DMPAPER_LEGAL 5
#define DMPAPER_A3 8
#define DMPAPER_A4 9
#define DMPAPER_A5 11
#define DMCOLOR_MONOCHROME 1
#define DMCOLOR_COLOR 2

// DocumentProperties modes.
#define DM_UPDATE 1
#define DM_COPY 2
#define DM_PROMPT 4
#define DM_MODIFY 8
#define DM_OUT_BUFFER DM_COPY
#define DM_IN_PROMPT DM_PROMPT
#define DM_IN_BUFFER DM_MODIFY

#define SP_APPABORT (-2)
#define SP_USERABORT (-3)

typedef struct _devicemodeA {
    BYTE dmDeviceName[CCHDEVICENAME];
    WORD dmSpecVersion; WORD dmDriverVersion; WORD dmSize; WORD dmDriverExtra;
    DWORD dmFields;
    short dmOrientation; short dmPaperSize; short dmPaperLength; short dmPaperWidth;
    short dmScale; short dmCopies; short dmDefaultSource; short dmPrintQuality;
    short dmColor; short dmDuplex; short dmYResolution; short dmTTOption; short dmCollate;
    BYTE dmFormName[CCHFORMNAME];
    WORD dmLogPixels; DWORD dmBitsPerPel; DWORD dmPelsWidth; DWORD dmPelsHeight;
    DWORD dmDisplayFlags; DWORD dmDisplayFrequency;
} DEVMODEA, DEVMODE, *PDEVMODE, *LPDEVMODE, *LPDEVMODEA;

// Offsets (in characters from the block's start) of the driver, device and port names
// that follow the header; wDefault is DN_DEFAULTPRN when these name the default printer.
typedef struct tagDEVNAMES { WORD wDriverOffset; WORD wDeviceOffset; WORD wOutputOffset; WORD wDefault; } DEVNAMES, *LPDEVNAMES;
#define DN_DEFAULTPRN 0x0001

typedef BOOL(CALLBACK* ABORTPROC)(HDC hdc, int error);

extern "C" {

// A printer DC made again for other settings; refused while a page is open. The DC's
// attributes return to their defaults.
HDC WINAPI ResetDC(HDC hdc, const DEVMODEA* devMode);
// Called at every page boundary of a job; FALSE cancels the job (the page calls then
// answer SP_APPABORT).
int WINAPI SetAbortProc(HDC hdc, ABORTPROC proc);
// The printer's settings: mode 0 answers the size of its device mode; DM_OUT_BUFFER fills
// `out` with the defaults, merged with what `in` carries under DM_IN_BUFFER. The printer
// has no settings dialog, so DM_IN_PROMPT answers IDOK at once. hPrinter may be NULL.
LONG WINAPI DocumentProperties(HWND hwnd, HANDLE hPrinter, LPSTR deviceName, DEVMODEA* out, const DEVMODEA* in,
                               DWORD mode);

}
