// The records of attributes: the text rectangle of an attribute, and an attribute made on
// an owner from a library placement (its type, default value, offset, style, rotation and
// characteristic bits).
#include "sketch/sketch.h"
#include "strtab/strtab.h"
#include "symlib/symlib.h"
#include "sheetset_internal.h"

namespace sheetset {

int attributeRect(WORD folio, DWORD attribute) {
    const BYTE* h = header(folio);
    BYTE* r = record(folio, attribute);
    if (!h || !r) return 1;
    if ((r[att::kType] & att::kFixed) && !inEdibib(h)) return 0;
    char text[80];
    if (!attributeText(folio, r, text)) return 1;
    r = record(folio, attribute);
    const BYTE r90 = r[att::kR90];
    const DWORD style = ((DWORD(u16(r + att::kStyle2)) << 16) | u16(r + att::kStyle)) | (DWORD(r90 & 0x70) << 16);
    const short angle = short(((r90 & 0x0F) * 90) | ((r90 & 0x80) ? 0x8000 : 0));
    POINT at = entityPoint(r);
    RECT rect{};
    const WORD drawing = u16(h + fol::kSketch);
    if (!drawing || !EG_CalculRectText(drawing, &at, text, style, angle, &rect)) {
        // Without a drawing to measure with, a box of the text's length in default cells.
        const LONG width = LONG(std::strlen(text)) * 8;
        rect = RECT{at.x, at.y + 12, at.x + width, at.y};
    }
    RC_Correct(&rect);
    storeRect(record(folio, attribute) + ent::kRect, rect);
    return 0;
}

namespace {

// The default value of a library placement by value type (a STRING as a new atom).
uint32_t defaultValue(WORD library, int table, DWORD placement, BYTE kind) {
    uint32_t value = 0;
    if (kind == 1) {
        char text[80] = "";
        BG_AttGetStrDef(library, 0, nullptr, placement, text);
        value = text[0] ? uint32_t(addString(table, text)) : 0;
    } else if (kind == 2) {
        LONG v = 0;
        BG_AttGetLngDef(library, 0, nullptr, placement, &v);
        value = uint32_t(v);
    } else if (kind == 3) {
        float v = 0;
        BG_AttGetFltDef(library, 0, nullptr, placement, &v);
        std::memcpy(&value, &v, sizeof value);
    }
    return value;
}

} // namespace

int modifyAttribute(WORD folio, DWORD attribute, const AttributeChange& change, RECT* redraw) {
    const BYTE* h = header(folio);
    BYTE* r = typeOf(attribute) == kAtt ? record(folio, attribute) : nullptr;
    if (!h || !r) return report(3025, 1);
    const bool edibib = inEdibib(h);
    auto accumulate = [&] {
        const BYTE* now = record(folio, attribute);
        if (!redraw || !now || !((now[att::kType] & att::kVisible) || edibib)) return;
        const RECT rect = entityRect(now);
        RC_Maximize(&rect, redraw);
    };
    accumulate();
    r = record(folio, attribute);
    if (change.offset) {
        POINT at = *change.offset;
        if (change.origin) PT_Translate(change.origin, 1, &at);
        storePoint(r + ent::kPoint, at);
    }
    if (change.style) put16(r + att::kStyle, *change.style & 0xFFFF), put16(r + att::kStyle2, *change.style >> 16);
    if (change.characteristic) {
        const BYTE bits = *change.characteristic;
        r[att::kType] = BYTE((r[att::kType] & ~(att::kFixed | att::kVisible)) | ((bits & 4) ? 0 : att::kFixed) |
                             ((bits & 12) == 12 ? att::kVisible : 0));
    }
    if (change.rotation) r[att::kR90] = *change.rotation;
    if (attributeRect(folio, attribute) != 0) return report(3025, 1);
    accumulate();
    return 0;
}

int iFL_EdtCreAttribute(WORD folio, DWORD owner, DWORD placement, BYTE type, const char* name, bool intoStandard,
                        RECT* redraw, DWORD* out) {
    *out = 0;
    const BYTE* h = header(folio);
    const BYTE* o = h && DM_RECExi(folio, owner) ? record(folio, owner) : nullptr;
    const DWORD object = o ? iFL_FolGetObj(folio, owner) : 0;
    if (!object) return report(3020, 1);
    const WORD library = u16(h + fol::kSymlib);
    const int table = u16(h + fol::kStrTab);
    const RECT ownerRect = entityRect(o);
    const POINT origin = entityPoint(o);
    char placementName[8] = "";
    POINT offset{};
    BYTE bits = 0, rotation = 0, position = 0, kind = type;
    DWORD style = 0x1003;
    if (placement) {
        if (BG_AttPosGetDef(library, placement, placementName, nullptr, &offset, &bits, &style, &rotation,
                            &position) != 0 ||
            BG_AttTypGetDef(library, placementName, nullptr, nullptr, &kind, nullptr, nullptr) != 0)
            return report(3020, 1);
        if (!name) name = placementName;
    }
    if (!name || !name[0] || std::strlen(name) >= 8) return report(3020, 1257);
    DWORD attribute = 0;
    if (iFL_FolRecCre(folio, kAtt, 0, &attribute) != 0) return report(3020, 1);
    if (DM_RELAdd(folio, kRelObjAtt, object, attribute) != 0) {
        iFL_FolRecDel(folio, attribute);
        return report(3020, 1);
    }
    // From here on the record holds its atoms: a failure deletes it with them.
    const WORD nameAtom = WORD(addString(table, name));
    uint32_t value = 0;
    if (placement) value = defaultValue(library, table, placement, kind);
    else if ((kind & 0x0F) == 1) value = uint32_t(addString(table, name));
    BYTE* r = record(folio, attribute);
    storeRect(r + ent::kRect, RECT{});
    storePoint(r + ent::kPoint, POINT{});
    put16(r + att::kName, nameAtom);
    put32(r + att::kValue, value);
    put16(r + att::kStyle, style & 0xFFFF);
    put16(r + att::kStyle2, placement ? style >> 16 : 0);
    r[att::kR90] = 0;
    r[att::kType] = placement ? BYTE(kind & 0x0F) : kind;
    int failed = 0;
    if (!placement) {
        POINT centre{};
        RC_Center(&ownerRect, &centre);
        storePoint(r + ent::kPoint, centre);
        failed = attributeRect(folio, attribute);
    } else {
        AttributeChange change;
        change.offset = &offset, change.origin = &origin, change.style = &style;
        change.characteristic = &bits, change.rotation = &rotation;
        failed = modifyAttribute(folio, attribute, change, nullptr);
    }
    if (!failed && intoStandard) failed = putInStandard(folio, attribute);
    if (failed) {
        deleteEntityWithAttributes(folio, attribute);
        return report(3020, 1);
    }
    if (redraw) {
        const RECT rect = entityRect(record(folio, attribute));
        RC_Maximize(&rect, redraw);
    }
    *out = attribute;
    return 0;
}

} // namespace sheetset
