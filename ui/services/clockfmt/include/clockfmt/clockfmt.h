// Clockfmt: dates and times of day formatted by the "intl" settings of the Windows profile,
// with French day and month names from the library's own string table.
//
// Every function takes the caller's buffer, which must hold CLOCKFMT_RESULT_SIZE bytes;
// a result never fills more (it is cut there, NUL included). The settings are read from
// the profile when the library is first used and again at each TimeResetInternational.
#pragma once

#include <ctime>

#include <windows.h>

// The room a result may take, its terminating NUL included.
#define CLOCKFMT_RESULT_SIZE 80

// Flags of TimeFormatDate and TimeGetCurDate.
#define CLOCKFMT_SHORT_DATE 1 // the short date of "sShortDate", else the long one
#define CLOCKFMT_NO_DAY_NAME 2 // the long date without its leading day name
// Flags of TimeFormatTime and TimeGetCurTime.
#define CLOCKFMT_24_HOUR 1 // the hour 0 to 23 whatever "iTime" says
#define CLOCKFMT_NO_SECONDS 2

extern "C" {

// The current local date or time, formatted as by TimeFormatDate / TimeFormatTime.
BUSPLAN_EXPORT LPSTR WINAPI TimeGetCurDate(LPSTR buffer, UINT flags);
BUSPLAN_EXPORT LPSTR WINAPI TimeGetCurTime(LPSTR buffer, UINT flags);

// `time` is a broken-down local time; null when the time could not be broken down, which
// shows message 1038 and formats the last second a 32-bit time can hold instead.
BUSPLAN_EXPORT LPSTR WINAPI TimeFormatDate(LPSTR buffer, const struct tm* time, UINT flags);
BUSPLAN_EXPORT LPSTR WINAPI TimeFormatTime(LPSTR buffer, const struct tm* time, UINT flags);

// Reads the "intl" settings again (and the day and month names the first time).
BUSPLAN_EXPORT void WINAPI TimeResetInternational(void);

} // extern "C"
