// The ellipse object: the ellipse inscribed in its object rectangle, with line and fill.
#include "attributes.h"
#include "geometry.h"
#include "object_types.h"
#include "objects.h"
#include "primitives.h"
#include "toolbelt/geometry.h"

namespace sketch {

int IG_EllInitData(WORD zone, BYTE* header, DWORD id) {
    BYTE* r = idType(id) == kEll ? static_cast<BYTE*>(DM_RECAdr(zone, id)) : nullptr;
    if (!r) return report(2000, 1);
    r[kLineColourAt] = header[hdr::kLineColour];
    r[kLineTypeAt] = header[hdr::kLineType];
    r[kFillColourAt] = header[hdr::kFillColour];
    r[kFillTypeAt] = header[hdr::kFillType];
    return 0;
}

DWORD IG_EllCreate(WORD zone, BYTE* header, const RECT* rect) {
    RECT r = *rect;
    QO_RcCorrect(&r);
    DWORD id = 0;
    if (IG_DataObjCreate(zone, header, kEll, &r, &id) != 0) return report(2005, 1), 0;
    return id;
}

int IG_EllTransfo2(const EgTransform* transform, RECT* rect) {
    // A rectangle cannot follow any other angle than quarter turns: it stays as it is.
    transformRect(transform, *rect);
    return 0;
}

int IG_EllCopy(WORD sourceZone, BYTE*, DWORD sourceId, const EgTransform* transform, WORD targetZone, BYTE*,
               DWORD targetId) {
    BYTE image[kObjectBufferSize];
    if (idType(sourceId) != kEll || !copyRecordBody(sourceZone, sourceId, targetZone, targetId, image, 0))
        return report(2010, 1);
    if (transform) {
        RECT rect = getRect(image + kHeadRect);
        IG_EllTransfo2(transform, &rect);
        putRect(image + kHeadRect, rect);
        if (!writeRecord(targetZone, targetId, image)) return report(2010, 1);
    }
    return 0;
}

int IG_EllFree(WORD zone, BYTE* header, DWORD id, RECT* repaint) {
    if (idType(id) != kEll) return report(2020, 1);
    if (repaint) {
        RECT graphic{};
        IG_DataGraphRect(zone, header, id, nullptr, nullptr, &graphic);
        unite(*repaint, graphic);
    }
    return 0;
}

int IG_EllDelete(WORD zone, BYTE* header, DWORD id, WORD, RECT* repaint) {
    if (idType(id) != kEll || IG_DataObjDelete(zone, header, id, TRUE, repaint) != 0) return report(2025, 1);
    return 0;
}

int IG_EllTransform(WORD zone, BYTE* header, DWORD id, const EgTransform* transform, RECT* repaint) {
    BYTE image[kObjectBufferSize];
    if (idType(id) != kEll || !readRecord(zone, id, image)) return report(2030, 1);
    RECT graphic{};
    if (repaint) IG_DataGraphRect(zone, header, id, image, nullptr, &graphic), unite(*repaint, graphic);
    RECT rect = getRect(image + kHeadRect);
    IG_EllTransfo2(transform, &rect);
    putRect(image + kHeadRect, rect);
    if (!writeRecord(zone, id, image)) return report(2030, 1);
    if (repaint) IG_DataGraphRect(zone, header, id, image, nullptr, &graphic), unite(*repaint, graphic);
    return 0;
}

int drawEllipseRect(HDC dc, const BYTE* header, const BYTE* image, const RECT& rect, BOOL ghost) {
    BYTE lineType, lineColour, fillType = kHollow, fillColour = kWhite;
    chooseLineCodes(header, image, ghost, lineType, lineColour);
    if (!ghost) fillType = image[kFillTypeAt], fillColour = image[kFillColourAt];
    if (!IG_DrawSelBrush(dc, header, fillType, fillColour) || !IG_DrawSelPen(dc, header, lineType, lineColour))
        return 1;
    Ellipse(dc, rect.left, rect.top, rect.right, rect.bottom);
    return 0;
}

int IG_EllDraw(HDC dc, BOOL, WORD zone, BYTE* header, DWORD id, BOOL ghost, const EgTransform* transform) {
    BYTE image[kObjectBufferSize];
    if (idType(id) != kEll || !readRecord(zone, id, image)) return report(2040, 1);
    RECT rect = getRect(image + kHeadRect);
    if (transform) IG_EllTransfo2(transform, &rect);
    return drawEllipseRect(dc, header, image, rect, ghost) ? report(2040, 1) : 0;
}

} // namespace sketch
