// Exports that change one attribute of one existing object: the value must lie in its
// range and is stored unchanged; the drawing is marked modified and the object's area is
// repainted in the caller's window.
#include "attributes.h"
#include "texts.h"
#include "export_support.h"
#include "object_types.h"
#include "objects.h"
#include "paint.h"
#include "sketch/sketch.h"
#include "toolbelt/geometry.h"

using namespace sketch;

namespace {

struct Change {
    const char* trace;       // the whole failure line
    bool traceWrongType;     // "Index (%d) incorrect" first for a wrong type
    int minimum, maximum;    // accepted values
    int lineOffset;          // field of types 4..8, 0 = not for them
    bool fillTypesOnly;      // only polygons (6) and ellipses (8)
    int textOffset;          // field of texts, 0 = not for texts
};

// Stores `value` at the object's field for its type; the previous byte, 0 on failure.
BYTE changeByte(WORD drawing, HWND window, int value, DWORD id, const Change& c) {
    auto fail = [&] { return MSG_Debug("%s", c.trace), BYTE(0); };
    DrawingAccess d(drawing);
    if (!d || value < c.minimum || value > c.maximum) return fail();
    int type = idType(id), offset = 0;
    if (type >= kSeg && type <= kEll && c.lineOffset && (!c.fillTypesOnly || type == kPgn || type == kEll))
        offset = c.lineOffset;
    else if (type == kTxt && c.textOffset)
        offset = c.textOffset;
    if (!offset) {
        if (c.traceWrongType) MSG_Debug("Index (%d) incorrect\n", type);
        return fail();
    }
    BYTE image[kObjectBufferSize];
    if (!readRecord(drawing, id, image)) return fail();
    RECT area{};
    IG_DataGraphRect(drawing, d.header(), id, image, nullptr, &area);
    BYTE previous = image[offset];
    image[offset] = BYTE(value);
    if (!writeRecord(drawing, id, image)) return fail();
    RECT after{};
    IG_DataGraphRect(drawing, d.header(), id, image, nullptr, &after);
    unite(area, after);
    if (type == kTxt) QO_RcInflate(&area, IG_DrawWidthPen(d.header(), kHeavySolid));
    setModified(d.header());
    if (window) IG_PaintInvalRect(drawing, d.header(), window, &area);
    return previous;
}

// The style and size of a text changed together; the previous style, 0 on failure.
DWORD changeTextStyle(WORD drawing, HWND window, DWORD id, const char* trace, bool weightOnly, DWORD value) {
    auto fail = [&] { return exportFailed(trace), DWORD(0); };
    DrawingAccess d(drawing);
    BYTE image[kObjectBufferSize];
    if (!d || idType(id) != kTxt || !readRecord(drawing, id, image)) return fail();
    BYTE* header = d.header();
    DWORD old = getU32(image + kTxtStyle);
    DWORD style = weightOnly ? (old & ~DWORD(0x18)) | value : value;
    putU32(image + kTxtStyle, style);
    if (!weightOnly && !(style & 0x800000)) {
        putU32(image + kTxtHeight, header[hdr::kSizeTable + (style & 7)] * 8);
        putFloat(image + kTxtExpansion, 0.75f);
    }
    RECT before = getRect(image + kHeadRect), rect{};
    if (recordTextRect(drawing, header, image, &rect) != 0) return fail();
    if (IG_DataValidWork(drawing, header, nullptr, &rect, 0, nullptr, 0, 0, FALSE) != 0) return fail();
    putRect(image + kHeadRect, rect);
    if (!writeRecord(drawing, id, image)) return fail();
    unite(before, rect);
    QO_RcInflate(&before, IG_DrawWidthPen(header, kHeavySolid));
    setModified(header);
    if (window) IG_PaintInvalRect(drawing, header, window, &before);
    return old;
}

} // namespace

extern "C" {

BYTE EG_ModifyColorTrait(WORD h, HWND window, BYTE colour, DWORD id) {
    return changeByte(h, window, colour, id, {"Err. EG_ModifyColorTrait\n", true, 1, 134, kLineColourAt, false, kTxtColour});
}

BYTE EG_ModifyTypeTrait(WORD h, HWND window, BYTE type, DWORD id) {
    return changeByte(h, window, type, id, {"Err. EG_ModifyTypeTrait\n", true, 1, 255, kLineTypeAt, false, 0});
}

BYTE EG_ModifyColorBrush(WORD h, HWND window, BYTE colour, DWORD id) {
    return changeByte(h, window, colour, id, {"EG_ModifyColorBrush\n", true, 1, 134, kFillColourAt, true, 0});
}

BYTE EG_ModifyTypeBrush(WORD h, HWND window, BYTE type, DWORD id) {
    return changeByte(h, window, type, id, {"Err. EG_ModifyTypeBrush\n", true, 1, 8, kFillTypeAt, true, 0});
}

BYTE EG_ModifyColorText(WORD h, HWND window, BYTE colour, DWORD id) {
    return changeByte(h, window, colour, id, {"Err. EG_modifyColorText\n", false, 1, 134, 0, false, kTxtColour});
}

DWORD EG_ModifyWeightText(WORD h, HWND window, BYTE weight, DWORD id) {
    if (weight != 0 && weight != 8) return exportFailed("EG_ModifyWeightText");
    return changeTextStyle(h, window, id, "EG_ModifyWeightText", true, weight);
}

DWORD EG_ModifyStyleText(WORD h, HWND window, DWORD style, DWORD id) {
    return changeTextStyle(h, window, id, "EG_ModifyStyleText", false, style);
}

} // extern "C"
