// The DM_REL exports: creating, removing, walking and joining instances of relations
// and chains, forwards from a source and backwards from a destination.
#include "recsto/recsto.h"
#include "relation_lists.h"

using namespace recsto;

namespace {

// Common checks of the walking exports: the type, the source and its occurrence.
uint8_t* sourceDeparture(ZoneView& z, RelationTables& t, DWORD source, UINT title) {
    if (!t.valid()) return report(title, 591), nullptr;
    if (idType(source) != t.sourceType()) return report(title, 592), nullptr;
    if (!occurrenceExists(z, t.sourceType(), idOccurrence(source))) return report(title, 551, idOccurrence(source)), nullptr;
    uint8_t* de = t.departure(idOccurrence(source));
    if (!de) report(title, 584, z.type(t.sourceType()).name());
    return de;
}

// The first or the last destination of a source's list (0 when the list is empty).
template <class End> int listEnd(WORD zone, DWORD source, WORD relation, DWORD* out, UINT title, End end) {
    if (out) *out = 0;
    ZoneView z;
    if (!z.open(zone, title)) return report(title, 1);
    RelationTables t(z, relation);
    uint8_t* de = sourceDeparture(z, t, source, title);
    if (!de) return 1;
    Link l = (t.*end)(de);
    if (out && l.occ) *out = makeId(l.type, l.occ);
    return 0;
}

} // namespace

extern "C" {

int DM_RELCre(WORD zone, WORD relation, DWORD source, DWORD destination) {
    ZoneView z;
    if (!z.open(zone, 590)) return report(590, 1);
    return linkInstance(z, relation, source, destination, false, 1020) ? 0 : report(590, 1);
}

int DM_RELAdd(WORD zone, WORD relation, DWORD source, DWORD destination) {
    ZoneView z;
    if (!z.open(zone, 1030)) return report(1030, 1);
    return linkInstance(z, relation, source, destination, true, 1020) ? 0 : report(1030, 1);
}

int DM_RELDel(WORD zone, DWORD source, WORD relation, DWORD destination) {
    ZoneView z;
    if (!z.open(zone, 600)) return report(600, 1);
    return unlinkInstance(z, relation, source, destination, 600) ? 0 : 1;
}

int DM_RELZer(WORD zone, DWORD source, WORD relation) {
    ZoneView z;
    if (!z.open(zone, 610)) return report(610, 1);
    RelationTables t(z, relation);
    if (!sourceDeparture(z, t, source, 610)) return 1;
    clearSourceList(t, idOccurrence(source));
    return 0;
}

int DM_RELDir(WORD zone, DWORD source, WORD relation, DWORD* first) {
    return listEnd(zone, source, relation, first, 620, &RelationTables::first);
}

int DM_RELLst(WORD zone, DWORD source, WORD relation, DWORD* last) {
    return listEnd(zone, source, relation, last, 1185, &RelationTables::last);
}

int DM_RELNxt(WORD zone, WORD relation, DWORD current, DWORD* next) {
    if (next) *next = 0;
    ZoneView z;
    if (!z.open(zone, 640)) return report(640, 1);
    RelationTables t(z, relation);
    if (!t.valid()) return report(640, 591);
    Link c{idType(current), idOccurrence(current)};
    if (!t.chain() && c.type != t.destinationType()) return report(640, 592);
    uint8_t* a = t.arrival(c);
    if (!a || t.sourceOcc(a) == 0) return report(640, 601);
    Link n = t.next(a);
    if (next && n.occ) *next = makeId(n.type, n.occ);
    return 0;
}

int DM_RELInv(WORD zone, DWORD destination, WORD relation, DWORD* source) {
    if (source) *source = 0;
    ZoneView z;
    if (!z.open(zone, 630)) return report(630, 1);
    RelationTables t(z, relation);
    if (!t.valid()) return report(630, 533);
    Link d{idType(destination), idOccurrence(destination)};
    if (!t.chain() && d.type != t.destinationType()) {
        MSG_Debug("REL(%d) '%s' iArr(REL)=%d  IND=%d IOCC=%d\n", int(relation), z.type(relation).name(),
                  t.destinationType(), d.type, d.occ);
        return report(630, 592);
    }
    if (t.chain() && !chainArrivalSegment(z, relation, d.type)) return 0;
    uint8_t* a = t.arrival(d);
    if (!a) return report(630, 551, d.occ);
    int occ = t.sourceOcc(a);
    if (source && occ) *source = makeId(t.sourceTypeOf(a), occ);
    return 0;
}

int DM_RELAll(WORD zone, DWORD source, WORD relation, int max, int* count, DWORD list[]) {
    if (count) *count = 0;
    ZoneView z;
    if (!z.open(zone, 710)) return report(710, 1);
    RelationTables t(z, relation);
    uint8_t* de = sourceDeparture(z, t, source, 710);
    if (!de) return 1;
    int n = 0;
    Link cur = t.first(de);
    ArrivalWalk arrivals(z, t);
    for (int steps = t.stepLimit(); cur.occ && steps > 0; --steps) {
        if (list && n < max) list[n] = makeId(cur.type, cur.occ);
        ++n;
        uint8_t* a = arrivals.entry(cur);
        if (!a) break;
        cur = t.next(a);
    }
    if (count) *count = n;
    return 0;
}

int DM_RELUni(WORD zone, WORD relation, DWORD target, DWORD from) {
    ZoneView z;
    if (!z.open(zone, 980)) return report(980, 1);
    RelationTables t(z, relation);
    if (!t.valid()) return report(980, 591);
    if (idType(target) != t.sourceType() || idType(from) != t.sourceType()) return report(980, 592);
    if (target == from) return report(980, 981);
    uint8_t* dt = sourceDeparture(z, t, target, 980);
    uint8_t* df = dt ? sourceDeparture(z, t, from, 980) : nullptr;
    if (!dt || !df) return 1;
    Link cur = t.first(df), lastFrom{};
    for (int steps = t.stepLimit(); cur.occ && steps > 0; --steps) {
        uint8_t* a = t.arrival(cur);
        if (!a) return report(980, 584, z.type(relation).name());
        t.setSource(a, idOccurrence(target));
        lastFrom = cur;
        cur = t.next(a);
    }
    if (!lastFrom.occ) return 0;
    Link targetFirst = t.first(dt);
    t.setNext(t.arrival(lastFrom), targetFirst);
    t.setFirst(dt, t.first(df));
    if (!targetFirst.occ) t.setLast(dt, t.last(df));
    t.setFirst(df, Link{});
    t.setLast(df, Link{});
    return 0;
}

} // extern "C"
