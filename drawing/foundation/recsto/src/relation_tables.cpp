// Access to the departure and arrival entries of relations and chains, and the linking
// and unlinking of one instance.
#include "relation_lists.h"

namespace recsto {

RelationTables::RelationTables(ZoneView& z, int relation) : z_(z), relation_(relation) {
    int k = z.kindOf(relation);
    if (k != 10 && k != 11) return;
    chain_ = k == 11;
    Type t = z.type(relation);
    source_ = t.w(kRelSource);
    destination_ = chain_ ? 0 : t.w(kRelDestination);
    valid_ = true;
}

uint8_t* RelationTables::departure(int sourceOcc) const {
    return tableEntry(z_.type(relation_).w(kRelDeparture), sourceOcc, chain_ ? kChainDepartureSize : kRelDepartureSize);
}

uint8_t* RelationTables::arrival(Link d) const {
    return d.occ > 0 ? tableEntry(arrivalTable(d.type), d.occ, kArrivalSize) : nullptr;
}

WORD RelationTables::arrivalTable(int type) const {
    return chain_ ? chainArrivalSegment(z_, relation_, type) : z_.type(relation_).w(kRelArrival);
}

void RelationTables::clearArrival(uint8_t* arr) const {
    if (chain_) std::memset(arr, 0, kArrivalSize);
    else put32(arr + 6, 0);
}

int RelationTables::stepLimit() const {
    if (!chain_) {
        Segment* s = peekSegment(z_.type(relation_).w(kRelArrival));
        return s ? s->blockCount + 1 : 1;
    }
    int total = 1;
    for (int k = 1; k <= z_.count(); ++k)
        if (Segment* s = peekSegment(chainArrivalSegment(z_, relation_, k))) total += s->blockCount;
    return total;
}

bool RelationTables::ensureChainArrival(int type, UINT title) {
    Segment* occ = occurrences(z_, type);
    if (!occ) return report(title, 533), false;
    WORD seg = chainArrivalSegment(z_, relation_, type);
    if (Segment* s = peekSegment(seg)) {
        if (s->blockCount != occ->blockCount)
            return report(title, 1021, z_.type(relation_).name(), s->blockCount, z_.type(type).name(), occ->blockCount), false;
        return true;
    }
    WORD fresh = createSegment(false, kArrivalSize, occ->blockCount, "DM:CHN:INF:ARR");
    if (!fresh) return report(title, 1), false;
    uint8_t* e = tableEntry(z_.type(relation_).w(kRelArrival), type, kPerTypeSize);
    if (!e) {
        deleteSegment(fresh);
        return report(title, 584, z_.type(relation_).name()), false;
    }
    put16(e, fresh);
    return true;
}

namespace {

// Puts `d` (arrival entry `a`) at the end of the list of departure entry `de`; `tailOf`
// gives the arrival entry of a destination. False when a list that is not empty has no
// entry for its last destination.
template <class TailOf>
bool appendToList(const RelationTables& t, uint8_t* de, uint8_t* a, Link d, int srcOcc, TailOf tailOf) {
    if (!t.first(de).occ) {
        t.setFirst(de, d);
    } else {
        uint8_t* tail = tailOf(t.last(de));
        if (!tail) return false;
        t.setNext(tail, d);
    }
    t.setLast(de, d);
    t.setNext(a, Link{});
    t.setSource(a, srcOcc);
    return true;
}

} // namespace

bool linkInstance(ZoneView& z, int relation, DWORD src, DWORD dst, bool atEnd, UINT title) {
    RelationTables t(z, relation);
    if (!t.valid()) return report(title, 591), false;
    Link d{idType(dst), idOccurrence(dst)};
    int srcOcc = idOccurrence(src);
    if (idType(src) != t.sourceType() || (!t.chain() && d.type != t.destinationType()) || !z.isRecord(d.type)) {
        char line[80];
        wsprintf(line, "iDEP=%d  iARR=%d  iREL=%d", int(idType(src)), d.type, relation);
        MSG_Str(instance, line);
        return report(title, 592), false;
    }
    Segment* srcOccs = occurrences(z, t.sourceType());
    Segment* dstOccs = occurrences(z, d.type);
    Segment* dep = peekSegment(z.type(relation).w(kRelDeparture));
    if (!srcOccs || !dstOccs || !dep || dep->blockCount != srcOccs->blockCount)
        return report(title, 1021, z.type(relation).name(), dep ? dep->blockCount : 0, z.type(t.sourceType()).name(),
                      srcOccs ? srcOccs->blockCount : 0), false;
    if (t.chain()) {
        if (!t.ensureChainArrival(d.type, title)) return false;
    } else {
        Segment* arr = peekSegment(z.type(relation).w(kRelArrival));
        if (!arr || arr->blockCount != dstOccs->blockCount)
            return report(title, 1021, z.type(relation).name(), arr ? arr->blockCount : 0, z.type(d.type).name(),
                          dstOccs->blockCount), false;
    }
    if (!occurrenceExists(z, t.sourceType(), srcOcc)) return report(title, 551, srcOcc), false;
    if (!occurrenceExists(z, d.type, d.occ)) return report(title, 551, d.occ), false;
    uint8_t* a = t.arrival(d);
    uint8_t* de = t.departure(srcOcc);
    if (!a || !de) return report(title, 584, z.type(relation).name()), false;
    if (t.sourceOcc(a) != 0) return report(title, 593), false;
    if (atEnd) {
        if (!appendToList(t, de, a, d, srcOcc, [&](Link l) { return t.arrival(l); }))
            return report(title, 584, z.type(relation).name()), false;
        return true;
    }
    Link head = t.first(de);
    t.setNext(a, head);
    t.setFirst(de, d);
    if (!head.occ) t.setLast(de, d);
    t.setSource(a, srcOcc);
    Link after = t.next(a);
    if (after.occ == d.occ && after.type == d.type) return report(title, 584, z.type(relation).name()), false;
    return true;
}

bool RelationAppender::resolve() {
    resolved_ = true;
    if (!t_.valid() || t_.chain()) return report(title_, 591), false;
    int destination = t_.destinationType();
    if (!z_.isRecord(destination)) {
        char line[80];
        wsprintf(line, "iDEP=%d  iARR=%d  iREL=%d", t_.sourceType(), destination, relation_);
        MSG_Str(instance, line);
        return report(title_, 592), false;
    }
    Segment* srcOccs = occurrences(z_, t_.sourceType());
    Segment* dstOccs = occurrences(z_, destination);
    Type r = z_.type(relation_);
    Segment* dep = peekSegment(r.w(kRelDeparture));
    Segment* arr = peekSegment(r.w(kRelArrival));
    if (!srcOccs || !dstOccs || !dep || dep->blockCount != srcOccs->blockCount)
        return report(title_, 1021, r.name(), dep ? dep->blockCount : 0, z_.type(t_.sourceType()).name(),
                      srcOccs ? srcOccs->blockCount : 0), false;
    if (!arr || arr->blockCount != dstOccs->blockCount)
        return report(title_, 1021, r.name(), arr ? arr->blockCount : 0, z_.type(destination).name(),
                      dstOccs->blockCount), false;
    departures_ = FixedTable(r.w(kRelDeparture), kRelDepartureSize);
    arrivals_ = FixedTable(r.w(kRelArrival), kArrivalSize);
    sources_ = srcOccs;
    destinations_ = dstOccs;
    return true;
}

bool RelationAppender::append(int srcOcc, int dstOcc) {
    if (!resolved_) usable_ = resolve();
    if (!usable_) return false;
    if (!occurrenceIn(sources_, srcOcc)) return report(title_, 551, srcOcc), false;
    if (!occurrenceIn(destinations_, dstOcc)) return report(title_, 551, dstOcc), false;
    uint8_t* a = arrivals_.entry(dstOcc);
    uint8_t* de = departures_.entry(srcOcc);
    if (!a || !de) return report(title_, 584, z_.type(relation_).name()), false;
    if (t_.sourceOcc(a) != 0) return report(title_, 593), false;
    if (!appendToList(t_, de, a, Link{t_.destinationType(), dstOcc}, srcOcc,
                      [&](Link l) { return arrivals_.entry(l.occ); }))
        return report(title_, 584, z_.type(relation_).name()), false;
    return true;
}

bool unlinkInstance(ZoneView& z, int relation, DWORD src, DWORD dst, UINT title) {
    RelationTables t(z, relation);
    if (!t.valid()) return report(title, 591), false;
    Link d{idType(dst), idOccurrence(dst)};
    int srcOcc = idOccurrence(src);
    if (idType(src) != t.sourceType() || (!t.chain() && d.type != t.destinationType()))
        return report(title, 592), false;
    uint8_t* a = t.arrival(d);
    if (!a || t.sourceOcc(a) == 0) return report(title, 601), false;
    if (t.sourceOcc(a) != srcOcc || t.sourceTypeOf(a) != t.sourceType()) return report(title, 592), false;
    uint8_t* de = t.departure(srcOcc);
    if (!de) return report(title, 584, z.type(relation).name()), false;
    Link prev{}, cur = t.first(de);
    for (int steps = t.stepLimit(); cur.occ && steps > 0; --steps) {
        uint8_t* ca = t.arrival(cur);
        if (!ca) break;
        Link after = t.next(ca);
        if (cur.occ == d.occ && cur.type == d.type) {
            if (prev.occ) t.setNext(t.arrival(prev), after);
            else t.setFirst(de, after);
            Link l = t.last(de);
            if (l.occ == d.occ && l.type == d.type) t.setLast(de, prev);
            t.clearArrival(ca);
            return true;
        }
        prev = cur;
        cur = after;
    }
    return report(title, 584, z.type(relation).name()), false;
}

void clearSourceList(RelationTables& t, int srcOcc) {
    uint8_t* de = t.departure(srcOcc);
    if (!de) return;
    Link cur = t.first(de);
    for (int steps = t.stepLimit(); cur.occ && steps > 0; --steps) {
        uint8_t* a = t.arrival(cur);
        if (!a) break;
        Link after = t.next(a);
        t.clearArrival(a);
        cur = after;
    }
    t.setFirst(de, Link{});
    t.setLast(de, Link{});
}

} // namespace recsto
