// The undo record of a transformation in place. Everything a restore needs is taken when
// an object is kept, so that putting the objects back allocates nothing and cannot run
// out of memory itself.
#include "transform_undo.h"

#include <algorithm>

#include "bitmaps.h"
#include "dib.h"
#include "memguard/memguard.h"
#include "objects.h"
#include "symbols.h"
#include "vcompact.h"

namespace sketch {

TransformUndo::TransformUndo(WORD zone, const BYTE* header) : zone_(zone) {
    std::memcpy(rectangles_[0], header + hdr::kSelectRect, 32);
    std::memcpy(rectangles_[1], header + hdr::kExtent, 32);
    // Room for every object of the drawing once, so that keeping a selection seldom moves them.
    size_t objects = 0;
    for (int type = kSeg; type <= kBmp; ++type) objects += size_t(std::max(0L, long(DM_RECNbr(zone, WORD(type)))));
    kept_.reserve(objects);
    images_.reserve(objects * kObjectBufferSize);
}

TransformUndo::~TransformUndo() {
    for (Kept& k : kept_) release(k);
}

void TransformUndo::release(Kept& k) {
    if (k.bitmapBefore) _MEM_Free(k.bitmapBefore, MEM_HERE);
    if (k.graphicsBefore) IG_VCptFree(&k.graphicsBefore);
    k.bitmapBefore = nullptr;
}

bool TransformUndo::keepVertices(DWORD object) {
    int relation = IG_VrtxGetRel(idType(object));
    DWORD id = 0;
    if (!relation || DM_RELDir(zone_, object, WORD(relation), &id) != 0) return false;
    for (int left = DM_RECNbr(zone_, kVtx); id; --left) {
        const BYTE* vertex = left >= 0 ? static_cast<const BYTE*>(DM_RECAdr(zone_, id)) : nullptr;
        if (!vertex) return false;
        vertices_.emplace_back(id, getPoint(vertex));
        if (DM_RELNxt(zone_, WORD(relation), id, &id) != 0) return false;
    }
    return true;
}

bool TransformUndo::keep(DWORD id, const EgTransform* transform) {
    Kept k;
    k.id = id;
    k.firstVertex = vertices_.size();
    BYTE image[kObjectBufferSize];
    int type = idType(id);
    bool ok = readRecord(zone_, id, image);
    if (ok && (type == kPll || type == kPgn)) ok = keepVertices(id);
    k.vertexCount = vertices_.size() - k.firstVertex;
    if (ok && type == kSym) {
        WORD graphics = 0;
        ok = privateGraphicsOf(zone_, id, &k.generic, &graphics);
        if (ok && graphics && transform) {
            k.graphicsBefore = IG_VCptCopy(graphics);
            ok = k.graphicsBefore != 0;
            if (ok) SG_UnlockSeg(k.graphicsBefore);
        }
    }
    if (ok && type == kBmp && transform && transform->angle % 3600 != 0) {
        k.bitmapBefore = DIB_Duplicate(dibHandle(getU32(image + kBmpMemory)), FALSE);
        ok = k.bitmapBefore != nullptr;
    }
    if (!ok) {
        release(k);
        vertices_.resize(k.firstVertex);
        return false;
    }
    images_.insert(images_.end(), image, image + kObjectBufferSize);
    kept_.push_back(k);
    return true;
}

// The bitmap the object holds now replaces the one kept in its image unless the
// transformation turned it (and so freed the one kept).
void TransformUndo::restoreBitmap(Kept& k, BYTE* image) {
    BYTE now[kObjectBufferSize];
    if (!readRecord(zone_, k.id, now)) return;
    HGLOBAL current = dibHandle(getU32(now + kBmpMemory));
    if (k.bitmapBefore && current != dibHandle(getU32(image + kBmpMemory))) {
        _MEM_Free(current, MEM_HERE);
        current = k.bitmapBefore;
        k.bitmapBefore = nullptr;
    }
    putU32(image + kBmpMemory, dibValue(current));
}

void TransformUndo::restore(BYTE* header) {
    for (size_t n = kept_.size(); n-- > 0;) {
        Kept& k = kept_[n];
        BYTE* image = images_.data() + n * kObjectBufferSize;
        if (idType(k.id) == kBmp) restoreBitmap(k, image);
        writeRecord(zone_, k.id, image);
        for (size_t v = k.firstVertex; v < k.firstVertex + k.vertexCount; ++v)
            if (BYTE* at = static_cast<BYTE*>(DM_RECAdr(zone_, vertices_[v].first))) putPoint(at, vertices_[v].second);
        if (k.graphicsBefore && swapGraphics(zone_, k.generic, &k.graphicsBefore)) IG_VCptFree(&k.graphicsBefore);
    }
    std::memcpy(header + hdr::kSelectRect, rectangles_[0], 32);
    std::memcpy(header + hdr::kExtent, rectangles_[1], 32);
}

} // namespace sketch
