// The engine's state: tasks, the databases each task has open, and each database's
// currency (what the task's operations on it are positioned on).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dictionary.h"
#include "rdm/rdm.h"
#include "storage.h"

namespace rdm {

struct SharedFile;

// Where a key scan or a record-type scan stands. A point between two entries (after a
// key find that missed) is a value with address 0: no record has address 0.
enum class Position : uint8_t { None, At, BeforeFirst, AfterLast };

struct KeyPosition {
    Position state = Position::None;
    std::string value;
    RdmAddr addr = 0;
};

struct ScanPosition {
    Position state = Position::None;
    RdmAddr addr = 0;
};

struct SetCurrency {
    RdmAddr owner = 0;
    RdmAddr member = 0;  // always a member of owner's chain, or 0
};

struct Currency {
    RdmAddr record = 0;
    int recordIndex = -1;
    std::vector<SetCurrency> sets;                // by set index
    std::vector<std::vector<KeyPosition>> keys;   // by record index, then field index
    std::vector<ScanPosition> scans;              // by record index
    int runningScan = -1;                         // record index of the last scan positioned
};

struct OpenDatabase {
    std::string name;
    SharedFile* file = nullptr;
    bool exclusive = false;
    bool readOnlyFile = false;
    bool inTransaction = false;  // this database's part of the task's transaction or batch has begun
    bool transactionMark = false; // within a batch: the task's transaction has its savepoint here
    bool inReadSnapshot = false; // this database takes part in the task's read snapshot
    Connection connection;
    Dictionary dictionary;
    Currency currency;
    std::string keyScratch;            // reused key encodings: no allocation per lookup
    std::vector<uint8_t> bodyScratch;  // reused record images
    // The image of the record that the last key find within a read snapshot (or an
    // exclusive open, below) reached, read by the same statement, so that the read which usually follows costs no second
    // lookup. It stands for the record while the snapshot holds other writers off and no
    // write or rollback of this task ran since: `changes` counts those (the snapshot's end
    // too), and the image is good while its count is current.
    struct FoundImage {
        RdmAddr addr = 0;
        int recordIndex = -1;
        uint64_t changes = 0;
        std::vector<uint8_t> body;
    } found;
    uint64_t changes = 1;
    // In an exclusive open (the file's only user, so an image stays good until this task
    // writes) a find brings its record's image only while finds are followed by reads of
    // the record they reach: the image is a second descent into the data, paid for nothing
    // by finds that only check a key or start a walk. `lastFind` is the record the last
    // find reached (0 after a miss) and whether it was read since.
    struct LastFind {
        RdmAddr addr = 0;
        bool read = false;
    } lastFind;
    bool readsFollowFinds = false;
};

// Records that the data may have changed (a write, a rollback, the end of a snapshot):
// the found image is no longer trusted.
inline void dataMayHaveChanged(OpenDatabase& db) { ++db.changes; }

struct Task {
    uint32_t serial = 0;
    std::vector<std::unique_ptr<OpenDatabase>> databases;  // index = database number
    int current = 0;
    char mode = 0;  // 'x' or 's' once a first open has run
    int32_t options = 0;
    bool inTransaction = false;
    bool inBatch = false;       // between dt_batchbegin and dt_batchend
    bool readSnapshot = false;  // between dt_readbegin and dt_readend
    std::string transactionId;
    std::string taskFile, logFile, userId;
    int lockComm = 3, pages = 0, overflowPages = 0, maxFiles = 0;
};

// The task that a handle names, or null.
Task* findTask(const RdmTask* handle);
// Task and database of a database call; RDM_BADTASK or RDM_DBNOTOPEN when missing.
int enterDatabase(const RdmTask* handle, int dbn, Task*& task, OpenDatabase*& db);

// Opening and closing one database of a task.
int openDatabase(Task& task, const std::string& name, char mode, std::unique_ptr<OpenDatabase>& out);
void closeDatabase(Task& task, OpenDatabase& db);
// Commits what a database holds of the task's batch, less a transaction not ended.
void finishBatch(OpenDatabase& db);

// The engine status of a failed SQLite call.
int sqlStatus(int sqliteCode);

// The encoded key of a field of a record image.
const std::string& encodedKey(OpenDatabase& db, const RecordType& record, const Field& field, const uint8_t* body);

// Brackets one write: refuses it when the task may not write the record type, joins the
// task's transaction, and undoes every partial change unless commit() is reached.
class WriteScope {
public:
    WriteScope(Task& task, OpenDatabase& db) : task_(task), db_(db) {}
    ~WriteScope();
    int begin(int recordIndex);
    // A write that also changes records of another type (the members a delete
    // disconnects) needs that type's write lock too.
    int alsoWrites(int recordIndex) const;
    int commit();

private:
    Task& task_;
    OpenDatabase& db_;
    bool open_ = false;
};

// Currency changes that follow from data changes.
void forgetRecord(OpenDatabase& db, RdmAddr addr);
void forgetAllRecords(OpenDatabase& db);
void makeCurrent(OpenDatabase& db, RdmAddr addr, int recordIndex);

} // namespace rdm
