// Record-type scans: the records of one type in the order of their creation. Each type
// has its own scan position per task; next and previous continue the scan of the type
// that was positioned last, wherever other operations moved the current record since.
#include "record_store.h"

using namespace rdm;

namespace {

int moveScan(OpenDatabase& db, int recordIndex, Sql which, Position beyond) {
    ScanPosition& position = db.currency.scans[size_t(recordIndex)];
    db.currency.runningScan = recordIndex;
    Query q(db.connection, which);
    q.bind(1, firstRecordType + recordIndex);
    if (which == Sql::TypeNext || which == Sql::TypePrev) q.bind(2, position.addr);
    const int rc = q.step();
    if (rc == SQLITE_DONE) {
        position.state = beyond;
        return RDM_END;
    }
    if (rc != SQLITE_ROW) return sqlStatus(rc);
    RdmAddr addr;
    if (!q.address(0, addr)) return RDM_BADFILE;
    // A damaged table can answer an address that is not past the position (its index out
    // of order): taken as it comes, the scan would visit the same record for ever.
    if ((which == Sql::TypeNext && addr <= position.addr) || (which == Sql::TypePrev && addr >= position.addr))
        return RDM_BADFILE;
    position = ScanPosition{Position::At, addr};
    makeCurrent(db, position.addr, recordIndex);
    return RDM_OKAY;
}

int step(RdmTask* handle, int dbn, bool forward) {
    Task* task;
    OpenDatabase* db;
    if (int status = enterDatabase(handle, dbn, task, db)) return status;
    const int recordIndex = db->currency.runningScan;
    if (recordIndex < 0) return RDM_NOCURRENT;
    const Position state = db->currency.scans[size_t(recordIndex)].state;
    const Position beyond = forward ? Position::AfterLast : Position::BeforeFirst;
    if (state == beyond) return RDM_END;
    if (state != Position::At)
        return moveScan(*db, recordIndex, forward ? Sql::TypeFirst : Sql::TypeLast, beyond);
    return moveScan(*db, recordIndex, forward ? Sql::TypeNext : Sql::TypePrev, beyond);
}

int end(RdmTask* handle, int dbn, int recordType, bool first) {
    Task* task;
    OpenDatabase* db;
    if (int status = enterDatabase(handle, dbn, task, db)) return status;
    if (!db->dictionary.recordByType(recordType)) return RDM_BADARG;
    return moveScan(*db, recordType - firstRecordType, first ? Sql::TypeFirst : Sql::TypeLast, Position::None);
}

} // namespace

extern "C" {

int dt_firstoftype(int recordType, RdmTask* handle, int dbn) { return end(handle, dbn, recordType, true); }

int dt_lastoftype(int recordType, RdmTask* handle, int dbn) { return end(handle, dbn, recordType, false); }

int dt_nextoftype(RdmTask* handle, int dbn) { return step(handle, dbn, true); }

int dt_prevoftype(RdmTask* handle, int dbn) { return step(handle, dbn, false); }

int dt_settypepos(int recordType, RdmTask* handle, int dbn) {
    Task* task;
    OpenDatabase* db;
    if (int status = enterDatabase(handle, dbn, task, db)) return status;
    if (!db->dictionary.recordByType(recordType)) return RDM_BADARG;
    const int recordIndex = recordType - firstRecordType;
    if (!db->currency.record) return RDM_NOCURRENT;
    if (db->currency.recordIndex != recordIndex) return RDM_WRONGTYPE;
    db->currency.scans[size_t(recordIndex)] = ScanPosition{Position::At, db->currency.record};
    db->currency.runningScan = recordIndex;
    return RDM_OKAY;
}

} // extern "C"
