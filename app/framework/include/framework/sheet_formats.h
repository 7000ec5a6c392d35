// Sheet formats A0 to A4 in millimetres, landscape unless asked otherwise.
#pragma once

#include <afxwin.h>

constexpr int kFormatAucun = 5;   // no format

// Width x height of format 0 (A0) to 4 (A4); 0 x 0 for any other index.
CSize GetTailleFormat(int format, BOOL landscape);
