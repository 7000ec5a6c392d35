// The validation rules of the wiring members of the STANDARD: an attribute must come with
// its owner, a connection point must sit properly on the wires it meets (a terminal on a
// wire's end and on a black box's edge), a segment must cross symbols on one of their
// points and not lie along another wire, a junction must lie on wires of a compatible type.
#include "validation_rules.h"

namespace sheetset::validation {
namespace {

// Where a point is on a segment: 0 off it, 1 inside a leg, -1 or -2 at an end; -3 on failure.
int whereOn(WORD folio, DWORD segment, const POINT& p) {
    int where = 0;
    return iFL_SegIsOnPoint(folio, segment, p, 0, &where) != 0 ? -3 : where;
}

// A free terminal dropped on the edge of a black box of the folio is attached to it; its
// attributes turn to face outwards. 0, or 1 on failure.
int attachToBlackBox(WORD folio, DWORD point, const POINT& at, bool keptBox, const RECT& area) {
    for (DWORD box : tableMeeting(folio, kSym, area)) {
        const BYTE* b = record(folio, box);
        if (b[sym::kFamily] != 1 || (b[ent::kFlags] & ent::kGrouped)) continue;
        const RECT rect = entityRect(b);
        const int edge = PT_OnRectLim(&at, &rect);
        if (edge >= 0) continue;
        if (keptBox) return invalid(folio, point, "BORNE de BtNoire sur AUTRE BtNoire\n");
        if (DM_RELAdd(folio, kRelSymPtc, box, point) != 0) return report(5545, 1);
        // Right (-3) and top (-4) edges keep position 0; left and bottom take position 3.
        const int to = edge == -3 || edge == -4 ? 0 : 3;
        std::vector<DWORD> attributes;
        const DWORD object = iFL_FolGetObj(folio, point);
        if (!object || !related(folio, object, kRelObjAtt, attributes)) return report(5545, 1);
        for (DWORD a : attributes)
            if (iFL_EdtRotAtt(folio, at, 0, to, a, nullptr) != 0) return report(5545, 1);
        clearFlag(folio, point, ent::kInvalid);
        setFlag(folio, point, ent::kConnected);
        // A point joins one black box: the first one it lies on.
        return 0;
    }
    return 0;
}

int terminalRule(WORD folio, DWORD point, DWORD box, const RECT& area, const POINT& at) {
    bool keptBox = false;
    if (box) {
        if (inStandard(record(folio, box))) keptBox = true;
        else if (DM_RELDel(folio, box, kRelSymPtc, point) != 0) return report(5545, 1);
    }
    for (DWORD s : tableMeeting(folio, kSeg, area)) {
        const int where = whereOn(folio, s, at);
        if (where == -3) return report(5545, 1);
        if (where > 0) return invalid(folio, point, "BORNE non sur EXTREMITE de SEGCON\n");
        if (where < 0) setFlag(folio, point, ent::kConnected);
    }
    if (!keptBox) setFlag(folio, point, ent::kInvalid);
    return attachToBlackBox(folio, point, at, keptBox, area);
}

} // namespace

int attributeRule(WORD folio, DWORD attribute, int code) {
    if (code & kMoveBit) return 0;
    const DWORD owner = entityOf(folio, inverse(folio, attribute, kRelObjAtt));
    const BYTE* o = owner ? record(folio, owner) : nullptr;
    if (!o) {
        MSG_Debug("iFL_SvalidAtt : Refus\xe9\n");
        return 1;
    }
    return inStandard(o) ? 0 : invalid(folio, attribute, "Copie attribut INVALIDE\n");
}

int pointRule(WORD folio, DWORD point, int code) {
    (void)code;
    bool terminal = false;
    DWORD symbol = 0;
    if (iFL_SvaPtcIsBtn(folio, point, &terminal, &symbol) != 0) return report(5545, 1);
    const BYTE* r = record(folio, point);
    const RECT area = entityRect(r);
    const POINT at = entityPoint(r);
    if (terminal) return terminalRule(folio, point, symbol, area, at);
    if (!inEdibib(header(folio)) && (!symbol || !inStandard(record(folio, symbol))))
        return invalid(folio, point, "PTC isol\xe9, en mode NON EDIBIB\n");
    const DWORD junction = inverse(folio, point, kRelBouPtc);
    const bool onBusBar = junction && inverse(folio, junction, kChainSegXxx);
    for (DWORD s : tableMeeting(folio, kSeg, area)) {
        const int where = whereOn(folio, s, at);
        if (where == -3) return report(5545, 1);
        const bool cable = isCable(record(folio, s));
        if (where == 0) {
            if (!cable) return invalid(folio, point, "PTCON non franchement sur SEGCON\n");
        } else if (where > 0 && cable) {
            return invalid(folio, point, "PTCON sur ligne de CABLE\n");
        } else if (!onBusBar) {
            setFlag(folio, point, ent::kConnected);
        } else if (where > 0) {
            return invalid(folio, point, "PTCON de JDB, allant sur SEGCON\n");
        }
    }
    return 0;
}

int segmentRule(WORD folio, DWORD segment, int code) {
    POINT a{}, b{};
    BYTE fixedEnds = 0;
    if (iFL_SegGetExt(folio, segment, &a, &b, &fixedEnds) != 0) return report(5540, 1);
    const BYTE* r = record(folio, segment);
    if (r[seg::kType] == 0) return report(5540, 3596);
    if (samePoint(a, b)) return invalid(folio, segment, "SEGCON de taille nulle\n");
    const bool cable = isCable(r);
    if (cable && fixedEnds && !(code & kMoveBit)) return 0;
    const RECT area = entityRect(r);
    const int type = r[seg::kType];
    const BYTE direction = r[seg::kR90] & 7;
    if (!cable) {
        for (DWORD symbol : tableMeeting(folio, kSym, area)) {
            std::vector<DWORD> points;
            if (!related(folio, symbol, kRelSymPtc, points)) return report(5540, 1);
            int on = 0;
            for (DWORD p : points) {
                const POINT at = entityPoint(record(folio, p));
                on += PT_PntOnSeg(&at, &a, &b);
            }
            if (on != 1) return invalid(folio, segment, "SEGCON sur SYMBOLE sans EXTREMITE sur PTCON\n");
        }
    }
    for (DWORD other : tableMeeting(folio, kSeg, area)) {
        const BYTE* o = record(folio, other);
        if (!cable && !isCable(o) && (o[seg::kR90] & 7) == direction)
            return invalid(folio, segment, "SEGCONs non CABLES, et de m\xeame orientation\n");
        if (cable) continue;
        POINT c{}, d{};
        if (iFL_SegGetExt(folio, other, &c, &d, nullptr) != 0) return report(5540, 1);
        if ((PT_PntOnSeg(&c, &a, &b) || PT_PntOnSeg(&d, &a, &b)) &&
            !iFL_SegTypCompat(folio, type, record(folio, other)[seg::kType]))
            return invalid(folio, segment, "Types de SEGCONS incompatibles\n");
    }
    return 0;
}

int junctionRule(WORD folio, DWORD junction, int code) {
    (void)code;
    std::vector<DWORD> held;
    if (!related(folio, junction, kRelBouPtc, held)) return report(5550, 1);
    if (!held.empty()) return 0;
    const BYTE* r = record(folio, junction);
    const RECT area = entityRect(r);
    const POINT at = entityPoint(r);
    const int type = r[bou::kType];
    for (DWORD s : tableMeeting(folio, kSeg, area)) {
        const BYTE* sr = record(folio, s);
        const bool cable = isCable(sr), busBar = isBusBar(sr), grouped = sr[ent::kFlags] & ent::kGrouped;
        if (!iFL_SegTypCompat(folio, sr[seg::kType], type)) {
            if (!cable) return invalid(folio, junction, "Type BOULET incompatible type SEGCON\n");
            continue;
        }
        const int where = whereOn(folio, s, at);
        if (where == -3) return report(5550, 1);
        if (where == 0) {
            if (!cable) return invalid(folio, junction, "BOULET n'est pas SUR SEGCON\n");
            continue;
        }
        if (!cable || where < 0) setFlag(folio, junction, ent::kConnected);
        if (!busBar && (grouped || cable) && where > 0)
            return invalid(folio, junction, "BOULET dans SEGCON de GROUPE ou sur CABLE\n");
    }
    for (DWORD symbol : tableMeeting(folio, kSym, area)) {
        std::vector<DWORD> points;
        if (!related(folio, symbol, kRelSymPtc, points)) return report(5550, 1);
        for (DWORD p : points)
            if (samePoint(entityPoint(record(folio, p)), at)) setFlag(folio, junction, ent::kConnected);
    }
    return 0;
}

} // namespace sheetset::validation
