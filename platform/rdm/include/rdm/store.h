// The object manager: a C++ layer over the engine's `dt_` operations. A task object
// (`StoreTask`, with the task operations of `RDXTask`), database objects (`StoreDb`, with
// the database operations of `RDXDb`) and record objects (`StoreObj`) that carry one
// record's address and data. Every operation answers the engine's 16-bit status: 0
// success, 1 end of a set or scan, 2 not found, 3 duplicate key, negative for errors
// (include/rdm/rdm.h).
//
// The engine takes its task in every call; the layer keeps one current task for the
// process (`StoreTask::MakeCurrent`), and a database object works with the task that was
// current when it was opened. The engine takes full paths: nothing here changes the
// process's current folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rdm/rdm.h"

typedef RdmAddr DbAddr;

class StoreDb;

// An engine task. The access mode ("x" exclusive, "s" shared, "r" read) is kept as given;
// the databases opened under the task open exclusively for "x", shared otherwise.
class RDM_EXPORT StoreTask {
public:
    explicit StoreTask(const char* accessMode);
    virtual ~StoreTask();
    StoreTask(const StoreTask&) = delete;
    StoreTask& operator=(const StoreTask&) = delete;

    // The task becomes the one the next database openings use.
    virtual void MakeCurrent();
    static StoreTask* Current();

    const char* AccessMode() const { return mode_.c_str(); }
    RdmTask* Handle() { return &task_; }

    // The operations of RDXTask.
    short lockcomm(int lockType);
    short setpages(int pages, int overflowPages);
    short checkid(const char* userId);
    short dbuserid(const char* userId);
    short setfiles(int count);
    short on_opt(long options);
    short dbtaf(const char* taskFile);
    short dblog(const char* logFile);
    short trbegin(const char* name);
    short trend();
    short trabort();
    // A read snapshot over the task's shared databases (see rdm.h).
    short readbegin();
    short readend();

    short status;  // 0 = usable

private:
    friend class StoreDb;
    int attach(StoreDb* db);  // the database number the engine gives it
    void detach(StoreDb* db);
    int numberOf(const StoreDb* db) const;

    RdmTask task_{};
    std::string mode_;
    std::vector<StoreDb*> open_;  // by database number
};

// One database of a task. `currentVariable` is the process-wide variable that names the
// current database; MakeCurrent stores the object there.
class RDM_EXPORT StoreDb {
public:
    StoreDb(const char* name, StoreDb** currentVariable);
    virtual ~StoreDb();
    StoreDb(const StoreDb&) = delete;
    StoreDb& operator=(const StoreDb&) = delete;

    // Full path of the database without extension.
    void SetName(const char* name);
    const char* Name() const { return name_.c_str(); }
    bool Open();
    bool Close();
    bool IsOpen() const { return task_ != nullptr; }
    virtual void MakeCurrent();
    StoreTask* Task() const { return task_; }

    // The operations of RDXDb on this database, with the engine's currency.
    short keyfind(long field, const void* value);
    short keyfrst(long field);
    short keylast(long field);
    short keynext(long field);
    short keyprev(long field);
    short curkey(long field);
    short keystore(long field);
    short keydel(long field);
    short recfrst(long recordType);
    short reclast(long recordType);
    // Storage order of the current record's type, from the current record.
    short recnext();
    short recprev();
    short crtype(long* recordType);
    short crget(DbAddr* addr);
    short crset(const DbAddr* addr);
    short recread(void* data);
    short recwrite(const void* data);
    short fillnew(long recordType, const void* data);
    short setor(long set);
    short setmr(long set);
    short findco(long set);
    short findfm(long set);
    short findnm(long set);
    short findpm(long set);
    short findlm(long set);
    short ismember(long set);
    short isowner(long set);
    short connect(long set);
    short discon(long set);
    short disdel();
    short members(long set, long* count);
    short initialize();

    short status;  // 0 = no error

private:
    friend class StoreTask;  // closing a task closes its databases
    short answer(int engineStatus);
    int number() const;

    std::string name_;
    StoreDb** current_;
    StoreTask* task_ = nullptr;
};

// A record object: the address of one record of a database and the record's data area,
// a buffer of the record's size that the derived class provides. The virtual operations
// answer true on the engine's status 0; Status() keeps the status they ended with.
class RDM_EXPORT StoreObj {
public:
    explicit StoreObj(StoreDb* db);
    virtual ~StoreObj();

    // The object's address becomes the current record.
    short CrSet();
    // The current record's address goes into the object.
    short CrGet();
    DbAddr& Addr() { return addr_; }
    StoreDb* Db() const { return db_; }
    void SetDb(StoreDb* db) { db_ = db; }
    short Status() const { return status_; }

    // The current record into the data area.
    virtual bool Read();
    virtual void* DataArea() = 0;
    virtual size_t RecDataSize() const = 0;
    // A new record of the type from the data area; it becomes the object's record.
    virtual bool NewObj(long recordType);
    // The data area into the object's record.
    virtual bool Write();
    // The object's record leaves its sets and is deleted.
    virtual bool Delete();
    virtual StoreObj* Clone() const = 0;

protected:
    bool ended(short status) {
        status_ = status;
        return status == 0;
    }

    StoreDb* db_;
    DbAddr addr_ = 0;
    short status_ = 0;
};
