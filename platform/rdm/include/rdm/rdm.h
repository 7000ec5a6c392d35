// The catalogue database engine: network-model databases (record types, keys, sets) kept
// in one SQLite file each. Every operation takes the caller's task handle last; database
// operations take the task and a database number (-1 = the task's current database).
// Every operation returns a status: 0 success, a positive status for an ordinary outcome
// (end of a walk, key not found, duplicate key, held by another task), a negative one for
// an error. platform/rdm/README.md states the rules callers rely on.
#pragma once

#include <stdint.h>

#ifndef RDM_EXPORT
#define RDM_EXPORT __attribute__((visibility("default")))
#endif

// Statuses that callers test.
#define RDM_OKAY 0
#define RDM_END 1          // no further member, key or record; not a member; no members
#define RDM_NOTFOUND 2     // key value not stored; address names no record
#define RDM_DUPLICATE 3    // a unique key already holds the value: nothing was changed
#define RDM_UNAVAIL 4      // another task holds the database or record type (open, lock, busy)
#define RDM_DBNOTOPEN 103  // the database number names no open database of the task

// Errors.
#define RDM_BADTASK (-1)      // the task handle names no open task
#define RDM_BADARG (-2)       // unknown record type, field or set; bad mode, name or value
#define RDM_NOCURRENT (-3)    // no current record (or owner, member) to work on
#define RDM_NOFILE (-4)       // the database file is missing or cannot be opened
#define RDM_BADFILE (-5)      // not a database of this engine, or damaged
#define RDM_IOERROR (-6)      // the storage failed during the operation
#define RDM_READONLY (-7)     // write refused: read access, or a file that cannot be written
#define RDM_NOTLOCKED (-8)    // shared open: write without a write lock; free without a lock
#define RDM_TRANSACTION (-9)  // begin inside a transaction; end or abort outside one
#define RDM_WRONGTYPE (-10)   // record of the wrong type for the set or field
#define RDM_CONNECTED (-11)   // the record is already a member of the set
#define RDM_HASMEMBERS (-12)  // delete of a record that still owns members
#define RDM_TOOMANY (-13)     // too many tasks or databases open
#define RDM_FULL (-14)        // no database address left
#define RDM_ALREADYOPEN (-15) // first open with databases open; a database opened twice

// No record of any database is larger.
#define RDM_MAX_RECORD_SIZE 32768

// Task option: the task only reads (writes and write locks are refused).
#define RDM_READACCESS 0x800

