// Changes applied to every selected object at once (colours, types, text styles, angles,
// layer), and the replacement of a text's string.
#include <cstring>
#include <vector>

#include "attributes.h"
#include "data_model.h"
#include "export_support.h"
#include "objects.h"
#include "paint.h"
#include "selection.h"
#include "sketch/sketch.h"
#include "strtab/strtab.h"
#include "symbols.h"
#include "texts.h"
#include "vcompact.h"

using namespace sketch;

namespace {

bool isLineObject(int type) { return type >= kSeg && type <= kEll; }
bool isSurface(int type) { return type == kPgn || type == kEll; }

// Writes a changed code into a symbol's private graphics; a named generic symbol is shared
// and keeps its own. 0 on success.
int changeSymbol(WORD drawing, DWORD id, WORD code, BYTE value) {
    DWORD generic = 0;
    BYTE record[44];
    if (DM_RELInv(drawing, id, kRelSygSym, &generic) != 0 || !generic || DM_RECSwp(drawing, generic, 0, record) != 0)
        return 1;
    WORD block = getU16(record + kSygGraphics);
    if (record[kSygName] != 0 || !block) return 0;
    const BYTE* lineType = code == 10 ? &value : nullptr;
    const BYTE* lineColour = code == 3 ? &value : nullptr;
    const BYTE* fillType = code == 1 ? &value : nullptr;
    const BYTE* fillColour = code == 2 ? &value : nullptr;
    int failed = IG_VCptTransform(block, nullptr, lineType, lineColour, fillType, fillColour);
    SG_UnlockSeg(block);
    return failed;
}

// A text's style, size or angle changed: its rectangle follows, within the work area.
bool changeText(WORD drawing, BYTE* header, BYTE* image, WORD code, DWORD value2, DWORD value3) {
    DWORD style = getU32(image + kTxtStyle);
    switch (code) {
    case 5: style = (style & ~kTxtWeightMask) | (value2 & kTxtWeightMask); break;
    case 6: style = value2; break;
    case 7:
        style = (value3 & value2) | (style & ~value2);
        if ((value2 & kTxtSizeMask) == kTxtSizeMask) style &= ~kTxtExplicitSize;
        break;
    case 9: putU16(image + kTxtAngle, uint32_t(short(value2 * 10))); break;
    default: break;
    }
    putU32(image + kTxtStyle, style);
    if ((code == 6 || code == 7) && !(style & kTxtExplicitSize)) {
        putU32(image + kTxtHeight, uint32_t(header[hdr::kSizeTable + (style & kTxtSizeMask)] * 8));
        putFloat(image + kTxtExpansion, 0.75f);
    }
    RECT rect{};
    if (recordTextRect(drawing, header, image, &rect) != 0 ||
        IG_DataValidWork(drawing, header, nullptr, &rect, 0, nullptr, 0, 0, FALSE) != 0)
        return false;
    putRect(image + kHeadRect, rect);
    return true;
}

int moveToLayer(WORD drawing, BYTE* header, HWND window, DWORD mask) {
    DWORD target = 0;
    if (IG_CalcLocate(drawing, mask, TRUE, &target) != 0 || !target) return 1;
    std::vector<std::pair<DWORD, DWORD>> moves; // (layer, object) in display order
    BYTE image[kObjectBufferSize];
    bool ok = forEachObject(drawing, 0xFFFFFFFF, [&](DWORD layer, DWORD id) {
        if (layer == target) return true;
        if (!readRecord(drawing, id, image)) return false;
        if (isSelected(image)) moves.emplace_back(layer, id);
        return true;
    });
    if (!ok) return 1;
    for (auto& [layer, id] : moves)
        if (DM_RELDel(drawing, layer, kChainLayer, id) != 0 || DM_RELAdd(drawing, kChainLayer, target, id) != 0)
            return 1;
    RECT old = getRect(header + hdr::kGraphSelectRect);
    bool visible = getU32(header + hdr::kVisibleMask) & mask;
    if ((!visible || !(header[hdr::kModes34] & 2)) && IG_ListSelRemove(drawing, header, nullptr, nullptr) != 0)
        return 1;
    if (window && !rectIsEmpty(old)) IG_PaintInvalRect(drawing, header, window, &old);
    return 0;
}

} // namespace

