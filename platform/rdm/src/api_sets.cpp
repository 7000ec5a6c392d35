// Set operations. Each set has, per task, a current owner and a current member; the
// member is always one of the owner's members (or none), so a walk never strays into
// another owner's chain. Members keep the order in which they were connected: a connect
// goes after the current member, or at the end when there is none.
#include "record_store.h"

using namespace rdm;

namespace {

struct SetContext {
    Task* task = nullptr;
    OpenDatabase* db = nullptr;
    const SetType* set = nullptr;
    int index = 0;
    SetCurrency* currency = nullptr;
};

int enterSet(RdmTask* handle, int dbn, int setNumber, SetContext& c) {
    if (int status = enterDatabase(handle, dbn, c.task, c.db)) return status;
    c.set = c.db->dictionary.setByNumber(setNumber);
    if (!c.set) return RDM_BADARG;
    c.index = setNumber - firstSetNumber;
    c.currency = &c.db->currency.sets[size_t(c.index)];
    return RDM_OKAY;
}

// The current record, which must be of the given record index.
int currentOfType(const SetContext& c, int recordIndex, RdmAddr& addr) {
    const Currency& cur = c.db->currency;
    if (!cur.record) return RDM_NOCURRENT;
    if (cur.recordIndex != recordIndex) return RDM_WRONGTYPE;
    addr = cur.record;
    return RDM_OKAY;
}

// Checks that an address names a record of the given index.
int recordOfType(const SetContext& c, RdmAddr addr, int recordIndex) {
    int found;
    if (int s = recordIndexAt(*c.db, addr, found)) return s;
    return found == recordIndex ? RDM_OKAY : RDM_WRONGTYPE;
}

int moveToMember(SetContext& c, RdmAddr member) {
    if (!member) {
        c.currency->member = 0;
        return RDM_END;
    }
    c.currency->member = member;
    makeCurrent(*c.db, member, c.set->member);
    return RDM_OKAY;
}

// Moves along the current owner's chain from `from` (0: from the owner's end of the
// chain) to `target`, the link that `from` gives in the walk's direction. Each step checks
// that the link leads back: the target is a member of the same owner whose link the other
// way is `from`, and a chain ends only at its recorded end. A dangling link, a member of
// another owner or a loop (a loop must come back to a member whose back link names
// another) is damage, so no walk can visit a member twice or go on for ever.
// `found` and `link` are the target's link row as read (RDM_OKAY or RDM_END).
int moveAlong(SetContext& c, RdmAddr from, RdmAddr target, bool forward, int found, const Link& link) {
    if (!target) {
        if (from) {
            Chain chain;
            if (int s = readChain(*c.db, c.index, c.currency->owner, chain)) return s;
            if ((forward ? chain.last : chain.first) != from) return RDM_BADFILE;
        }
        return moveToMember(c, 0);
    }
    if (found != RDM_OKAY) return found == RDM_END ? RDM_BADFILE : found;
    if (link.owner != c.currency->owner || (forward ? link.prev : link.next) != from) return RDM_BADFILE;
    return moveToMember(c, target);
}

int walkEnd(SetContext& c, bool first) {
    if (!c.currency->owner) return RDM_NOCURRENT;
    Chain chain;
    if (int s = readChain(*c.db, c.index, c.currency->owner, chain)) return s;
    const RdmAddr target = first ? chain.first : chain.last;
    Link link;
    const int found = target ? readLink(*c.db, c.index, target, link) : RDM_END;
    return moveAlong(c, 0, target, first, found, link);
}

int walkStep(SetContext& c, bool forward) {
    if (!c.currency->owner) return RDM_NOCURRENT;
    if (!c.currency->member) return walkEnd(c, forward);
    // The current member's link and the one it leads to, in one lookup.
    Link link, neighbour;
    int found = RDM_END;
    const int s = readLinkAndNeighbour(*c.db, c.index, c.currency->member, forward, link, neighbour, found);
    // The current member was disconnected (or moved) by another task since: the walk
    // starts again from the end, as without a current member.
    if (s == RDM_END || (s == RDM_OKAY && link.owner != c.currency->owner)) return walkEnd(c, forward);
    if (s) return s;
    return moveAlong(c, c.currency->member, forward ? link.next : link.prev, forward, found, neighbour);
}

// Checks, under the write's own lock, that the owner and the member still exist: another
// task may have deleted either since they became current.
int bothEndsExist(const SetContext& c, RdmAddr member) {
    if (int s = recordOfType(c, c.currency->owner, c.set->owner)) return s;
    return recordOfType(c, member, c.set->member);
}

} // namespace

