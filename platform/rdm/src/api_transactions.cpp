// Transactions, record-type locks and the bracket around every write.
//
// A task's transaction spans all its databases: each database joins it at its first
// write, and the end commits (the abort rolls back) every database that joined. Outside
// a transaction every write is committed before the call returns.
//
// A batch keeps one SQL transaction open per database that joins it, so that commits
// reach the file together at its end: a write outside a transaction is released into the
// batch, and a transaction within it is a savepoint that its end releases and its abort
// rolls back. What each write and transaction undoes on failure is therefore unchanged.
#include <sqlite3.h>

#include <cstring>

#include "engine.h"
#include "file_locks.h"

namespace rdm {

WriteScope::~WriteScope() {
    if (!open_) return;
    Query(db_.connection, Sql::RollbackTo).step();
    Query(db_.connection, Sql::Release).step();
}

int WriteScope::begin(int recordIndex) {
    dataMayHaveChanged(db_);
    if ((task_.options & RDM_READACCESS) || db_.readOnlyFile) return RDM_READONLY;
    if (task_.readSnapshot) return RDM_TRANSACTION;
    // A shared open writes only the record types it holds a write lock on; an exclusive
    // open is the file's only user and needs none.
    if (!db_.exclusive && !holdsWriteLock(db_.file, recordIndex, &db_)) return RDM_NOTLOCKED;
    if ((task_.inTransaction || task_.inBatch) && !db_.inTransaction) {
        const int rc = Query(db_.connection, Sql::Begin).step();
        if (rc != SQLITE_DONE) return sqlStatus(rc);
        db_.inTransaction = true;
    }
    if (task_.inTransaction && task_.inBatch && !db_.transactionMark) {
        const int rc = Query(db_.connection, Sql::MarkTransaction).step();
        if (rc != SQLITE_DONE) return sqlStatus(rc);
        db_.transactionMark = true;
    }
    const int rc = Query(db_.connection, Sql::Savepoint).step();
    if (rc != SQLITE_DONE) return sqlStatus(rc);
    open_ = true;
    return RDM_OKAY;
}

int WriteScope::alsoWrites(int recordIndex) const {
    return db_.exclusive || holdsWriteLock(db_.file, recordIndex, &db_) ? RDM_OKAY : RDM_NOTLOCKED;
}

int WriteScope::commit() {
    const int rc = Query(db_.connection, Sql::Release).step();
    if (rc != SQLITE_DONE) return sqlStatus(rc);
    open_ = false;
    return RDM_OKAY;
}

void makeCurrent(OpenDatabase& db, RdmAddr addr, int recordIndex) {
    db.currency.record = addr;
    db.currency.recordIndex = recordIndex;
}

void forgetRecord(OpenDatabase& db, RdmAddr addr) {
    Currency& c = db.currency;
    if (c.record == addr) makeCurrent(db, 0, -1);
    for (SetCurrency& s : c.sets) {
        if (s.owner == addr) s = SetCurrency();
        if (s.member == addr) s.member = 0;
    }
}

void forgetAllRecords(OpenDatabase& db) {
    Currency& c = db.currency;
    makeCurrent(db, 0, -1);
    for (SetCurrency& s : c.sets) s = SetCurrency();
    for (auto& fields : c.keys)
        for (KeyPosition& k : fields) k = KeyPosition();
    for (ScanPosition& scan : c.scans) scan = ScanPosition();
    c.runningScan = -1;
}

namespace {

bool recordExists(OpenDatabase& db, RdmAddr addr) {
    Query q(db.connection, Sql::RecordTypeOf);
    q.bind(1, addr);
    return q.step() == SQLITE_ROW;
}

// After a rollback, currency may name records that the rollback took away (or members
// whose connection it undid): those positions are dropped.
void dropVanishedCurrency(OpenDatabase& db) {
    Currency& c = db.currency;
    if (c.record && !recordExists(db, c.record)) makeCurrent(db, 0, -1);
    for (size_t i = 0; i < c.sets.size(); ++i) {
        SetCurrency& s = c.sets[i];
        if (s.owner && !recordExists(db, s.owner)) s = SetCurrency();
        if (s.member) {
            Query q(db.connection, Sql::MemberGet);
            q.bind(1, int64_t(firstSetNumber + i)).bind(2, s.member);
            RdmAddr owner;
            if (q.step() != SQLITE_ROW || !q.address(0, owner) || owner != s.owner) s.member = 0;
        }
    }
}

// Undoes the savepoint of the task's transaction within a batch; the batch's earlier
// commits stay.
void rollBackTransactionMark(OpenDatabase& db) {
    Query(db.connection, Sql::RollbackTransaction).step();
    Query(db.connection, Sql::ReleaseTransaction).step();
    db.transactionMark = false;
    dataMayHaveChanged(db);
    dropVanishedCurrency(db);
}

// Commits what a database holds of the task's transaction or batch; on failure nothing of
// it stays, and the currency that named what vanished is dropped.
int commitDatabase(OpenDatabase& db) {
    int status = RDM_OKAY;
    const int rc = Query(db.connection, Sql::Commit).step();
    if (rc != SQLITE_DONE) {
        status = sqlStatus(rc);
        Query(db.connection, Sql::Rollback).step();
        dataMayHaveChanged(db);
        dropVanishedCurrency(db);
    }
    db.inTransaction = false;
    return status;
}

} // namespace

void finishBatch(OpenDatabase& db) {
    if (!db.inTransaction) return;
    if (db.transactionMark) rollBackTransactionMark(db);
    commitDatabase(db);
}

} // namespace rdm