namespace sketch {

bool replaceTextValue(WORD drawing, BYTE* header, DWORD id, LPCSTR text, HWND window) {
    BYTE image[kObjectBufferSize];
    if (!text || idType(id) != kTxt || !readRecord(drawing, id, image)) return false;
    if (std::strlen(text) > size_t(kTextMaxLength)) return report(3505, 3506, kTextMaxLength), false;
    RECT before{}, rect{}, after{};
    IG_DataGraphRect(drawing, header, id, image, nullptr, &before);
    if (IG_TxtGetRect(text, placementOf(image), &rect) != 0 ||
        IG_DataValidWork(drawing, header, nullptr, &rect, 0, nullptr, 0, 0, FALSE) != 0)
        return false;
    WORD table = getU16(header + hdr::kStringTable);
    if (WORD old = getU16(image + kTxtAtom)) ST_ModStrTab(table, old, -1);
    putU16(image + kTxtAtom, uint32_t(ST_AddStrTab(table, text)));
    putRect(image + kHeadRect, rect);
    if (!writeRecord(drawing, id, image)) return false;
    if (IG_ListAffMakRct(drawing, header, 0xFFFFFFFF, nullptr, nullptr) != 0 ||
        IG_ListSelMakRct(drawing, header, 0xFFFFFFFF, nullptr, nullptr) != 0)
        return false;
    setModified(header);
    IG_DataGraphRect(drawing, header, id, image, nullptr, &after);
    if (window) unite(before, after), IG_PaintInvalRect(drawing, header, window, &before);
    return true;
}

} // namespace sketch

extern "C" {


int EG_ModifySelection(WORD drawing, HWND window, WORD code, BYTE value, DWORD value2, DWORD value3) {
    const char* name = "EG_ModifySelection";
    if (code == 8 && value2 == 0) return 0;
    DrawingAccess d(drawing);
    if (!d || code < 1 || code > 10) return exportFailed(name);
    BYTE* header = d.header();
    if (code == 8) {
        if (value2 & (value2 - 1)) return exportFailed(name);
        if (moveToLayer(drawing, header, window, value2) != 0) return exportFailed(name);
        setModified(header);
        return 1;
    }
    switch (code) {
    case 1: normaliseCodes(nullptr, &value, nullptr, nullptr); break;
    case 10: normaliseCodes(&value, nullptr, nullptr, nullptr); break;
    case 2: case 3: case 4: normaliseCodes(nullptr, nullptr, &value, nullptr); break;
    default: break;
    }
    std::vector<DWORD> ids;
    if (!selectedObjects(drawing, ids)) return exportFailed(name);
    BYTE image[kObjectBufferSize];
    for (DWORD id : ids) {
        int type = idType(id);
        if (!readRecord(drawing, id, image)) return exportFailed(name);
        RECT before{}, after{};
        IG_DataGraphRect(drawing, header, id, image, nullptr, &before);
        bool changed = true;
        if (type == kSym && (code == 1 || code == 2 || code == 3 || code == 10)) {
            if (changeSymbol(drawing, id, code, value) != 0) return exportFailed(name);
        } else if ((code == 1 || code == 2) && isSurface(type)) {
            image[code == 1 ? kFillTypeAt : kFillColourAt] = value;
        } else if ((code == 3 || code == 10) && isLineObject(type)) {
            image[code == 3 ? kLineColourAt : kLineTypeAt] = value;
        } else if (code == 4 && type == kTxt) {
            image[kTxtColour] = value;
        } else if (code >= 5 && type == kTxt) {
            if (!changeText(drawing, header, image, code, value2, value3)) return exportFailed(name);
        } else {
            changed = false;
        }
        if (!changed) continue;
        if (!writeRecord(drawing, id, image)) return exportFailed(name);
        IG_DataGraphRect(drawing, header, id, image, nullptr, &after);
        if (window) unite(before, after), IG_PaintInvalRect(drawing, header, window, &before);
    }
    setModified(header);
    if (code >= 5 && (IG_ListSelMakRct(drawing, header, 0xFFFFFFFF, nullptr, nullptr) != 0 ||
                      IG_ListAffMakRct(drawing, header, 0xFFFFFFFF, nullptr, nullptr) != 0))
        return exportFailed(name);
    return 1;
}

int EG_ModifyTextValue(WORD drawing, HWND window, DWORD id, LPCSTR text) {
    DrawingAccess d(drawing);
    if (!d || !replaceTextValue(drawing, d.header(), id, text, window)) return exportFailed("EG_ModifyTextValue");
    return 1;
}

} // extern "C"
