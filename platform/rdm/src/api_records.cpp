// Creating, deleting, reading and writing records, and the current record.
#include <cstring>
#include <limits>

#include "record_store.h"

using namespace rdm;

namespace {

// Creates a record from a full record image. A unique key whose value is taken refuses
// the creation with RDM_DUPLICATE and makes the record holding that value current.
int createRecord(Task& task, OpenDatabase& db, int recordIndex, const uint8_t* body) {
    const RecordType& record = db.dictionary.records[size_t(recordIndex)];
    WriteScope scope(task, db);
    if (int s = scope.begin(recordIndex)) return s;
    for (int k : record.keyFields) {
        const Field& field = record.fields[size_t(k)];
        if (field.key != KeyKind::Unique) continue;  // an optional key gets no entry here
        RdmAddr holder = 0;
        const int s = findKeyHolder(db, field, encodedKey(db, record, field, body + field.offset), holder);
        if (s == RDM_OKAY) {
            makeCurrent(db, holder, recordIndex);
            return RDM_DUPLICATE;
        }
        if (s != RDM_NOTFOUND) return s;
    }
    RdmAddr addr;
    {
        Query q(db.connection, Sql::InsertRecord);
        q.bind(1, firstRecordType + recordIndex).bind(2, body, record.size);
        if (int s = sqlStatus(q.step())) return s;
        const int64_t rowid = sqlite3_last_insert_rowid(db.connection.handle());
        if (rowid <= 0 || rowid > int64_t(std::numeric_limits<RdmAddr>::max())) return RDM_FULL;
        addr = RdmAddr(rowid);
    }
    for (int k : record.keyFields) {
        const Field& field = record.fields[size_t(k)];
        if (isOptionalKey(field.key)) continue;
        if (int s = insertKey(db, field, encodedKey(db, record, field, body + field.offset), addr)) return s;
    }
    if (int s = scope.commit()) return s;
    makeCurrent(db, addr, recordIndex);
    return RDM_OKAY;
}

// Takes every member out of the owner's chain of one set, first to last. The chain's
// count bounds the walk, and each member must name the owner: a damaged chain ends.
// The set's currency goes with the owner (forgetRecord).
int disconnectMembers(OpenDatabase& db, int setIndex, RdmAddr owner) {
    Chain chain;
    if (int s = readChain(db, setIndex, owner, chain)) return s;
    for (int64_t left = chain.count; left > 0; --left) {
        Link link;
        if (int s = readLink(db, setIndex, chain.first, link)) return s == RDM_END ? RDM_BADFILE : s;
        if (link.owner != owner || link.prev != 0) return RDM_BADFILE;
        if (int s = unlinkMember(db, setIndex, chain.first, link)) return s;
        if (int s = readChain(db, setIndex, owner, chain)) return s;
    }
    return chain.count == 0 ? RDM_OKAY : RDM_BADFILE;
}

// Deletes the current record: out of every set it is a member of, its keys, its image.
// An owner that still has members is refused, unless they are to be disconnected first.
int deleteCurrent(RdmTask* handle, int dbn, bool disconnectOwnMembers) {
    Task* task;
    OpenDatabase* db;
    if (int status = enterDatabase(handle, dbn, task, db)) return status;
    const RdmAddr addr = db->currency.record;
    const int recordIndex = db->currency.recordIndex;
    if (!addr) return RDM_NOCURRENT;
    const RecordType& record = db->dictionary.records[size_t(recordIndex)];
    WriteScope scope(*task, *db);
    if (int s = scope.begin(recordIndex)) return s;
    for (int set : record.ownerOf) {
        if (disconnectOwnMembers) {
            if (int s = scope.alsoWrites(db->dictionary.sets[size_t(set)].member)) return s;
            if (int s = disconnectMembers(*db, set, addr)) return s;
            continue;
        }
        // An owner goes only once its members are gone, so that no member is left
        // behind under an owner that no longer exists.
        Chain chain;
        if (int s = readChain(*db, set, addr, chain)) return s;
        if (chain.count > 0) return RDM_HASMEMBERS;
    }
    std::vector<uint8_t> body(record.size);
    if (int s = copyRecordBytes(*db, addr, recordIndex, 0, record.size, body.data())) return s;
    for (int set : record.memberOf) {
        Link link;
        const int s = readLink(*db, set, addr, link);
        if (s == RDM_END) continue;
        if (s) return s;
        if (int u = unlinkMember(*db, set, addr, link)) return u;
    }
    for (int k : record.keyFields) {
        const Field& field = record.fields[size_t(k)];
        if (int s = deleteKey(*db, field, encodedKey(*db, record, field, body.data() + field.offset), addr)) return s;
    }
    {
        Query q(db->connection, Sql::DeleteRecord);
        q.bind(1, addr);
        if (int s = sqlStatus(q.step())) return s;
    }
    if (int s = scope.commit()) return s;
    forgetRecord(*db, addr);
    return RDM_OKAY;
}

} // namespace

