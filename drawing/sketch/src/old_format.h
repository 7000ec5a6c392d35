// Drawings of the 16-bit generations: the old native format ("Sketch" drawings and
// "SKTCPT" compacts) read into a 16-bit compact image, and that image converted into a
// compact drawing of the current data model.
#pragma once

#include <cstddef>

#include "sketch_internal.h"

namespace sketch {

// Layout of the 16-bit compact image.
namespace oldimg {
constexpr int kCount = 0;
constexpr int kWords = 2;     // four words carried from the old data
constexpr int kSizeTable = 10; // eight character sizes
constexpr int kFirst = 18;
constexpr int kLast = 20;
constexpr int kHeaderSize = 22;
} // namespace oldimg

// Size of the entity at `at` (`left` bytes from it) in the compact image's layout or in
// the old one (no layer byte); 0 when its type has no size or it runs past `left`.
size_t entitySize(const BYTE* at, size_t left, bool oldLayout);

// Guarded memory block of a 16-bit compact image read from the file's current position;
// 0 when the file holds no old drawing or on failure.
HGLOBAL IG_ReadOldSketch(HFILE file);
// The image made of an old tag's data (kind and compact version as the file gives them);
// 0 after the refusal trace. Shared by the file and memory readers.
HGLOBAL oldDataToImage(bool compact, int version, const BYTE* data, size_t size);
// A new compact drawing made of an image given by handle or by address (with its size);
// 0 on failure.
WORD IG_CompactOldToNew(WORD templateDrawing, HGLOBAL image, const BYTE* address, size_t size);

// Declares the field descriptors of the 16-bit layout (and the selection chain) on a
// restored 16-bit compact zone, so that it can be carried over by names like an extended
// one; 1, or 0 after the trace under 5000.
int IG_ConvCpt16toEtd32(WORD zone);

// Widens a drawing carried over by names from a 16-bit data zone (its 16-bit rectangles,
// points and header fields to their 32-bit forms); 1, or 0 after its failure trace.
int IG_CommSkt16to32(WORD zone);

// The compact drawing of an old file read from `position`; 0 when there is none.
WORD readOldFile(HFILE file, LONG position);

} // namespace sketch
