// The session's database task and the classes through which queries reach it:
//   CDbm               the task and its open databases (in database-number order), and
//                      the one-call record operations the queries chain;
//   CDbCursor          the manager a query works on;
//   CBlbxDbUser        the base of every query object: the cursor, the session and
//                      whether this object owns the session's manager;
//   CSessionDatabases  the session's own database set, which opens what a query asks
//                      for, in the session's access mode, reusing what is open.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "call_trace.h"
#include "rdm/rdm.h"

namespace blobex {

class CBlbxSession;

class CDbm {
public:
    explicit CDbm(const std::string& userId);
    ~CDbm();
    CDbm(const CDbm&) = delete;
    CDbm& operator=(const CDbm&) = delete;

    int OpenTask(const std::string& folder, const std::string& taskFileName, uint16_t accessIndex,
                 uint16_t logKind, int maxOpenFiles);
    void CloseTask();
    void SetPages(int32_t databasePages, int32_t overflowPages);
    int OpenDb(const std::vector<std::string>& paths);
    int OpenNewDb(const std::string& path);
    void CloseDb();
    int IsOpenBD(const std::string& path);
    // Appends the open database names; their number.
    uint16_t GetDbList(std::vector<std::string>& list) const;

    uint16_t State() const { return state_; }
    uint16_t AccessIndex() const { return accessIndex_; }
    const std::vector<std::string>& OpenNames() const { return openNames_; }
    const std::string& TaskFile() const { return taskFile_; }
    const std::string& LogFile() const { return logFile_; }

    // One engine call each, on the task's current database; the engine's status as it is.
    int SelectDb(int number);
    int GetCurrentAddress(RdmAddr* address);
    int SetCurrentAddress(const RdmAddr* address);
    int ReadField(int field, void* buffer);
    int ReadRecord(void* buffer);
    int WriteRecord(const void* buffer);
    int ReadOwnerField(int set, int field, void* buffer);
    int FindKey(int field, const void* value);
    int FirstKey(int field);
    int NextKey(int field);
    int PrevKey(int field);
    int MakeOwner(int set);
    int MakeMember(int set);
    int FindFirstMember(int set);
    int FindNextMember(int set);
    int FindOwner(int set);
    int CountMembers(int set, int32_t* count);
    int IsMember(int set);
    int FirstOfType(int recordType);
    int NextOfType();
    int CreateRecord(int recordType, const void* buffer);
    int DeleteRecord();
    int Connect(int set);
    int LockType(int recordType, const char* mode);
    int UnlockType(int recordType);
    int BeginTransaction();
    int EndTransaction();
    int AbortTransaction();
    // The engine's read snapshot over the task's shared databases (see CDbReadSnapshot).
    int BeginRead();
    int EndRead();
    // Whether a record operation met a damaged database file (the engine's -5) since the
    // last ForgetDamage: a query that read one reports it instead of a partial answer.
    bool DamageSeen() const { return damageSeen_; }
    void ForgetDamage() { damageSeen_ = false; }

private:
    bool dictionaryUsable(const std::string& path, bool forWriting, const char* failureText);
    void closeAllDatabases();
    int note(int status);

    uint16_t accessIndex_ = 0;
    uint16_t state_ = 0; // 0 no task, 1 task open, 2 databases open
    uint16_t logKind_ = 0;
    int32_t databasePages_ = 33;
    int32_t overflowPages_ = 5;
    std::string userId_;
    std::string taskFile_;
    std::string logFile_;
    std::vector<std::string> openNames_;
    RdmTask task_{};
    CCallTrace trace_;
    bool damageSeen_ = false;
};

// Brackets the reads of one query export: a shared open then checks the file's lock once
// for the whole query instead of once per record, and the next call sees what other
// processes have committed since. Begin it after the query's databases are open and keep
// writes outside it. A bracket the engine refuses (inside another one or a transaction)
// leaves the reads to run one by one, as without it.
class CDbReadSnapshot {
public:
    explicit CDbReadSnapshot(CDbm& dbm) : dbm_(dbm), begun_(dbm.BeginRead() == 0) {}
    ~CDbReadSnapshot()
    {
        if (begun_) dbm_.EndRead();
    }
    CDbReadSnapshot(const CDbReadSnapshot&) = delete;
    CDbReadSnapshot& operator=(const CDbReadSnapshot&) = delete;
    bool Begun() const { return begun_; }

private:
    CDbm& dbm_;
    bool begun_;
};

class CDbCursor {
public:
    CDbm* GetDbm() const { return dbm_; }
    void SetDbm(CDbm* dbm) { dbm_ = dbm; }

private:
    CDbm* dbm_ = nullptr;
};

class CBlbxDbUser : public CDbCursor {
public:
    CBlbxDbUser(CBlbxSession& session, bool owner, const std::string& userId);
    virtual ~CBlbxDbUser();
    CBlbxDbUser(const CBlbxDbUser&) = delete;
    CBlbxDbUser& operator=(const CBlbxDbUser&) = delete;

    void SetOpenIds(const std::vector<uint16_t>* ids);
    int AddOpenId(uint16_t id);
    int IndexOfId(uint16_t id) const;
    bool SelectIndex(size_t index);
    bool SelectId(uint16_t id);
    uint16_t GetOpenMode() const;
    void SetOpenMode(uint16_t mode);
    size_t OpenCount() const;
    void CloseAll();
    uint16_t GetDbList(std::vector<std::string>& list) const;
    int IsOpen(const std::string& path) const;

protected:
    CBlbxSession& session_;
    bool owner_;
};

class CSessionDatabases : public CBlbxDbUser {
public:
    CSessionDatabases(const std::string& sessionName, const std::string& directory, CBlbxSession& session,
                      uint16_t logKind);

    int OpenDatabases(const std::vector<uint16_t>& ids, const std::vector<std::string>& paths, uint16_t mode);
    int OpenDatabase(uint16_t id, const std::string& path, uint16_t mode);
    // Closes the databases and the task (the session's end).
    void CloseTask();

private:
    std::string sessionName_;
    uint16_t logKind_;
    std::string directory_;
};

} // namespace blobex