extern "C" {

int dt_createrec(int recordType, const void* data, RdmTask* handle, int dbn) {
    Task* task;
    OpenDatabase* db;
    if (int status = enterDatabase(handle, dbn, task, db)) return status;
    if (!db->dictionary.recordByType(recordType) || !data) return RDM_BADARG;
    return createRecord(*task, *db, recordType - firstRecordType, static_cast<const uint8_t*>(data));
}

int dt_createempty(int recordType, RdmTask* handle, int dbn) {
    Task* task;
    OpenDatabase* db;
    if (int status = enterDatabase(handle, dbn, task, db)) return status;
    const RecordType* record = db->dictionary.recordByType(recordType);
    if (!record) return RDM_BADARG;
    const std::vector<uint8_t> zeros(record->size, 0);
    return createRecord(*task, *db, recordType - firstRecordType, zeros.data());
}

int dt_deleterec(RdmTask* handle, int dbn) { return deleteCurrent(handle, dbn, false); }

int dt_disdel(RdmTask* handle, int dbn) { return deleteCurrent(handle, dbn, true); }

int dt_initialize(RdmTask* handle, int dbn) {
    Task* task;
    OpenDatabase* db;
    if (int status = enterDatabase(handle, dbn, task, db)) return status;
    // Other tasks may hold records of a shared open in their currency: only the file's
    // one user may erase it.
    if (!db->exclusive) return RDM_NOTLOCKED;
    WriteScope scope(*task, *db);
    if (int s = scope.begin(0)) return s;
    for (Sql erase : {Sql::EraseRecords, Sql::EraseKeys, Sql::EraseMembers, Sql::EraseOwners})
        if (int s = sqlStatus(Query(db->connection, erase).step())) return s;
    if (int s = scope.commit()) return s;
    forgetAllRecords(*db);
    return RDM_OKAY;
}

int dt_readrec(void* buffer, RdmTask* handle, int dbn) {
    Task* task;
    OpenDatabase* db;
    if (int status = enterDatabase(handle, dbn, task, db)) return status;
    if (!buffer) return RDM_BADARG;
    if (!db->currency.record) return RDM_NOCURRENT;
    const int recordIndex = db->currency.recordIndex;
    const RecordType& record = db->dictionary.records[size_t(recordIndex)];
    return copyRecordBytes(*db, db->currency.record, recordIndex, 0, record.size, buffer);
}

int dt_writerec(const void* data, RdmTask* handle, int dbn) {
    Task* task;
    OpenDatabase* db;
    if (int status = enterDatabase(handle, dbn, task, db)) return status;
    if (!data) return RDM_BADARG;
    const RdmAddr addr = db->currency.record;
    const int recordIndex = db->currency.recordIndex;
    if (!addr) return RDM_NOCURRENT;
    const RecordType& record = db->dictionary.records[size_t(recordIndex)];
    const uint8_t* body = static_cast<const uint8_t*>(data);
    WriteScope scope(*task, *db);
    if (int s = scope.begin(recordIndex)) return s;
    std::vector<uint8_t> old(record.size);
    if (int s = copyRecordBytes(*db, addr, recordIndex, 0, record.size, old.data())) return s;
    // Keys first: a unique value taken by another record refuses the whole write.
    struct KeyChange {
        bool changed = false;
        std::string before, after;
    };
    std::vector<KeyChange> keys(record.keyFields.size());
    for (size_t i = 0; i < record.keyFields.size(); ++i) {
        const Field& field = record.fields[size_t(record.keyFields[i])];
        std::string before = encodedKey(*db, record, field, old.data() + field.offset);
        std::string after = encodedKey(*db, record, field, body + field.offset);
        if (before == after) continue;
        if (isOptionalKey(field.key)) {
            // An optional key follows the record only where its entry is stored.
            const int s = findKeyEntry(*db, field, before, addr);
            if (s == RDM_NOTFOUND) continue;
            if (s) return s;
        }
        if (isUniqueKey(field.key)) {
            RdmAddr holder = 0;
            const int s = findKeyHolder(*db, field, after, holder);
            if (s == RDM_OKAY) return RDM_DUPLICATE;
            if (s != RDM_NOTFOUND) return s;
        }
        keys[i] = {true, std::move(before), std::move(after)};
    }
    for (size_t i = 0; i < record.keyFields.size(); ++i) {
        if (!keys[i].changed) continue;
        const Field& field = record.fields[size_t(record.keyFields[i])];
        if (int s = deleteKey(*db, field, keys[i].before, addr)) return s;
        if (int s = insertKey(*db, field, keys[i].after, addr)) return s;
    }
    {
        Query q(db->connection, Sql::UpdateRecord);
        q.bind(1, addr).bind(2, body, record.size);
        if (int s = sqlStatus(q.step())) return s;
    }
    return scope.commit();
}

int dt_readfield(int fieldNumber, void* buffer, RdmTask* handle, int dbn) {
    Task* task;
    OpenDatabase* db;
    if (int status = enterDatabase(handle, dbn, task, db)) return status;
    const Field* field = db->dictionary.fieldByNumber(fieldNumber);
    if (!field || !buffer) return RDM_BADARG;
    if (!db->currency.record) return RDM_NOCURRENT;
    if (field->record != db->currency.recordIndex) return RDM_WRONGTYPE;
    return copyRecordBytes(*db, db->currency.record, field->record, field->offset, field->size, buffer);
}

int dt_rectype(int* recordType, RdmTask* handle, int dbn) {
    Task* task;
    OpenDatabase* db;
    if (int status = enterDatabase(handle, dbn, task, db)) return status;
    if (!recordType) return RDM_BADARG;
    if (!db->currency.record) return RDM_NOCURRENT;
    *recordType = firstRecordType + db->currency.recordIndex;
    return RDM_OKAY;
}

int dt_getaddr(RdmAddr* addr, RdmTask* handle, int dbn) {
    Task* task;
    OpenDatabase* db;
    if (int status = enterDatabase(handle, dbn, task, db)) return status;
    if (!addr) return RDM_BADARG;
    if (!db->currency.record) return RDM_NOCURRENT;
    *addr = db->currency.record;
    return RDM_OKAY;
}

int dt_setaddr(const RdmAddr* addr, RdmTask* handle, int dbn) {
    Task* task;
    OpenDatabase* db;
    if (int status = enterDatabase(handle, dbn, task, db)) return status;
    if (!addr) return RDM_BADARG;
    if (!*addr) return RDM_NOTFOUND;
    int recordIndex;
    if (int s = recordIndexAt(*db, *addr, recordIndex)) return s;
    makeCurrent(*db, *addr, recordIndex);
    return RDM_OKAY;
}

} // extern "C"
