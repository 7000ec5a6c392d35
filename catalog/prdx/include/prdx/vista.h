// An object face on the catalogue database engine: one engine task with the databases
// opened in it (VistaTask), a task configured in one go for an application
// (VistaAppTask), one database of a task (VistaDb) and a transaction scope
// (VistaTransaction). The article catalogues of this library and the additional
// catalogue's data layer build on these classes.
#pragma once

#include <string>
#include <vector>

#include "rdm/rdm.h"
#include "win32/types.h"

class VistaDb;

// One engine task: its handle, the open mode of its databases and the databases it knows,
// in two lists: active (open in the engine, in database-number order) and inactive.
class BUSPLAN_EXPORT VistaTask {
public:
    // Access "r" opens the databases shared ("s") and read-only; "x" and "s" as given.
    explicit VistaTask(const char* accessMode);
    virtual ~VistaTask();

    VistaTask(const VistaTask&) = delete;
    VistaTask& operator=(const VistaTask&) = delete;

    const char* GetOpenMode() const { return m_szOpenMode; }
    RdmTask* GetHandle() const { return m_pTask; }
    BOOL IsWritable() const { return m_bWritable; }

    // The database of that name: a known one, else a new one in the inactive list (none
    // when that list is full).
    VistaDb* GetDb(const char* name);
    // The first database of the active, then of the inactive list with exactly that name.
    VistaDb* FindDb(const char* name) const;
    BOOL ActivateDb(VistaDb* db);
    BOOL DeactivateDb(VistaDb* db);
    BOOL RemoveDb(VistaDb* db);

    int GetActiveCount() const { return m_nActive; }
    int GetInactiveCount() const { return m_nInactive; }

    // A list holds at most this many databases.
    static constexpr int maxDatabases = 14;

private:
    friend class VistaDb;
    static BOOL moveBetween(VistaDb** from, int& fromCount, bool fromActive, VistaDb** to,
                            int& toCount, bool toActive, VistaDb* db);

    RdmTask* m_pTask;
    char m_szOpenMode[2];
    BOOL m_bWritable;
    int m_nActive = 0;
    int m_nInactive = 0;
    VistaDb* m_active[maxDatabases + 1] = {};
    VistaDb* m_inactive[maxDatabases + 1] = {};
};

// A task configured for one application id; IsReady tells whether every step succeeded.
// It keeps the nesting depth of the task's transaction.
class BUSPLAN_EXPORT VistaAppTask : public VistaTask {
public:
    VistaAppTask(const char* applicationId, const char* taskFilePath, const char* accessMode,
                 int lockKind, WORD maxOpenFiles);

    BOOL IsReady() const { return m_bReady; }
    int BeginTransaction(const char* id);
    void EndTransaction();
    void AbortTransaction();
    int GetTransactionDepth() const { return m_nDepth; }

private:
    bool configure(const char* applicationId, const char* taskFilePath, const char* accessMode,
                   int lockKind, WORD maxOpenFiles);

    int m_nDepth = 0;
    BOOL m_bReady = FALSE;
    BOOL m_bNotReadOnly = FALSE;
};

// One database (or several named together, separated by ';') of a task. Every engine call
// on records, keys and sets goes through one of its operations, which keeps the call's
// status.
class BUSPLAN_EXPORT VistaDb {
public:
    VistaDb(VistaTask* task, const char* name);
    virtual ~VistaDb();

    VistaDb(const VistaDb&) = delete;
    VistaDb& operator=(const VistaDb&) = delete;

    BOOL Open();
    BOOL Close();
    const char* GetName() const { return m_name.c_str(); }
    void SetDbNumber(int number) { m_nDbNumber = number; }
    int GetDbNumber() const { return m_nDbNumber; }
    int GetStatus() const { return m_nStatus; }
    BOOL IsOpen() const { return m_bOpen; }
    int GetOpenCount() const { return m_nOpenCount; }
    VistaTask* GetTask() const { return m_pTask; }

