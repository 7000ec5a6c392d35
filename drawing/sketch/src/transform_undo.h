// What transforming objects in place changes, kept object by object before each change,
// so that a transformation of several objects that fails part way (an object that cannot
// follow, memory running out) puts every object back as it was.
#pragma once

#include <utility>
#include <vector>

#include "sketch_internal.h"

namespace sketch {

class TransformUndo {
public:
    TransformUndo(WORD zone, const BYTE* header);
    // Without a restore, the transformation stands: the copies kept for it are released.
    ~TransformUndo();
    TransformUndo(const TransformUndo&) = delete;
    TransformUndo& operator=(const TransformUndo&) = delete;

    // Keeps what transforming object `id` by `transform` may change: its record, its
    // vertices, the graphics of its private generic symbol, its bitmap when it turns.
    // False (nothing kept, nothing changed) when that cannot be kept.
    bool keep(DWORD id, const EgTransform* transform);
    // Puts back every object kept, the last kept first, and the header's rectangles.
    void restore(BYTE* header);

private:
    // One object kept; its record image and vertices lie in the flat tables below (kept
    // flat: a selection of thousands of objects is kept at every move).
    struct Kept {
        DWORD id = 0;
        size_t firstVertex = 0, vertexCount = 0;
        HGLOBAL bitmapBefore = nullptr; // a copy: turning a bitmap frees the one it turned
        DWORD generic = 0;
        WORD graphicsBefore = 0;        // a copy of the private generic symbol's graphics
    };
    bool keepVertices(DWORD id);
    void release(Kept& k);
    void restoreBitmap(Kept& k, BYTE* image);

    WORD zone_;
    BYTE rectangles_[2][32]; // selection rectangles (80..111) and extents (162..193)
    std::vector<Kept> kept_;
    std::vector<BYTE> images_; // kObjectBufferSize bytes per object kept
    std::vector<std::pair<DWORD, POINT>> vertices_;
};

} // namespace sketch
