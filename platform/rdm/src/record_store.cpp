// Rows of rdm_data, rdm_keys, rdm_members and rdm_owners (see storage.h).
#include "record_store.h"

#include <cstring>

#include "key_encoding.h"

namespace rdm {

const std::string& encodedKey(OpenDatabase& db, const RecordType& record, const Field& field, const uint8_t* body) {
    db.keyScratch.clear();
    encodeKey(record, field, body, db.keyScratch);
    return db.keyScratch;
}

int copyRecordBytes(OpenDatabase& db, RdmAddr addr, int recordIndex, uint32_t offset, uint32_t size, void* dest) {
    if (addr == db.lastFind.addr) db.lastFind.read = true;
    if (copyFoundImage(db, addr, recordIndex, offset, size, dest) == RDM_OKAY) return RDM_OKAY;
    Query q(db.connection, Sql::ReadRecord);
    q.bind(1, addr);
    const int rc = q.step();
    if (rc == SQLITE_DONE) return RDM_NOTFOUND;
    if (rc != SQLITE_ROW) return sqlStatus(rc);
    const RecordType& record = db.dictionary.records[size_t(recordIndex)];
    int64_t type;
    std::string_view body;
    if (!q.integer(0, type) || type != firstRecordType + recordIndex || !q.blob(1, record.size, body) ||
        body.size() != record.size)
        return RDM_BADFILE;
    std::memcpy(dest, body.data() + offset, size);
    return RDM_OKAY;
}

int recordIndexAt(OpenDatabase& db, RdmAddr addr, int& recordIndex) {
    Query q(db.connection, Sql::RecordTypeOf);
    q.bind(1, addr);
    const int rc = q.step();
    if (rc == SQLITE_DONE) return RDM_NOTFOUND;
    if (rc != SQLITE_ROW) return sqlStatus(rc);
    int64_t type;
    if (!q.integer(0, type) || type < firstRecordType || type >= firstRecordType + int64_t(db.dictionary.records.size())) return RDM_BADFILE;
    recordIndex = int(type - firstRecordType);
    return RDM_OKAY;
}

int findKeyHolder(OpenDatabase& db, const Field& field, const std::string& value, RdmAddr& holder) {
    Query q(db.connection, Sql::KeyFind);
    q.bind(1, field.number).bind(2, value.data(), value.size());
    const int rc = q.step();
    if (rc == SQLITE_DONE) return RDM_NOTFOUND;
    if (rc != SQLITE_ROW) return sqlStatus(rc);
    return q.address(0, holder) ? RDM_OKAY : RDM_BADFILE;
}

namespace {

// Whether this find brings its record's image. A read snapshot always does (a shared
// open's statements each pay a lock cycle, so one statement fewer is worth the descent);
// an exclusive open does while the record of its last find was read after it.
bool findBringsImage(OpenDatabase& db) {
    if (db.inReadSnapshot) return true;
    if (!db.exclusive) return false;
    if (db.lastFind.addr) db.readsFollowFinds = db.lastFind.read;  // a miss has nothing to read
    return db.readsFollowFinds;
}

} // namespace

int findKeyHolderWithImage(OpenDatabase& db, const Field& field, const std::string& value, RdmAddr& holder) {
    const bool withImage = findBringsImage(db);
    db.lastFind = {};
    if (!withImage) {
        const int s = findKeyHolder(db, field, value, holder);
        if (s == RDM_OKAY) db.lastFind.addr = holder;
        return s;
    }
    Query q(db.connection, Sql::KeyFindRecord);
    q.bind(1, field.number).bind(2, value.data(), value.size());
    const int rc = q.step();
    if (rc == SQLITE_DONE) return RDM_NOTFOUND;
    if (rc != SQLITE_ROW) return sqlStatus(rc);
    if (!q.address(0, holder)) return RDM_BADFILE;
    db.lastFind.addr = holder;
    // An image that is not the holder type's is not kept: the read that follows looks
    // the record up again and answers what it finds.
    const RecordType& record = db.dictionary.records[size_t(field.record)];
    int64_t type;
    std::string_view body;
    db.found.addr = 0;
    if (q.integer(1, type) && type == firstRecordType + field.record && q.blob(2, record.size, body) &&
        body.size() == record.size) {
        db.found.addr = holder;
        db.found.recordIndex = field.record;
        db.found.changes = db.changes;
        db.found.body.assign(body.begin(), body.end());
    }
    return RDM_OKAY;
}

int copyFoundImage(OpenDatabase& db, RdmAddr addr, int recordIndex, uint32_t offset, uint32_t size, void* dest) {
    if (db.found.addr != addr || db.found.recordIndex != recordIndex || db.found.changes != db.changes ||
        offset + uint64_t(size) > db.found.body.size())
        return RDM_NOTFOUND;
    std::memcpy(dest, db.found.body.data() + offset, size);
    return RDM_OKAY;
}

int insertKey(OpenDatabase& db, const Field& field, const std::string& value, RdmAddr addr) {
    Query q(db.connection, Sql::KeyInsert);
    q.bind(1, field.number).bind(2, value.data(), value.size()).bind(3, addr);
    return sqlStatus(q.step());
}

int deleteKey(OpenDatabase& db, const Field& field, const std::string& value, RdmAddr addr) {
    Query q(db.connection, Sql::KeyDelete);
    q.bind(1, field.number).bind(2, value.data(), value.size()).bind(3, addr);
    return sqlStatus(q.step());
}

int findKeyEntry(OpenDatabase& db, const Field& field, const std::string& value, RdmAddr addr) {
    Query q(db.connection, Sql::KeyEntry);
    q.bind(1, field.number).bind(2, value.data(), value.size()).bind(3, addr);
    const int rc = q.step();
    if (rc == SQLITE_ROW) return RDM_OKAY;
    return rc == SQLITE_DONE ? RDM_NOTFOUND : sqlStatus(rc);
}

namespace {

// A link's owner, previous and next member from three columns of a row.
bool linkColumns(const Query& q, int first, Link& link) {
    return q.address(first, link.owner) && q.address(first + 1, link.prev, true) &&
           q.address(first + 2, link.next, true);
}

} // namespace

int readLink(OpenDatabase& db, int setIndex, RdmAddr member, Link& link) {
    Query q(db.connection, Sql::MemberGet);
    q.bind(1, firstSetNumber + setIndex).bind(2, member);
    const int rc = q.step();
    if (rc == SQLITE_DONE) return RDM_END;
    if (rc != SQLITE_ROW) return sqlStatus(rc);
    return linkColumns(q, 0, link) ? RDM_OKAY : RDM_BADFILE;
}

int readLinkAndNeighbour(OpenDatabase& db, int setIndex, RdmAddr member, bool forward, Link& link,
                         Link& neighbour, int& neighbourFound) {
    Query q(db.connection, Sql::MemberStep);
    q.bind(1, firstSetNumber + setIndex).bind(2, member).bind(3, forward ? 1 : 0);
    const int rc = q.step();
    if (rc == SQLITE_DONE) return RDM_END;
    if (rc != SQLITE_ROW) return sqlStatus(rc);
    if (!linkColumns(q, 0, link)) return RDM_BADFILE;
    neighbourFound = q.isNull(3) ? RDM_END : RDM_OKAY;
    if (neighbourFound == RDM_OKAY && !linkColumns(q, 3, neighbour)) return RDM_BADFILE;
    return RDM_OKAY;
}

int readChain(OpenDatabase& db, int setIndex, RdmAddr owner, Chain& chain) {
    Query q(db.connection, Sql::OwnerGet);
    q.bind(1, firstSetNumber + setIndex).bind(2, owner);
    const int rc = q.step();
    chain = Chain();
    if (rc == SQLITE_DONE) return RDM_OKAY;
    if (rc != SQLITE_ROW) return sqlStatus(rc);
    // A stored chain has members (an emptied one is deleted), and no more than an int32
    // count can report.
    if (!q.address(0, chain.first) || !q.address(1, chain.last) || !q.integer(2, chain.count) || chain.count < 1 ||
        chain.count > INT32_MAX)
        return RDM_BADFILE;
    return RDM_OKAY;
}

namespace {

int writeChain(OpenDatabase& db, int setIndex, RdmAddr owner, const Chain& chain) {
    if (chain.count <= 0) {
        Query q(db.connection, Sql::OwnerDelete);
        q.bind(1, firstSetNumber + setIndex).bind(2, owner);
        return sqlStatus(q.step());
    }
    Query q(db.connection, Sql::OwnerPut);
    q.bind(1, firstSetNumber + setIndex).bind(2, owner).bind(3, chain.first).bind(4, chain.last).bind(5, chain.count);
    return sqlStatus(q.step());
}

int setNeighbour(OpenDatabase& db, Sql which, int setIndex, RdmAddr member, RdmAddr value) {
    Query q(db.connection, which);
    q.bind(1, firstSetNumber + setIndex).bind(2, member).bind(3, value);
    return sqlStatus(q.step());
}

} // namespace

int linkMember(OpenDatabase& db, int setIndex, RdmAddr owner, RdmAddr member, RdmAddr after) {
    Chain chain;
    if (int s = readChain(db, setIndex, owner, chain)) return s;
    RdmAddr prev = chain.last, next = 0;
    if (after) {
        // A member that another task has disconnected since (or moved under another
        // owner) is no place to connect after: the new member goes at the end.
        Link afterLink;
        const int s = readLink(db, setIndex, after, afterLink);
        if (s != RDM_OKAY && s != RDM_END) return s;
        if (s == RDM_OKAY && afterLink.owner == owner) {
            prev = after;
            next = afterLink.next;
        }
    }
    {
        Query q(db.connection, Sql::MemberInsert);
        q.bind(1, firstSetNumber + setIndex).bind(2, member).bind(3, owner).bind(4, prev).bind(5, next);
        if (int s = sqlStatus(q.step())) return s;
    }
    if (prev) {
        if (int s = setNeighbour(db, Sql::MemberSetNext, setIndex, prev, member)) return s;
    } else {
        chain.first = member;
    }
    if (next) {
        if (int s = setNeighbour(db, Sql::MemberSetPrev, setIndex, next, member)) return s;
    } else {
        chain.last = member;
    }
    ++chain.count;
    return writeChain(db, setIndex, owner, chain);
}

int unlinkMember(OpenDatabase& db, int setIndex, RdmAddr member, const Link& link) {
    Chain chain;
    if (int s = readChain(db, setIndex, link.owner, chain)) return s;
    if (link.prev) {
        if (int s = setNeighbour(db, Sql::MemberSetNext, setIndex, link.prev, link.next)) return s;
    } else {
        chain.first = link.next;
    }
    if (link.next) {
        if (int s = setNeighbour(db, Sql::MemberSetPrev, setIndex, link.next, link.prev)) return s;
    } else {
        chain.last = link.prev;
    }
    --chain.count;
    {
        Query q(db.connection, Sql::MemberDelete);
        q.bind(1, firstSetNumber + setIndex).bind(2, member);
        if (int s = sqlStatus(q.step())) return s;
    }
    return writeChain(db, setIndex, link.owner, chain);
}

} // namespace rdm
