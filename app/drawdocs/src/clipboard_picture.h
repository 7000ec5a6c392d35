// Metafile pictures for the clipboard, shared by the documents that copy a selection.
#pragma once

#include <windows.h>

namespace clipboard_picture {

// The logical rectangle, as the view shows it, in hundredths of a millimetre: converted to
// device units on the view's context, one pixel added round it (moved to the device
// origin when asked), then back under the metric mapping; the view's mapping mode is given
// back.
RECT ToHimetric(HDC hdc, RECT rect, bool toOrigin);
// Hands the metafile to the clipboard as a picture of the given extents (hundredths of a
// millimetre). The metafile is deleted when the record cannot be made.
void GiveMetafilePicture(HMETAFILE metafile, LONG xExtent, LONG yExtent, bool emptyFirst);

} // namespace clipboard_picture
