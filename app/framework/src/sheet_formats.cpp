// The sheet formats. The two largest are 1188 x 840 and 840 x 594, as the program always
// drew them, not the standard's 1189 x 841 and 841 x 594.
#include "framework/sheet_formats.h"

CSize GetTailleFormat(int format, BOOL landscape) {
    static constexpr int sizes[5][2] = {{1188, 840}, {840, 594}, {594, 420}, {420, 297}, {297, 210}};
    if (format < 0 || format > 4) return CSize(0, 0);
    const int* size = sizes[format];
    return landscape ? CSize(size[0], size[1]) : CSize(size[1], size[0]);
}
