// The operation tables of the graphic object types, indexed by type minus 4 (segment,
// polyline, polygon, arc, ellipse, text, symbol, bitmap), and what the draw and copy
// slots of every type share.
#include "object_types.h"

#include "objects.h"

namespace sketch {

const InitialiseSlot kInitialiseTable[8] = {IG_SegInitData, IG_PllInitData, IG_PgnInitData, IG_ArcInitData,
                                            IG_EllInitData, IG_TxtInitData, IG_SymbInitData, IG_BmpInitData};
const FreeSlot kFreeTable[8] = {IG_SegFree, IG_PllFree, IG_PgnFree, IG_ArcFree,
                                IG_EllFree, IG_TxtFree, IG_SymbFree, IG_BmpFree};
const CopySlot kCopyTable[8] = {IG_SegCopy, IG_PllCopy, IG_PgnCopy, IG_ArcCopy,
                                IG_EllCopy, IG_TxtCopy, IG_SymbCopy, IG_BmpCopy};
const DrawSlot kDrawTable[8] = {IG_SegDraw, IG_PllDraw, IG_PgnDraw, IG_ArcDraw,
                                IG_EllDraw, IG_TxtDraw, IG_SymbDraw, IG_BmpDraw};
const TransformRoutine kTransformTable[8] = {IG_SegTransform, IG_PllTransform, IG_PgnTransform, IG_ArcTransform,
                                             IG_EllTransform, IG_TxtTransform, IG_SymbTransform, IG_BmpTransform};

void chooseLineCodes(const BYTE* header, const BYTE* record, BOOL ghost, BYTE& lineType, BYTE& lineColour) {
    if (ghost) {
        lineType = 6, lineColour = 10;
        return;
    }
    lineColour = record[kLineColourAt];
    lineType = record[kLineTypeAt];
    if (isSelected(record)) {
        if (header[hdr::kSelectLook] & 1) lineType = header[hdr::kSelectLineType];
        if (header[hdr::kSelectLook] & 2) lineColour = header[hdr::kSelectColour];
    }
}

bool copyRecordBody(WORD sourceZone, DWORD sourceId, WORD targetZone, DWORD targetId, BYTE* image, int) {
    if (idType(sourceId) != idType(targetId) || !readRecord(sourceZone, sourceId, image)) return false;
    putU16(image + kHeadFlags, getU16(image + kHeadFlags) & ~kSelectedFlag);
    return writeRecord(targetZone, targetId, image);
}

} // namespace sketch