using namespace rdm;

extern "C" {

int dt_transbegin(const char* id, RdmTask* handle) {
    Task* task = findTask(handle);
    if (!task) return RDM_BADTASK;
    if (!id || !id[0] || std::strlen(id) > 32) return RDM_BADARG;
    if (task->inTransaction || task->readSnapshot) return RDM_TRANSACTION;
    task->inTransaction = true;
    task->transactionId = id;
    return RDM_OKAY;
}

int dt_transend(RdmTask* handle) {
    Task* task = findTask(handle);
    if (!task) return RDM_BADTASK;
    if (!task->inTransaction) return RDM_TRANSACTION;
    int status = RDM_OKAY;
    for (auto& db : task->databases) {
        if (!db->inTransaction) continue;
        if (task->inBatch) {
            // Kept in the batch: the transaction's savepoint joins what the batch holds.
            if (db->transactionMark) Query(db->connection, Sql::ReleaseTransaction).step();
            db->transactionMark = false;
            continue;
        }
        const int s = commitDatabase(*db);
        if (status == RDM_OKAY) status = s;
    }
    task->inTransaction = false;
    task->transactionId.clear();
    return status;
}

int dt_transabort(RdmTask* handle) {
    Task* task = findTask(handle);
    if (!task) return RDM_BADTASK;
    if (!task->inTransaction) return RDM_TRANSACTION;
    for (auto& db : task->databases) {
        if (!db->inTransaction) continue;
        if (task->inBatch) {
            if (db->transactionMark) rollBackTransactionMark(*db);
            continue;
        }
        Query(db->connection, Sql::Rollback).step();
        db->inTransaction = false;
        dataMayHaveChanged(*db);
        dropVanishedCurrency(*db);
    }
    task->inTransaction = false;
    task->transactionId.clear();
    return RDM_OKAY;
}

int dt_batchbegin(RdmTask* handle) {
    Task* task = findTask(handle);
    if (!task) return RDM_BADTASK;
    if (task->inTransaction || task->inBatch || task->readSnapshot) return RDM_TRANSACTION;
    task->inBatch = true;
    return RDM_OKAY;
}

// Commits every database that joined the batch; the first failing status is answered,
// and a database whose commit fails keeps nothing of the batch.
int dt_batchend(RdmTask* handle) {
    Task* task = findTask(handle);
    if (!task) return RDM_BADTASK;
    if (!task->inBatch || task->inTransaction) return RDM_TRANSACTION;
    int status = RDM_OKAY;
    for (auto& db : task->databases) {
        if (!db->inTransaction) continue;
        const int s = commitDatabase(*db);
        if (status == RDM_OKAY) status = s;
    }
    task->inBatch = false;
    return status;
}

int dt_readbegin(RdmTask* handle) {
    Task* task = findTask(handle);
    if (!task) return RDM_BADTASK;
    if (task->inTransaction || task->readSnapshot) return RDM_TRANSACTION;
    // An exclusive open keeps its file lock anyway; only shared opens need the snapshot.
    // The deferred begin takes no lock yet: the first read takes it and keeps it. A
    // database that joined a batch holds its lock already and reads what the batch wrote.
    for (auto& db : task->databases) {
        if (db->exclusive || db->inTransaction) continue;
        const int rc = Query(db->connection, Sql::BeginRead).step();
        if (rc != SQLITE_DONE) {
            for (auto& begun : task->databases)
                if (begun->inReadSnapshot) {
                    Query(begun->connection, Sql::Commit).step();
                    begun->inReadSnapshot = false;
                }
            return sqlStatus(rc);
        }
        db->inReadSnapshot = true;
    }
    task->readSnapshot = true;
    return RDM_OKAY;
}

int dt_readend(RdmTask* handle) {
    Task* task = findTask(handle);
    if (!task) return RDM_BADTASK;
    if (!task->readSnapshot) return RDM_TRANSACTION;
    for (auto& db : task->databases) {
        if (!db->inReadSnapshot) continue;
        // Nothing was written: ending the read gives the file's lock back.
        if (Query(db->connection, Sql::Commit).step() != SQLITE_DONE) Query(db->connection, Sql::Rollback).step();
        db->inReadSnapshot = false;
        dataMayHaveChanged(*db);
    }
    task->readSnapshot = false;
    return RDM_OKAY;
}

int dt_locktype(int recordType, const char* mode, RdmTask* handle, int dbn) {
    Task* task;
    OpenDatabase* db;
    if (int status = enterDatabase(handle, dbn, task, db)) return status;
    if (!db->dictionary.recordByType(recordType)) return RDM_BADARG;
    if (!mode || (std::strcmp(mode, "r") != 0 && std::strcmp(mode, "w") != 0)) return RDM_BADARG;
    const bool write = mode[0] == 'w';
    if (write && ((task->options & RDM_READACCESS) || db->readOnlyFile)) return RDM_READONLY;
    return lockRecordType(db->file, recordType - firstRecordType, write, db);
}

int dt_freetype(int recordType, RdmTask* handle, int dbn) {
    Task* task;
    OpenDatabase* db;
    if (int status = enterDatabase(handle, dbn, task, db)) return status;
    if (!db->dictionary.recordByType(recordType)) return RDM_BADARG;
    return freeRecordType(db->file, recordType - firstRecordType, db);
}

} // extern "C"
