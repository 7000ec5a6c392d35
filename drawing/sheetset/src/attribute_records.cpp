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

int createAttribute(WORD folio, DWORD owner, DWORD placement, DWORD* out) {
    *out = 0;
    const BYTE* h = header(folio);
    const BYTE* o = record(folio, owner);
    const DWORD object = o ? iFL_FolGetObj(folio, owner) : 0;
    if (!h || !object) return 1;
    const WORD library = u16(h + fol::kSymlib);
    const int table = u16(h + fol::kStrTab);
    const POINT origin = entityPoint(o);
    char name[8] = "", label[80];
    POINT offset{};
    BYTE bits = 0, rotation = 0, position = 0, kind = 0;
    DWORD style = 0;
    if (BG_AttPosGetDef(library, placement, name, label, &offset, &bits, &style, &rotation, &position) != 0 ||
        BG_AttTypGetDef(library, name, nullptr, nullptr, &kind, nullptr, nullptr) != 0)
        return 1;
    uint32_t value = 0;
    if (kind == 1) {
        char text[80] = "";
        BG_AttGetStrDef(library, 0, nullptr, placement, text);
        value = text[0] ? uint32_t(ST_AddStrTab(table, text)) : 0;
    } else if (kind == 2) {
        LONG v = 0;
        BG_AttGetLngDef(library, 0, nullptr, placement, &v);
        value = uint32_t(v);
    } else if (kind == 3) {
        float v = 0;
        BG_AttGetFltDef(library, 0, nullptr, placement, &v);
        std::memcpy(&value, &v, sizeof value);
    }
    DWORD attribute = 0;
    if (iFL_FolRecCre(folio, kAtt, 0, &attribute) != 0 ||
        DM_RELAdd(folio, kRelObjAtt, object, attribute) != 0) {
        if (attribute) iFL_FolRecDel(folio, attribute);
        return 1;
    }
    BYTE* r = record(folio, attribute);
    put16(r + att::kName, ST_AddStrTab(table, name));
    r = record(folio, attribute);
    put32(r + att::kValue, value);
    put16(r + att::kStyle, style & 0xFFFF);
    put16(r + att::kStyle2, style >> 16);
    r[att::kR90] = rotation;
    r[att::kType] = BYTE((kind & 0x0F) | ((bits & 4) ? 0 : att::kFixed) | ((bits & 12) == 12 ? att::kVisible : 0));
    storePoint(r + ent::kPoint, POINT{origin.x + offset.x, origin.y + offset.y});
    *out = attribute;
    return attributeRect(folio, attribute);
}

} // namespace sheetset
