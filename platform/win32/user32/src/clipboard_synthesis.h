// What the clipboard does with the data of each format besides keeping it: how it lets
// go of a handle, and the formats Windows makes from others on request (CF_DIB and
// CF_BITMAP, CF_ENHMETAFILE and CF_METAFILEPICT, CF_TEXT and CF_OEMTEXT).
#pragma once

#include <windows.h>

namespace user32 {

// Frees what the clipboard owns in `data` of `format`: global memory, the metafile of a
// metafile picture, bitmaps, palettes and metafiles (GDI objects). Private and
// owner-display formats belong to their owner and are left alone.
void releaseClipboardData(UINT format, HANDLE data);

// The format that `format` is made from when only that one is on the clipboard, or 0.
UINT synthesisSourceFor(UINT format);

// `data` of format `from` converted to `format`; null when it cannot be (bad data). The
// result is a new handle that the clipboard owns.
HANDLE synthesizeClipboardData(UINT format, UINT from, HANDLE data);

// Windows-1252 text to the OEM code page (850) and back: characters the other code page
// lacks become '?'.
void ansiToOem(const char* from, char* to, size_t count);
void oemToAnsi(const char* from, char* to, size_t count);

} // namespace user32
