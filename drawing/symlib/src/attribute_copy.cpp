// Copies of attribute types and attributes from one library into another: texts are
// re-added to the target's string table, every other byte is copied as it is.
#include "strtab/strtab.h"
#include "symlib_internal.h"

namespace symlib {
namespace {

using foundation::loadU16;

// Creates a placement record under an attribute without deriving it.
DWORD rawPlacement(WORD zone, DWORD attribute) {
    DWORD id = 0;
    if (DM_RECCre(zone, kPos, &id) != 0) return 0;
    if (DM_RELAdd(zone, kRelAttPos, attribute, id) != 0) {
        DM_RECDel(zone, id, TRUE);
        return 0;
    }
    return id;
}

// Gives every placement of the source attribute to the target attribute, position by
// position.
bool copyPlacements(WORD source, DWORD from, WORD target, DWORD to) {
    std::vector<DWORD> placements;
    if (!relatedRecords(source, from, kRelAttPos, placements)) return false;
    for (DWORD placement : placements) {
        BYTE p[pos::kSize];
        if (!readRecord(source, placement, kPos, p)) return false;
        long existing = findPlacement(target, to, p[pos::kPosition]);
        DWORD id = existing > 0 ? DWORD(existing) : existing == 0 ? rawPlacement(target, to) : 0;
        if (!id || !writeRecord(target, id, p)) return false;
    }
    return true;
}

int addText(WORD zone, const char* text) { return *text ? ST_AddStrTab(stringTableOf(zone), text) : 0; }

} // namespace

DWORD iBG_TypAttCop(WORD source, const char* name, WORD target, DWORD flags) {
    TypeRecord from;
    if (!findType(source, name, 1010, from)) return report(1010, 1), 0;
    long found = iBG_TypAttLoc(target, name);
    if (found < 0) return report(1010, 1), 0;
    if (found > 0 && flags) return DWORD(found);
    TypeRecord to;
    const bool created = found == 0;
    if (created) {
        if (DM_RECCre(target, kTat, &to.id) != 0) return report(1010, 1), 0;
        storeName(to.bytes + tat::kName, name);
        to.bytes[tat::kKind] = from.kind();
    } else {
        to.id = DWORD(found);
    }
    char label[kTextSize];
    readAtom(source, loadU16(from.bytes + tat::kLabel), label);
    BYTE bits = from.bytes[tat::kBits] & 0x0F, parent = from.bytes[tat::kParent];
    bool ok = (created ? writeRecord(target, to.id, to.bytes) : readRecord(target, to.id, kTat, to.bytes)) &&
              modifyType(target, to, label, &bits, from.kind(), from.bytes[tat::kOrder], &parent, 0, 1010) == 0;
    if (ok) {
        // The limits: the maximum length of a STRING (its default string is an atom of
        // the source), the bounds of a LONG or FLOAT.
        if (from.kind() == kString) to.bytes[tat::kMax] = from.bytes[tat::kMax];
        else std::memcpy(to.bytes + tat::kMin, from.bytes + tat::kMin, 8);
        ok = writeRecord(target, to.id, to.bytes);
    }
    if (!ok) {
        if (created) {
            replaceAtom(target, to.bytes + tat::kLabel, nullptr);
            DM_RECDel(target, to.id, TRUE);
        }
        return report(1010, 1), 0;
    }
    return to.id;
}

DWORD iBG_AttCopy(WORD source, DWORD attribute, WORD target, DWORD parent, DWORD flags) {
    BYTE r[att::kSize];
    TypeRecord fromType;
    if (!readRecord(source, attribute, kAtt, r) || !typeOfAttribute(source, attribute, fromType))
        return report(1045, 1000), 0;
    char name[kNameSize] = {};
    std::memcpy(name, fromType.bytes + tat::kName, kNameSize - 1);
    long existing = attributeByType(target, parent, name);
    if (existing < 0) return report(1045, 1), 0;
    if (existing > 0 && (flags & 0x0F) == 1) return DWORD(existing);
    TypeRecord toType;
    toType.id = iBG_TypAttCop(source, name, target, flags);
    if (!toType.id || !readRecord(target, toType.id, kTat, toType.bytes)) return report(1045, 1), 0;
    // A kept namesake of another kind would read the value as something else (a LONG as
    // a string atom): such a copy is refused.
    if (toType.kind() != fromType.kind()) return report(1045, 1011), 0;
    BYTE out[att::kSize];
    std::memcpy(out, r, att::kSize);
    out[att::kBits] = BYTE(((flags & 0x10) ? toType.bytes[tat::kBits] : r[att::kBits]) & 0x0F);
    if (fromType.kind() == kString) {
        char text[kTextSize];
        readAtom(source, loadU16(r + att::kValue), text);
        std::memset(out + att::kValue, 0, 4);
        putWord(out + att::kValue, addText(target, text));
    }
    DWORD id = DWORD(existing);
    const bool created = existing == 0;
    if (created) {
        if (DM_RECCre(target, kAtt, &id) != 0) return report(1045, 1), 0;
    } else {
        BYTE old[att::kSize];
        if (readRecord(target, id, kAtt, old) && toType.kind() == kString)
            if (WORD atom = loadU16(old + att::kValue)) ST_ModStrTab(stringTableOf(target), atom, -1);
    }
    bool ok = writeRecord(target, id, out);
    if (created)
        ok = ok && DM_RELAdd(target, kRelTatAtt, toType.id, id) == 0 &&
             DM_RELAdd(target, typeOf(parent) == kPtc ? kRelPtcAtt : kRelSymAtt, parent, id) == 0;
    ok = ok && copyPlacements(source, attribute, target, id);
    if (!ok) {
        if (created) deleteAttribute(target, id, toType.kind());
        return report(1045, 1), 0;
    }
    return id;
}

} // namespace symlib
