// The exports that read objects back: types, layers, records, attributes, rectangles,
// strings, vertices, attribute texts by name, and the additional data of callers.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data_model.h"
#include "export_support.h"
#include "object_types.h"
#include "objects.h"
#include "selection.h"
#include "sketch/sketch.h"
#include "strtab/strtab.h"
#include "symbols.h"
#include "texts.h"

using namespace sketch;

namespace {

constexpr int kTextCopyLimit = 200;

// The text of an attribute of a symbol, or the text itself when no name is given.
DWORD textOf(WORD drawing, BYTE* header, DWORD id, LPCSTR attributeName) {
    if (!attributeName) return idType(id) == kTxt ? id : 0;
    DWORD text = 0;
    if (idType(id) != kSym || IG_SymbAttLocate(drawing, header, id, attributeName, &text) != 0) return 0;
    return text;
}

} // namespace

extern "C" {

short EG_GetObjectType(DWORD id) { return short(idType(id)); }

int EG_IsSurfaceObject(WORD type) { return type == kPgn || type == kEll ? 1 : 0; }

int EG_IsObjectNull(WORD drawing) {
    DrawingAccess d(drawing);
    if (!d) return 0;
    for (int type = kSeg; type <= kBmp; ++type)
        if (DM_RECNbr(drawing, WORD(type)) > 0) return 0;
    return 1;
}

DWORD EG_GetNextObject(WORD drawing, DWORD layerMask, DWORD previous) {
    DrawingAccess d(drawing);
    DWORD next = 0;
    if (!d || IG_ListAffGetNxt(drawing, d.header(), layerMask, previous, &next) != 0) return 0;
    return next;
}

DWORD EG_GetCalcObj(WORD drawing, DWORD id) {
    DrawingAccess d(drawing);
    DWORD layer = 0;
    if (!d || !isObjectType(idType(id)) || DM_RELInv(drawing, id, kChainLayer, &layer) != 0 || !layer)
        return exportFailed("EG_GetCalcObj");
    return layerMaskOf(drawing, layer);
}

int EG_GetObjectData(WORD drawing, DWORD id, WORD size, void* buffer) {
    DrawingAccess d(drawing);
    BYTE image[kObjectBufferSize];
    // Vertices answer too: their record is the point a walk of an object's vertices needs.
    int recordSize = idType(id) == kVtx ? kVertexSize : objectRecordSize(idType(id));
    if (!d || !buffer || !recordSize || !readRecord(drawing, id, image)) return exportFailed("EG_GetObjectData");
    std::memcpy(buffer, image, size < recordSize ? size : size_t(recordSize));
    return 1;
}

int EG_GetObjectAttributes(WORD drawing, DWORD id, BYTE* lineType, BYTE* lineColour, BYTE* fillType, BYTE* fillColour) {
    DrawingAccess d(drawing);
    BYTE image[kObjectBufferSize] = {};
    BYTE values[4] = {};
    int type = idType(id);
    if (!d) return exportFailed("EG_GetObjectAttributes");
    if (type != kHdr && !isObjectType(type)) return MSG_Debug("Mauvais index???\n"), exportFailed("EG_GetObjectAttributes");
    if (isObjectType(type) && !readRecord(drawing, id, image)) return exportFailed("EG_GetObjectAttributes");
    if (type >= kSeg && type <= kEll) values[0] = image[kLineTypeAt], values[1] = image[kLineColourAt];
    if (type == kPgn || type == kEll) values[2] = image[kFillTypeAt], values[3] = image[kFillColourAt];
    if (type == kTxt) values[1] = image[kTxtColour];
    if (lineType) *lineType = values[0];
    if (lineColour) *lineColour = values[1];
    if (fillType) *fillType = values[2];
    if (fillColour) *fillColour = values[3];
    return 1;
}

int EG_GetRectObject(WORD drawing, DWORD id, BOOL graphic, RECT* out) {
    DrawingAccess d(drawing);
    BYTE image[kObjectBufferSize];
    if (!d || !out || !isObjectType(idType(id)) || !readRecord(drawing, id, image)) return exportFailed("EG_GetRectObject");
    if (graphic) IG_DataGraphRect(drawing, d.header(), id, image, nullptr, out);
    else *out = getRect(image + kHeadRect);
    return 1;
}

int EG_GetTextAttributes(WORD drawing, DWORD id, DWORD* style, BYTE* colour, LONG* height, float* expansion,
                         short* angle) {
    DrawingAccess d(drawing);
    BYTE image[kObjectBufferSize];
    if (!d || idType(id) != kTxt || !readRecord(drawing, id, image)) return 0;
    if (style) *style = getU32(image + kTxtStyle);
    if (colour) *colour = image[kTxtColour];
    if (height) *height = getI32(image + kTxtHeight);
    if (expansion) *expansion = getFloat(image + kTxtExpansion);
    if (angle) *angle = getI16(image + kTxtAngle);
    return 1;
}

DWORD EG_GetTextValue(WORD drawing, DWORD id, int size, char* buffer) {
    DrawingAccess d(drawing);
    BYTE image[kObjectBufferSize];
    if (!d || idType(id) != kTxt || !buffer || size <= 0 || !readRecord(drawing, id, image)) return 0xFFFF;
    buffer[0] = 0;
    if (!ST_GetStrTab(getU16(d.header() + hdr::kStringTable), getU16(image + kTxtAtom), size, buffer)) return 0xFFFF;
    return DWORD(std::strlen(buffer));
}

int EG_CalculRectText(WORD drawing, POINT* position, LPCSTR text, DWORD style, short degrees, RECT* out) {
    DrawingAccess d(drawing);
    if (!d || !position || !text || !out) return exportFailed("EG_CalculRectText");
    TextPlacement t;
    t.at = *position;
    t.style = style & ~kTxtExplicitSize;
    t.angle = short(((degrees * 10) % 3600 + 3600) % 3600);
    t.height = d.header()[hdr::kSizeTable + (style & kTxtSizeMask)] * 8;
    if (IG_TxtGetRect(text, t, out) != 0) return exportFailed("EG_CalculRectText");
    return 1;
}

int EG_GetNbrVertex(WORD drawing, DWORD id, BOOL* closed, BOOL* rectangle) {
    if (closed) *closed = FALSE;
    if (rectangle) *rectangle = FALSE;
    DrawingAccess d(drawing);
    BYTE image[kObjectBufferSize];
    int type = idType(id);
    if (!d || (type != kPll && type != kPgn) || !readRecord(drawing, id, image)) {
        MSG_Debug("Entit\xe9 sans VERTEX\n");
        MSG_Debug("EG_GetNbrVertex : Refus\xe9\n");
        return -1;
    }
    std::vector<POINT> points;
    if (!readVertices(drawing, id, points)) return MSG_Debug("EG_GetNbrVertex : Refus\xe9\n"), -1;
    if (closed) *closed = type == kPgn || (image[kPllKind] & kPllClosed);
    if (rectangle) *rectangle = type == kPgn && (image[kPgnKind] & 4);
    return int(points.size());
}

DWORD EG_GetNextVertex(WORD drawing, DWORD id, DWORD previous) {
    DrawingAccess d(drawing);
    int type = idType(id);
    if (!d || (type != kPll && type != kPgn)) {
        MSG_Debug("Entit\xe9 sans VERTEX\n");
        return exportFailed("EG_GetNextVertex");
    }
    WORD relation = WORD(IG_VrtxGetRel(type));
    DWORD next = 0;
    if ((previous ? DM_RELNxt(drawing, relation, previous, &next) : DM_RELDir(drawing, id, relation, &next)) != 0)
        return exportFailed("EG_GetNextVertex");
    return next;
}

WORD EG_GetTexteAttribut(WORD drawing, DWORD id, LPCSTR attributeName, char* buffer, WORD size) {
    DrawingAccess d(drawing);
    if (!d || !buffer || !size) return 0;
    DWORD text = textOf(drawing, d.header(), id, attributeName);
    BYTE image[kObjectBufferSize];
    if (!text || !readRecord(drawing, text, image)) return 0;
    std::string value = textString(d.header(), getU16(image + kTxtAtom));
    size_t n = std::min(std::min(value.size(), size_t(size - 1)), size_t(kTextCopyLimit));
    std::memcpy(buffer, value.data(), n);
    buffer[n] = 0;
    return WORD(n);
}

DWORD EG_ChangeCaracAndAttTexte(WORD drawing, HWND window, DWORD id, DWORD* characteristic, LPCSTR newValue,
                                LPCSTR attributeName) {
    const char* name = "EG_ChangeCaracAndAttTexte";
    DrawingAccess d(drawing);
    DWORD text = d ? textOf(drawing, d.header(), id, attributeName) : 0;
    if (!text) return exportFailed(name);
    // The string first: when it is refused, nothing has changed.
    if (newValue && !replaceTextValue(drawing, d.header(), text, newValue, window)) return exportFailed(name);
    if (characteristic) {
        BYTE image[kObjectBufferSize];
        if (!readRecord(drawing, text, image)) return exportFailed(name);
        putU32(image + kTxtCharacteristic, *characteristic);
        if (!writeRecord(drawing, text, image)) return exportFailed(name);
        setModified(d.header());
    }
    return text;
}

int EG_GetAttUsers(WORD drawing, DWORD textId, DWORD* generic, DWORD* symbol) {
    if (generic) *generic = 0;
    if (symbol) *symbol = 0;
    DrawingAccess d(drawing);
    if (!d || idType(textId) != kTxt) return 0;
    DWORD g = 0, s = 0;
    DM_RELInv(drawing, textId, kRelAtgTxt, &g);
    DM_RELInv(drawing, textId, kRelSymTxt, &s);
    if (generic) *generic = g;
    if (symbol) *symbol = s;
    return g || s ? 1 : 0;
}

int EG_GetGenericAtt(WORD drawing, DWORD generic, char* name, char* label) {
    DrawingAccess d(drawing);
    BYTE record[42];
    if (!d || idType(generic) != kAtg || DM_RECSwp(drawing, generic, 0, record) != 0) return 0;
    if (name) std::memcpy(name, record + kAtgName, kNameLimit - 1), name[kNameLimit - 1] = 0;
    if (label) {
        label[0] = 0;
        ST_GetStrTab(getU16(d.header() + hdr::kStringTable), getU16(record + kAtgLabel), kLabelLimit, label);
    }
    return 1;
}

DWORD EG_LocateAttribute(WORD drawing, DWORD symbol, LPCSTR name) {
    DrawingAccess d(drawing);
    DWORD text = 0;
    if (!d || !name || IG_SymbAttLocate(drawing, d.header(), symbol, name, &text) != 0) return 0;
    return text;
}

DWORD EG_GetNextAttribute(WORD drawing, DWORD symbol, DWORD previous, char* name) {
    if (name) name[0] = 0;
    DrawingAccess d(drawing);
    DWORD next = 0;
    if (!d || idType(symbol) != kSym) return 0;
    if ((previous ? DM_RELNxt(drawing, kRelSymTxt, previous, &next) : DM_RELDir(drawing, symbol, kRelSymTxt, &next)) != 0)
        return 0;
    DWORD generic = 0;
    if (next && name && DM_RELInv(drawing, next, kRelAtgTxt, &generic) == 0 && generic)
        EG_GetGenericAtt(drawing, generic, name, nullptr);
    return next;
}

WORD EG_DefineAdditionalData(WORD drawing, short type, short size) {
    DrawingAccess d(drawing);
    if (!d || type < 2 || type > 17) return 0xFFFF;
    WORD value = WORD(size < 0 ? 0 : size);
    if (size == 0) return DM_TypADD(drawing, WORD(type), DM_ADD_GETSIZE, &value) == 0 ? value : 0xFFFF;
    if (DM_TypADD(drawing, WORD(type), DM_ADD_SETSIZE, &value) != 0) return 0xFFFF;
    return size < 0 ? 0 : value;
}

int EG_GetAdditionalData(WORD drawing, DWORD id, WORD offset, WORD count, void* buffer) {
    DrawingAccess d(drawing);
    return d && buffer && DM_RECAdd(drawing, id, 0, offset, count, buffer) == 0 ? 1 : 0;
}

int EG_SetAdditionalData(WORD drawing, DWORD id, WORD offset, WORD count, void* buffer) {
    DrawingAccess d(drawing);
    return d && buffer && DM_RECAdd(drawing, id, 1, offset, count, buffer) == 0 ? 1 : 0;
}

} // extern "C"
