// Drawing a wire in two clicks: the first point makes a junction the STANDARD; the second
// makes the segment (wire, zig-zag cable or bus bar) and the second junction, or changes
// the shape and centring of a cable being edited.
#include "sheetset_internal.h"

namespace sheetset {
namespace {

DWORD iFL_EdtCrePt1Seg(WORD folio, int type, const POINT& p) {
    if (type < 1 || type > 255) return report(3575, 3576), 0;
    const BYTE* t = iFL_FolSigDefine(folio, type, nullptr, nullptr);
    if (!t) return report(3575, 1), 0;
    const int radius = t[sig::kRayB];
    if (deleteCursor(folio) != 0) return report(3575, 1), 0;
    DWORD junction = 0;
    if (iFL_FolRecCre(folio, kBou, 0, &junction) != 0) return report(3575, 1), 0;
    BYTE* j = record(folio, junction);
    j[bou::kType] = BYTE(type);
    storeRect(j + ent::kRect, around(p, radius));
    storePoint(j + ent::kPoint, p);
    if (putInStandard(folio, junction) != 0) {
        iFL_FolRecDel(folio, junction);
        return report(3575, 1), 0;
    }
    storePoint(header(folio) + fol::kStVir, p);
    return junction;
}

// Shape and centring of a cable being edited.
int editCable(WORD folio, DWORD cable, BYTE code, BYTE centring) {
    BYTE* r = record(folio, cable);
    if (!(r[seg::kR90] & seg::kCableBits)) return report(3580, 3582);
    if ((code & 7) && ((code > 4 && code != 0x7F) || (code & seg::kBusBar))) return report(3580, 4041);
    if (centring > 99) return report(3580, 3584);
    if (code == 0x7F) {
        const int shape = (r[seg::kR90] & 7) + 1;
        r[seg::kR90] = BYTE((r[seg::kR90] & ~7) | (shape > 4 ? 1 : shape));
    } else if (code) {
        r[seg::kR90] = BYTE((r[seg::kR90] & ~7) | code);
    }
    if (centring) r[seg::kCentring] = centring;
    return 0;
}

int newSegment(WORD folio, DWORD first, const POINT& p2, BYTE code, BYTE centring, DWORD* outSeg, DWORD* outBou) {
    const bool cable = (code & 7) != 0;
    if (!cable ? (code & seg::kBusBar) && (code & ~seg::kBusBar) : code > 4) return report(3580, 4041);
    if (cable && (centring < 1 || centring > 99)) return report(3580, 3584);
    const BYTE* f = record(folio, first);
    const int radius = entityRect(f).right - entityPoint(f).x;
    const BYTE type = f[bou::kType];
    const POINT p1 = entityPoint(f);
    DWORD second = 0, segment = 0;
    auto undo = [&] {
        if (segment) iFL_FolRecDel(folio, segment);
        if (second) iFL_FolRecDel(folio, second);
        return 1;
    };
    if (iFL_FolRecCre(folio, kBou, 0, &second) != 0) return undo();
    BYTE* j = record(folio, second);
    j[bou::kType] = type;
    storeRect(j + ent::kRect, around(p2, radius));
    storePoint(j + ent::kPoint, p2);
    if (iFL_FolRecCre(folio, kSeg, 0, &segment) != 0) return undo();
    BYTE* s = record(folio, segment);
    s[seg::kType] = type;
    s[seg::kR90] = BYTE(cable ? code + 0x10 : code);
    s[seg::kCentring] = centring;
    if (iFL_SegLinkToExt(folio, kRelObgSeg, first, segment) != 0 ||
        iFL_SegLinkToExt(folio, kRelObdSeg, second, segment) != 0 || iFL_SegDefine(folio, segment, p1, p2) != 0 ||
        putInStandard(folio, segment) != 0 || putInStandard(folio, second) != 0)
        return undo();
    if (outSeg) *outSeg = segment;
    if (outBou) *outBou = second;
    return 0;
}

int iFL_EdtCrePt2Seg(WORD folio, const POINT& p2, BYTE code, BYTE centring, DWORD* outSeg, DWORD* outBou) {
    if (outSeg) *outSeg = 0;
    if (outBou) *outBou = 0;
    const DWORD single = standardSingleEntity(folio);
    int failed = 0;
    if (!single) failed = report(3580, 3581);
    else if (typeOf(single) == kBou) failed = newSegment(folio, single, p2, code, centring, outSeg, outBou);
    else if (typeOf(single) == kSeg) {
        failed = editCable(folio, single, code, centring);
        if (!failed && outSeg) *outSeg = single;
    } else failed = report(3580, 3583);
    if (failed) {
        deleteCursor(folio);
        return report(3580, 1);
    }
    return 0;
}

DWORD secondPoint(DWORD handle, const POINT* p, BYTE code, BYTE centring, UINT title) {
    const WORD folio = WORD(handle);
    DWORD segment = 0;
    const DWORD given = identifiersGiven(folio);
    if (!p || !header(folio) || iFL_EdtCrePt2Seg(folio, *p, code, centring, &segment, nullptr) != 0) {
        setIdentifiersGiven(folio, given);
        return report(title, 1), 0;
    }
    DM_Unlock(folio);
    return segment;
}

} // namespace
} // namespace sheetset

using namespace sheetset;

extern "C" {

DWORD FL_EdtCrePt1Seg(DWORD handle, DWORD type, const POINT* first) {
    const WORD folio = WORD(handle);
    const DWORD junction = first && header(folio) ? iFL_EdtCrePt1Seg(folio, int(type), *first) : 0;
    if (!junction) return report(3100, 1), 0;
    DM_Unlock(folio);
    return junction;
}

DWORD FL_EdtCrePt2Seg(DWORD folio, const POINT* second) { return secondPoint(folio, second, 0, 0, 3105); }

DWORD FL_EdtCrePt2Cab(DWORD folio, const POINT* second, BYTE kind) { return secondPoint(folio, second, kind, 50, 3115); }

DWORD FL_EdtCrePt2Jdb(DWORD folio, const POINT* second) {
    return secondPoint(folio, second, seg::kBusBar, 0, 3120);
}

int FL_EdtGetPt2Seg(DWORD handle, POINT* out) {
    const WORD folio = WORD(handle);
    std::vector<DWORD> members;
    DWORD segment = 0;
    if (related(folio, kStandardId, kRelLstObj, members))
        for (DWORD object : members)
            if (DWORD e = entityOf(folio, object); typeOf(e) == kSeg) segment = segment ? DWORD(-1) : e;
    if (!segment || segment == DWORD(-1)) return report(3110, 3111);
    POINT a{}, b{};
    const BYTE* h = header(folio);
    if (!h || iFL_SegGetExt(folio, segment, &a, &b, nullptr) != 0) return report(3110, 1);
    const POINT virt = loadPoint(h + fol::kStVir);
    if (samePoint(a, virt)) *out = b;
    else if (samePoint(b, virt)) *out = a;
    else return report(3110, 3112);
    DM_Unlock(folio);
    return 0;
}

} // extern "C"
