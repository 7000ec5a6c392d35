// Verification of a zone: a quick structure check of the type table and its four lists,
// and a deep check that walks the lists and the tables of every record and relation,
// tracing each inconsistency. Nothing in the zone is changed.
#include <vector>

#include "recsto/recsto.h"
#include "zone.h"

using namespace recsto;

namespace {

constexpr UINT kTitle = 1205;

bool structureHolds(ZoneView& z) {
    Segment& t = z.table();
    if (t.blockSize != kDescriptorSize) return report(kTitle, 531), false;
    if (t.blockCount < 1 || !z.header()) return false;
    WORD info = z.header().w(kHdrInfo);
    if (info && !tableEntry(info, 1, 1)) return false;
    // A zone without chains (a symbol library has none) is valid: an empty list is fine.
    for (int head : {kHdrRelations, kHdrRecords, kHdrFields, kHdrChains}) {
        int16_t i = int16_t(z.header().w(head));
        if (i == 0) continue;
        if (i < 2 || i > t.blockCount) return false;
    }
    return true;
}

bool recordHolds(ZoneView& z, int rec) {
    const char* name = z.type(rec).name();
    Segment* occ = occurrences(z, rec);
    if (!occ || occ->blockCount < 1) return report(kTitle, 1127, name), false;
    int n = occ->blockCount;
    bool ok = true;
    int shared = 0;
    for (int rel = z.type(rec).w(kRecFirstIn), steps = 0; rel && steps <= z.count(); ++steps) {
        Type r = z.type(rel);
        if (!r) return report(kTitle, 1128, name), false;
        Segment* arr = peekSegment(r.w(kRelArrival));
        if (!arr || arr->blockCount != n)
            ok = (report(kTitle, 1129, name, n, r.name(), arr ? arr->blockCount : 0), false);
        if (r.d(kRelFlags)) {
            ++shared;
            if (r.w(kRelArrival) != z.type(rec).w(kRecSharedArrival))
                ok = (report(kTitle, 1130, r.name(), int(r.w(kRelArrival)), name, int(z.type(rec).w(kRecSharedArrival))), false);
        }
        rel = r.w(kRelNextIn);
    }
    if (shared != z.type(rec).w(kRecSharers)) ok = (report(kTitle, 1131, name, int(z.type(rec).w(kRecSharers)), shared), false);
    for (int rel = z.type(rec).w(kRecFirstOut), steps = 0; rel && steps <= z.count(); ++steps) {
        Type r = z.type(rel);
        if (!r) return report(kTitle, 1128, name), false;
        Segment* dep = peekSegment(r.w(kRelDeparture));
        if (!dep || dep->blockCount != n) ok = (report(kTitle, 1129, name, n, r.name(), dep ? dep->blockCount : 0), false);
        rel = r.w(kRelNextOut);
    }
    if (WORD keys = z.type(rec).w(kRecKeys)) {
        Segment* k = peekSegment(keys);
        if (!k) return report(kTitle, 1132, name), false;
        if (k->blockCount != n) ok = (report(kTitle, 1134, name, n, k->blockCount), false);
    }
    return ok;
}

bool relationHolds(ZoneView& z, int rel) {
    Type r = z.type(rel);
    if (!z.type(r.w(kRelSource))) return report(kTitle, 1140, r.name(), int(r.w(kRelSource))), false;
    if (r.w(kRelDestination) && !z.type(r.w(kRelDestination)))
        return report(kTitle, 1141, r.name(), int(r.w(kRelDestination))), false;
    Segment* dep = peekSegment(r.w(kRelDeparture));
    if (!dep || dep->blockCount < 1) return report(kTitle, 1142, r.name()), false;
    Segment* arr = peekSegment(r.w(kRelArrival));
    if (!arr || arr->blockCount < 1) return report(kTitle, 1143, r.name()), false;
    return true;
}

void traceList(ZoneView& z, int head, UINT error, int stopAt) {
    report(kTitle, error);
    char format[40] = "";
    LoadString(instance, 1160, format, sizeof format);
    for (int i = z.header().w(head), steps = 0; i && z.type(i) && steps <= z.count(); ++steps) {
        MSG_Debug(format, z.type(i).name(), i);
        if (i == stopAt && steps > 0) break;
        i = z.type(i).w(kNextOfKind);
    }
}

bool deepHolds(ZoneView& z) {
    if (z.table().blockSize != kDescriptorSize) return report(kTitle, 531), false;
    if (z.table().blockCount < 1) return report(kTitle, 1126), false;
    WORD scratch = createSegment(false, 1, z.count(), "DM:ASSERT");
    if (!scratch) return false;
    struct List { int head; UINT badIndex, badKind, loop; };
    const List lists[] = {{kHdrRecords, 1148, 1149, 1156}, {kHdrRelations, 1150, 1151, 1157},
                          {kHdrChains, 1152, 1153, 1158}, {kHdrFields, 1154, 1155, 1159}};
    int error = 0;
    bool fatal = false;
    for (const List& list : lists) {
        bool looped = false;
        for (int i = z.header().w(list.head); i && !fatal;) {
            if (i < 2 || i > z.count()) { report(kTitle, list.badIndex, i); fatal = true; break; }
            Type t = z.type(i);
            bool kindOk = list.head == kHdrRecords ? t.kind() == 20
                          : list.head == kHdrRelations ? t.kindWord() == 10
                          : list.head == kHdrChains ? t.kindWord() == 11
                          : (t.kind() == 30 || t.kind() == 40);
            if (!kindOk) { report(kTitle, list.badKind, i, int(t.kindWord())); fatal = true; break; }
            if (list.head == kHdrRecords && !recordHolds(z, i)) error = 1;
            if ((list.head == kHdrRelations || list.head == kHdrChains) && !relationHolds(z, i)) error = 1;
            // A loop makes every later walk of the list endless: an error, traced once.
            uint8_t* mark = blockAddress(scratch, i);
            if (mark && *mark) {
                traceList(z, list.head, list.loop, i);
                looped = true;
                error = 1;
                break;
            }
            if (mark) *mark = 1;
            i = z.type(i).w(kNextOfKind);
        }
        if (fatal) break;
        if (!looped && error) traceList(z, list.head, UINT(error), -1);
    }
    deleteSegment(scratch);
    if (fatal) return false;
    if (error) report(1125, UINT(error));
    return error == 0;
}

} // namespace

extern "C" {

int DM_Verify(WORD zone, int deep) {
    ZoneView z;
    if (!z.openQuiet(zone) || !structureHolds(z)) {
        report(kTitle, UINT(-1));
        return -1;
    }
    if (deep != 1) return 0;
    if (!deepHolds(z)) {
        report(kTitle, UINT(-2));
        return -2;
    }
    return 0;
}

} // extern "C"