#ifdef __cplusplus
extern "C" {
#endif

// The task handle: 8 bytes owned by the caller, filled by dt_opentask. It holds a slot of
// the engine's task table and a serial number, never a pointer.
typedef struct RdmTask {
    uint32_t slot;
    uint32_t serial;
} RdmTask;

// A database address: names one stored record of a database, 0 = none.
typedef uint32_t RdmAddr;

// Tasks.
RDM_EXPORT int dt_opentask(RdmTask* task);
RDM_EXPORT int dt_closetask(RdmTask* task);
RDM_EXPORT int dt_dbtaf(const char* taskFile, RdmTask* task);
RDM_EXPORT int dt_dblog(const char* logFile, RdmTask* task);
RDM_EXPORT int dt_dbuserid(const char* userId, RdmTask* task);
RDM_EXPORT int dt_checkid(const char* userId, RdmTask* task);
RDM_EXPORT int dt_lockcomm(int kind, RdmTask* task);
RDM_EXPORT int dt_setpages(int pages, int overflowPages, RdmTask* task);
RDM_EXPORT int dt_setfiles(int count, RdmTask* task);
RDM_EXPORT int dt_optionon(int32_t option, RdmTask* task);
RDM_EXPORT int dt_optionoff(int32_t option, RdmTask* task);

// Databases of a task: names separated by ';', each a path without extension; the file
// is that path followed by ".dbd". Mode "x" exclusive or "s" shared.
RDM_EXPORT int dt_open(const char* names, const char* mode, RdmTask* task);
RDM_EXPORT int dt_iopen(const char* names, RdmTask* task);
RDM_EXPORT int dt_dbclose(RdmTask* task, int dbn);
RDM_EXPORT int dt_freeall(RdmTask* task);
RDM_EXPORT int dt_closeall(RdmTask* task);
RDM_EXPORT int dt_setdb(int dbn, RdmTask* task);

// Transactions of a task (over all its databases).
RDM_EXPORT int dt_transbegin(const char* id, RdmTask* task);
RDM_EXPORT int dt_transend(RdmTask* task);
RDM_EXPORT int dt_transabort(RdmTask* task);

// A batch of a task's commits: between the two calls every write outside a transaction
// and every transaction end is kept in one open transaction per database and reaches the
// file at dt_batchend, so that a long run of small writes pays for one commit. Each write
// and each transaction still succeeds or is undone on its own; only the moment the file
// holds them (for other tasks and after a crash) is the end of the batch.
RDM_EXPORT int dt_batchbegin(RdmTask* task);
RDM_EXPORT int dt_batchend(RdmTask* task);

// A read snapshot of a task's shared databases: between the two calls the file's lock is
// taken once (at the first read) instead of once per operation, and every read sees the
// state of that moment; writes and transactions wait for the end.
RDM_EXPORT int dt_readbegin(RdmTask* task);
RDM_EXPORT int dt_readend(RdmTask* task);

// Record-type locks: mode "r" or "w".
RDM_EXPORT int dt_locktype(int recordType, const char* mode, RdmTask* task, int dbn);
RDM_EXPORT int dt_freetype(int recordType, RdmTask* task, int dbn);

// Records.
RDM_EXPORT int dt_createrec(int recordType, const void* data, RdmTask* task, int dbn);
RDM_EXPORT int dt_createempty(int recordType, RdmTask* task, int dbn);
RDM_EXPORT int dt_deleterec(RdmTask* task, int dbn);
RDM_EXPORT int dt_readrec(void* buffer, RdmTask* task, int dbn);
RDM_EXPORT int dt_writerec(const void* data, RdmTask* task, int dbn);
RDM_EXPORT int dt_readfield(int field, void* buffer, RdmTask* task, int dbn);
RDM_EXPORT int dt_rectype(int* recordType, RdmTask* task, int dbn);
RDM_EXPORT int dt_getaddr(RdmAddr* addr, RdmTask* task, int dbn);
RDM_EXPORT int dt_setaddr(const RdmAddr* addr, RdmTask* task, int dbn);
// Takes the current record out of every set it is a member of, disconnects the members
// of every set it owns, then deletes it (dt_deleterec refuses an owner with members).
RDM_EXPORT int dt_disdel(RdmTask* task, int dbn);
// Erases every record of the database and keeps its dictionary; an exclusive open only
// (RDM_NOTLOCKED on a shared one).
RDM_EXPORT int dt_initialize(RdmTask* task, int dbn);

// Keys.
RDM_EXPORT int dt_keyfind(int field, const void* value, RdmTask* task, int dbn);
RDM_EXPORT int dt_keyfirst(int field, RdmTask* task, int dbn);
RDM_EXPORT int dt_keylast(int field, RdmTask* task, int dbn);
RDM_EXPORT int dt_keynext(int field, RdmTask* task, int dbn);
RDM_EXPORT int dt_keyprev(int field, RdmTask* task, int dbn);
// Puts the key position on the current record's own entry of the field (among
// duplicates, its own): RDM_NOTFOUND when an optional key holds no entry for it.
RDM_EXPORT int dt_curkey(int field, RdmTask* task, int dbn);
// Stores (deletes) the current record's entry of an optional key: RDM_DUPLICATE when it is
// stored already or a unique key's value is taken, RDM_NOTFOUND when there is none to
// delete, RDM_BADARG for a key that every record carries.
RDM_EXPORT int dt_keystore(int field, RdmTask* task, int dbn);
RDM_EXPORT int dt_keydel(int field, RdmTask* task, int dbn);

// Sets.
RDM_EXPORT int dt_connect(int set, RdmTask* task, int dbn);
RDM_EXPORT int dt_disconnect(int set, RdmTask* task, int dbn);
RDM_EXPORT int dt_firstmember(int set, RdmTask* task, int dbn);
RDM_EXPORT int dt_lastmember(int set, RdmTask* task, int dbn);
RDM_EXPORT int dt_nextmember(int set, RdmTask* task, int dbn);
RDM_EXPORT int dt_prevmember(int set, RdmTask* task, int dbn);
RDM_EXPORT int dt_findowner(int set, RdmTask* task, int dbn);
RDM_EXPORT int dt_owneraddr(int set, RdmAddr* addr, RdmTask* task, int dbn);
RDM_EXPORT int dt_setowneraddr(int set, const RdmAddr* addr, RdmTask* task, int dbn);
RDM_EXPORT int dt_setmemberaddr(int set, const RdmAddr* addr, RdmTask* task, int dbn);
RDM_EXPORT int dt_setowner(int set, RdmTask* task, int dbn);
RDM_EXPORT int dt_setmember(int set, RdmTask* task, int dbn);
RDM_EXPORT int dt_ismember(int set, RdmTask* task, int dbn);
RDM_EXPORT int dt_isowner(int set, RdmTask* task, int dbn);
RDM_EXPORT int dt_countmembers(int set, int32_t* count, RdmTask* task, int dbn);
RDM_EXPORT int dt_readownerfield(int set, int field, void* buffer, RdmTask* task, int dbn);

// Record-type scans in creation order.
RDM_EXPORT int dt_firstoftype(int recordType, RdmTask* task, int dbn);
RDM_EXPORT int dt_lastoftype(int recordType, RdmTask* task, int dbn);
RDM_EXPORT int dt_nextoftype(RdmTask* task, int dbn);
RDM_EXPORT int dt_prevoftype(RdmTask* task, int dbn);
RDM_EXPORT int dt_settypepos(int recordType, RdmTask* task, int dbn);

#ifdef __cplusplus
}
#endif