    // Record-level engine calls; each returns the engine status and keeps it.
    int Connect(int set);
    int Disconnect(int set);
    int GetCurrentAddress(RdmAddr* address);
    int SetCurrent(RdmAddr address);
    int SetCurrentMember(int set, RdmAddr address);
    int SetCurrentOwner(int set, RdmAddr address);
    int GetOwnerAddress(int set, RdmAddr* address);
    int MakeOwner(int set);
    int MakeMember(int set);
    int IsMember(int set);
    // 0 when the current record owns members in the set, 1 when it owns none.
    int IsOwner(int set);
    // Makes the owner, in the set, of the current record the current record.
    int FindOwner(int set);
    // The type of the current record.
    int GetCurrentRecordType(int* recordType);
    int CreateRecord(int recordType, const void* data);
    int DeleteCurrent();
    int ReadCurrent(void* buffer);
    int WriteCurrent(const void* buffer);
    int FindKey(int keyField, const void* value);
    int FirstKey(int keyField);
    int LastKey(int keyField);
    int NextKey(int keyField);
    int PrevKey(int keyField);
    int FirstOfType(int recordType);
    int LastOfType(int recordType);
    int SetTypePosition(int recordType);
    int NextOfType();
    int PrevOfType();
    int FirstMember(int set);
    int LastMember(int set);
    int NextMember(int set);
    int PrevMember(int set);
    int CountMembers(int set, LONG* count);

private:
    int keep(int status) { return m_nStatus = status; }
    bool probeAccess() const;

    int m_nDbNumber = 0;
    int m_nStatus = 0;
    VistaTask* m_pTask;
    RdmTask* m_pTaskHandle;
    // Held whole: a catalogue folder deep in the tree names its database with a long path.
    std::string m_name;
    BOOL m_bOpen = FALSE;
    int m_nOpenCount = 0;
};

// A transaction scope: aborts when left without Commit, unless told to commit on exit.
// Without a task it stands on the task of the article catalogue in progress; given one
// (null allowed: then it does nothing), on that task.
class BUSPLAN_EXPORT VistaTransaction {
public:
    explicit VistaTransaction(BOOL beginNow = TRUE);
    explicit VistaTransaction(VistaAppTask* task, BOOL beginNow = TRUE);
    ~VistaTransaction();

    VistaTransaction(const VistaTransaction&) = delete;
    VistaTransaction& operator=(const VistaTransaction&) = delete;

    void Begin();
    void Commit();
    void Abort();
    void SetCommitOnExit(BOOL commit) { m_bCommitOnExit = commit; }
    int BeginCounted();
    int CommitCounted();
    int AbortCounted();

private:
    BOOL m_bActive = FALSE;
    BOOL m_bCommitOnExit = FALSE;
    VistaAppTask* m_pTask;
};

// Lets a long run of writes reach the files together: from the moment a task is taken in
// until End, its commits wait in one engine batch (each write and each transaction still
// succeeds or is undone on its own, and the task reads what it wrote). End before the
// user or another process may wait on the files, such as before a dialog; a task closed
// meanwhile commits its part at its close.
class BUSPLAN_EXPORT VistaCommitBatch {
public:
    VistaCommitBatch() = default;
    ~VistaCommitBatch() { End(); }

    VistaCommitBatch(const VistaCommitBatch&) = delete;
    VistaCommitBatch& operator=(const VistaCommitBatch&) = delete;

    // Takes a task in (null: nothing); false when the engine refuses (a transaction or a
    // batch of the task is open).
    bool Add(VistaAppTask* task);
    // Takes in the tasks of every database of the article catalogue open under `number`.
    bool AddCatalogue(LONG number);
    // Commits every task taken in and lets them go: 0, or the first failing engine status.
    int End();

private:
    std::vector<RdmTask> m_tasks; // copies of the handles: a closed task's names nothing
};

// The id of every transaction of the record layer.
#define VISTA_TRANSACTION_ID "CIRQAL"
