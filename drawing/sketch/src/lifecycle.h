// A drawing's life as a whole: creation, freeing, duplication, the copy of its settings,
// and its flattened form in files, memory blocks and the clipboard.
#pragma once

#include "sketch_internal.h"

namespace sketch {

extern UINT clipboardFormat;
extern UINT clipboardFormatOld;
// The character set of the TrueType fonts that texts create.
extern BYTE trueTypeCharset;

WORD IG_DataNew(WORD templateDrawing, BOOL compact);
int IG_DataFree(WORD* drawing);
WORD IG_DataDuplicate(WORD drawing, const BYTE* header);
int IG_DataCopHeader(const BYTE* source, BYTE* target);

int IG_CommSktToFlat(WORD drawing, WORD device, BOOL pack);
// status: 0, 1 when the zone was brought up to date, -1 when it must not be read as an
// older format either.
WORD IG_CommSktUnflat(WORD device, BOOL rebuild, int* status);
int IG_CommSktToFile(WORD drawing, LPCSTR fileName, HFILE file);
WORD IG_CommFileToSkt(LPCSTR fileName, HFILE file, int* status);

} // namespace sketch
