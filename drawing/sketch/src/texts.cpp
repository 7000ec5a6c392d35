// The text object: created with its style or the drawing's current one, copied with its
// string and generic attribute, transformed with or without its size, freed and drawn.
#include <cmath>
#include <cstring>

#include "geometry.h"
#include "object_types.h"
#include "objects.h"
#include "strtab/strtab.h"
#include "symbols.h"
#include "texts.h"

namespace sketch {
namespace {

constexpr double kTenthsPerRadian = 572.9578778556937;

WORD stringTable(const BYTE* header) { return getU16(header + hdr::kStringTable); }

LONG sizeTableHeight(const BYTE* header, DWORD style) { return header[hdr::kSizeTable + (style & kTxtSizeMask)] * 8; }

} // namespace

int IG_TxtInitData(WORD zone, BYTE* header, DWORD id) {
    BYTE image[kObjectBufferSize];
    if (idType(id) != kTxt || !readRecord(zone, id, image)) return report(3500, 1);
    DWORD style = getU32(header + hdr::kTextStyle);
    putU16(image + kTxtAtom, 0);
    putU32(image + kTxtStyle, style);
    putU16(image + kTxtAngle, getU16(header + hdr::kTextAngle));
    image[kTxtColour] = header[hdr::kTextColour];
    putFloat(image + kTxtExpansion, 0.75f);
    putU32(image + kTxtHeight, uint32_t(sizeTableHeight(header, style)));
    putU32(image + kTxtCharacteristic, 0);
    return writeRecord(zone, id, image) ? 0 : report(3500, 1);
}

DWORD IG_TxtCreate(WORD zone, BYTE* header, LPCSTR text, const POINT* at, const DWORD* style, short angle, BYTE colour,
                   float expansion, LONG height) {
    if (!text || !at) return report(3505, 1), 0;
    if (std::strlen(text) > size_t(kTextMaxLength)) return report(3505, 3506, kTextMaxLength), 0;
    TextPlacement t;
    t.at = *at;
    if (style) {
        t.style = *style, t.angle = angle;
    } else {
        t.style = getU32(header + hdr::kTextStyle), t.angle = getI16(header + hdr::kTextAngle);
        colour = header[hdr::kTextColour];
    }
    t.height = height, t.expansion = expansion;
    if (!(t.style & kTxtExplicitSize)) t.height = sizeTableHeight(header, t.style), t.expansion = 0.75f;
    RECT box{};
    if (IG_TxtGetRect(text, t, &box) != 0) return report(3505, 1), 0;
    DWORD id = 0;
    if (IG_DataObjCreate(zone, header, kTxt, &box, &id) != 0) return report(3505, 1), 0;
    BYTE image[kObjectBufferSize];
    if (!readRecord(zone, id, image)) return report(3505, 1), 0;
    putU16(image + kTxtAtom, uint32_t(ST_AddStrTab(stringTable(header), text)));
    putPoint(image + kTxtPoint, t.at);
    putU32(image + kTxtStyle, t.style);
    putU16(image + kTxtAngle, uint16_t(t.angle));
    image[kTxtColour] = colour;
    putFloat(image + kTxtExpansion, t.expansion);
    putU32(image + kTxtHeight, uint32_t(t.height));
    if (!writeRecord(zone, id, image)) return report(3505, 1), 0;
    return id;
}

int IG_TxtTransfo2(const EgTransform* transform, BOOL scaleTexts, LPCSTR text, BYTE* record) {
    if (!transform) return 0;
    double sx = 1, sy = 1;
    DWORD style = getU32(record + kTxtStyle);
    if (scaleTexts) {
        sx = transform->xScale, sy = transform->yScale;
        if (std::fabs(sx - 1) > 0.001 || std::fabs(sy - 1) > 0.001) style |= kTxtExplicitSize;
    }
    const double a = getI16(record + kTxtAngle) * kDegreeTenth;
    const double ux = sx * std::cos(a), uy = sy * std::sin(a);
    const double vx = -sx * std::sin(a), vy = sy * std::cos(a);
    const double l1 = std::hypot(ux, uy), l2 = std::hypot(vx, vy);
    if (l1 == 0 || l2 == 0) return report(3535, 1);
    long angle;
    if (std::fabs(uy / l1) * 1e-8 <= std::fabs(ux / l1)) {
        angle = long(std::atan(uy / ux) * kTenthsPerRadian + 0.5);
        if (ux < 0) angle += 1800;
    } else {
        angle = uy >= 0 ? 900 : 2700;
    }
    angle = ((angle + transform->angle) % 3600 + 3600) % 3600;

    POINT at = getPoint(record + kTxtPoint);
    if (!IG_TransfPoints(transform, 1, &at)) {
        const double t = transform->angle * kDegreeTenth, c = std::cos(t), s = std::sin(t);
        const double x = at.x, y = at.y;
        at.x = clampLong(x * transform->xScale * c - y * transform->yScale * s + 0.5 + transform->dx);
        at.y = clampLong(x * transform->xScale * s + y * transform->yScale * c + 0.5 + transform->dy);
    }
    putPoint(record + kTxtPoint, at);
    putU16(record + kTxtAngle, uint16_t(angle));
    putU32(record + kTxtStyle, style);
    putFloat(record + kTxtExpansion, float(getFloat(record + kTxtExpansion) * l1 / l2));
    putU32(record + kTxtHeight, uint32_t(clampLong(getI32(record + kTxtHeight) * l2 + 0.0001)));
    return IG_TxtUpdateRct(text, record) ? report(3535, 1) : 0;
}

int IG_TxtCopy(WORD sourceZone, BYTE* sourceHeader, DWORD sourceId, const EgTransform* transform, WORD targetZone,
               BYTE* targetHeader, DWORD targetId) {
    BYTE image[kObjectBufferSize];
    if (idType(sourceId) != kTxt || idType(targetId) != kTxt || !readRecord(targetZone, targetId, image))
        return report(3510, 1);
    // A pasted drawing is outside data: a text whose height no font can take is refused
    // before the target keeps anything of it.
    BYTE source[kObjectBufferSize];
    if (!readRecord(sourceZone, sourceId, source) || !textHeightInRange(getI32(source + kTxtHeight)))
        return report(3510, 1);
    if (WORD old = getU16(image + kTxtAtom)) ST_ModStrTab(stringTable(targetHeader), old, -1);
    if (!copyRecordBody(sourceZone, sourceId, targetZone, targetId, image, kTxtRecordSize)) return report(3510, 1);
    std::string text = textString(sourceHeader, getU16(image + kTxtAtom));
    putU16(image + kTxtAtom, uint32_t(ST_AddStrTab(stringTable(targetHeader), text.c_str())));
    if (transform && IG_TxtTransfo2(transform, targetHeader[hdr::kMode2] != 0, text.c_str(), image) != 0)
        return writeRecord(targetZone, targetId, image), report(3510, 1);
    if (!writeRecord(targetZone, targetId, image)) return report(3510, 1);
    DWORD generic = 0;
    if (DM_RELInv(sourceZone, sourceId, kRelAtgTxt, &generic) != 0) return report(3510, 1);
    if (generic) {
        DWORD target = IG_AttgDupIfNeed(sourceZone, sourceHeader, generic, targetZone, targetHeader);
        if (!target || DM_RELAdd(targetZone, kRelAtgTxt, target, targetId) != 0) return report(3510, 1);
    }
    return 0;
}

int IG_TxtFree(WORD zone, BYTE* header, DWORD id, RECT* repaint) {
    BYTE image[kObjectBufferSize];
    if (idType(id) != kTxt || !readRecord(zone, id, image)) return report(3520, 1);
    addGraphicRect(zone, header, id, image, repaint);
    if (WORD atom = getU16(image + kTxtAtom)) ST_ModStrTab(stringTable(header), atom, -1);
    putU16(image + kTxtAtom, 0);
    return writeRecord(zone, id, image) ? 0 : report(3520, 1);
}

int IG_TxtDelete(WORD zone, BYTE* header, DWORD id, RECT* repaint) {
    if (idType(id) != kTxt || IG_DataObjDelete(zone, header, id, TRUE, repaint) != 0) return report(3525, 1);
    return 0;
}

int IG_TxtTransform(WORD zone, BYTE* header, DWORD id, const EgTransform* transform, RECT* repaint) {
    BYTE image[kObjectBufferSize];
    if (idType(id) != kTxt || !readRecord(zone, id, image)) return report(3530, 1);
    addGraphicRect(zone, header, id, image, repaint);
    std::string text = textString(header, getU16(image + kTxtAtom));
    if (IG_TxtTransfo2(transform, header[hdr::kMode2] != 0, text.c_str(), image) != 0) return report(3530, 1);
    if (!writeRecord(zone, id, image)) return report(3530, 1);
    addGraphicRect(zone, header, id, image, repaint);
    return 0;
}

int IG_TxtDraw(HDC dc, BOOL, WORD zone, BYTE* header, DWORD id, BOOL ghost, const EgTransform* transform) {
    BYTE image[kObjectBufferSize];
    if (idType(id) != kTxt || !readRecord(zone, id, image)) return report(3540, 1);
    std::string text = textString(header, getU16(image + kTxtAtom));
    return IG_TxtDraw2(dc, header, image, text.c_str(), ghost, transform);
}

DWORD IG_TxtIsAnAttr(WORD zone, DWORD textId) {
    if (idType(textId) != kTxt) return 0;
    DWORD symbol = 0;
    if (DM_RELInv(zone, textId, kRelSymTxt, &symbol) != 0) return report(3570, 1), 0;
    return symbol;
}

} // namespace sketch