extern "C" {

int dt_connect(int setNumber, RdmTask* handle, int dbn) {
    SetContext c;
    if (int status = enterSet(handle, dbn, setNumber, c)) return status;
    RdmAddr member;
    if (int s = currentOfType(c, c.set->member, member)) return s;
    if (!c.currency->owner) return RDM_NOCURRENT;
    Link link;
    const int found = readLink(*c.db, c.index, member, link);
    if (found == RDM_OKAY) return RDM_CONNECTED;
    if (found != RDM_END) return found;
    WriteScope scope(*c.task, *c.db);
    if (int s = scope.begin(c.set->member)) return s;
    if (int s = bothEndsExist(c, member)) return s;
    if (int s = linkMember(*c.db, c.index, c.currency->owner, member, c.currency->member)) return s;
    if (int s = scope.commit()) return s;
    c.currency->member = member;
    return RDM_OKAY;
}

int dt_disconnect(int setNumber, RdmTask* handle, int dbn) {
    SetContext c;
    if (int status = enterSet(handle, dbn, setNumber, c)) return status;
    RdmAddr member;
    if (int s = currentOfType(c, c.set->member, member)) return s;
    Link link;
    if (int s = readLink(*c.db, c.index, member, link)) return s;  // RDM_END: not connected
    WriteScope scope(*c.task, *c.db);
    if (int s = scope.begin(c.set->member)) return s;
    if (int s = unlinkMember(*c.db, c.index, member, link)) return s;
    if (int s = scope.commit()) return s;
    if (c.currency->member == member) c.currency->member = 0;
    return RDM_OKAY;
}

int dt_firstmember(int setNumber, RdmTask* handle, int dbn) {
    SetContext c;
    if (int status = enterSet(handle, dbn, setNumber, c)) return status;
    return walkEnd(c, true);
}

int dt_lastmember(int setNumber, RdmTask* handle, int dbn) {
    SetContext c;
    if (int status = enterSet(handle, dbn, setNumber, c)) return status;
    return walkEnd(c, false);
}

int dt_nextmember(int setNumber, RdmTask* handle, int dbn) {
    SetContext c;
    if (int status = enterSet(handle, dbn, setNumber, c)) return status;
    return walkStep(c, true);
}

int dt_prevmember(int setNumber, RdmTask* handle, int dbn) {
    SetContext c;
    if (int status = enterSet(handle, dbn, setNumber, c)) return status;
    return walkStep(c, false);
}

int dt_findowner(int setNumber, RdmTask* handle, int dbn) {
    SetContext c;
    if (int status = enterSet(handle, dbn, setNumber, c)) return status;
    const Currency& cur = c.db->currency;
    // The owner of the current record when it is a member; else the set's current owner.
    if (cur.record && cur.recordIndex == c.set->member) {
        Link link;
        const int s = readLink(*c.db, c.index, cur.record, link);
        if (s == RDM_OKAY) {
            c.currency->member = cur.record;
            c.currency->owner = link.owner;
            makeCurrent(*c.db, link.owner, c.set->owner);
            return RDM_OKAY;
        }
        if (s != RDM_END) return s;
    }
    if (!c.currency->owner) return RDM_END;
    makeCurrent(*c.db, c.currency->owner, c.set->owner);
    return RDM_OKAY;
}

int dt_owneraddr(int setNumber, RdmAddr* addr, RdmTask* handle, int dbn) {
    SetContext c;
    if (int status = enterSet(handle, dbn, setNumber, c)) return status;
    if (!addr) return RDM_BADARG;
    *addr = c.currency->owner;
    return RDM_OKAY;
}

int dt_setowneraddr(int setNumber, const RdmAddr* addr, RdmTask* handle, int dbn) {
    SetContext c;
    if (int status = enterSet(handle, dbn, setNumber, c)) return status;
    if (!addr) return RDM_BADARG;
    if (*addr) {
        if (int s = recordOfType(c, *addr, c.set->owner)) return s;
    }
    *c.currency = SetCurrency{*addr, 0};
    return RDM_OKAY;
}

int dt_setmemberaddr(int setNumber, const RdmAddr* addr, RdmTask* handle, int dbn) {
    SetContext c;
    if (int status = enterSet(handle, dbn, setNumber, c)) return status;
    if (!addr) return RDM_BADARG;
    if (!*addr) {
        c.currency->member = 0;
        return RDM_OKAY;
    }
    if (int s = recordOfType(c, *addr, c.set->member)) return s;
    Link link;
    if (int s = readLink(*c.db, c.index, *addr, link)) return s;
    *c.currency = SetCurrency{link.owner, *addr};
    return RDM_OKAY;
}

int dt_setowner(int setNumber, RdmTask* handle, int dbn) {
    SetContext c;
    if (int status = enterSet(handle, dbn, setNumber, c)) return status;
    RdmAddr owner;
    if (int s = currentOfType(c, c.set->owner, owner)) return s;
    *c.currency = SetCurrency{owner, 0};
    return RDM_OKAY;
}

int dt_setmember(int setNumber, RdmTask* handle, int dbn) {
    SetContext c;
    if (int status = enterSet(handle, dbn, setNumber, c)) return status;
    RdmAddr member;
    if (int s = currentOfType(c, c.set->member, member)) return s;
    Link link;
    if (int s = readLink(*c.db, c.index, member, link)) return s;
    *c.currency = SetCurrency{link.owner, member};
    return RDM_OKAY;
}

int dt_ismember(int setNumber, RdmTask* handle, int dbn) {
    SetContext c;
    if (int status = enterSet(handle, dbn, setNumber, c)) return status;
    RdmAddr member;
    if (int s = currentOfType(c, c.set->member, member)) return s;
    Link link;
    return readLink(*c.db, c.index, member, link);
}

int dt_isowner(int setNumber, RdmTask* handle, int dbn) {
    SetContext c;
    if (int status = enterSet(handle, dbn, setNumber, c)) return status;
    RdmAddr owner;
    if (int s = currentOfType(c, c.set->owner, owner)) return s;
    Chain chain;
    if (int s = readChain(*c.db, c.index, owner, chain)) return s;
    return chain.count > 0 ? RDM_OKAY : RDM_END;
}

int dt_countmembers(int setNumber, int32_t* count, RdmTask* handle, int dbn) {
    SetContext c;
    if (int status = enterSet(handle, dbn, setNumber, c)) return status;
    if (!count) return RDM_BADARG;
    if (!c.currency->owner) return RDM_NOCURRENT;
    Chain chain;
    if (int s = readChain(*c.db, c.index, c.currency->owner, chain)) return s;
    *count = int32_t(chain.count);
    return RDM_OKAY;
}

int dt_readownerfield(int setNumber, int fieldNumber, void* buffer, RdmTask* handle, int dbn) {
    SetContext c;
    if (int status = enterSet(handle, dbn, setNumber, c)) return status;
    const Field* field = c.db->dictionary.fieldByNumber(fieldNumber);
    if (!field || !buffer) return RDM_BADARG;
    if (!c.currency->owner) return RDM_NOCURRENT;
    if (field->record != c.set->owner) return RDM_WRONGTYPE;
    return copyRecordBytes(*c.db, c.currency->owner, field->record, field->offset, field->size, buffer);
}

} // extern "C"
