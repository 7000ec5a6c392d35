// Tracer: debug and error traces of the drawing engine, and its message boxes.
//
// Traces go line by line to an outside viewer over the "TRC32_*" channel, or to a console
// when no viewer answers. Error traces name the failing operation and the error by ids
// looked up in the string table of the calling module, so every library keeps its own
// texts. Every trace export returns 1, so a failing operation can return its result.
#pragma once

#include "win32/types.h"

extern "C" {

// Formats like wsprintf (at most 255 characters) and sends the text as one trace line.
BUSPLAN_EXPORT int MSG_Debug(const char* format, ...);
// Formats like wsprintf and writes straight to the console, without trying the viewer.
BUSPLAN_EXPORT int TRC_Debug(const char* format, ...);
// Sends "<module file name> : <text>\n" as one trace line.
BUSPLAN_EXPORT int MSG_Str(HINSTANCE module, const char* text);
// Traces the module's string `titleId`, a newline and `text`.
BUSPLAN_EXPORT int MSG_Err_s(HINSTANCE module, UINT titleId, const char* text);
// Traces the module's string `titleId` and its string `messageId` formatted with the
// extra arguments; message ids 0 and 1 mean "already reported" and print "-REFUSED-".
BUSPLAN_EXPORT int MSG_Err_FRS(HINSTANCE module, UINT titleId, UINT messageId, ...);
// Shows a task-modal message box of the formatted text; answers the box's result.
BUSPLAN_EXPORT int MSG_Box(HWND owner, const char* caption, const char* format, UINT style, ...);
// Same, with title and format taken from the module's string table.
BUSPLAN_EXPORT int MSG_Box_FRS(HWND owner, HINSTANCE module, UINT titleId, UINT messageId,
                               UINT style, ...);

} // extern "C"
