// The navigator's task over the object manager: a task opened with a user id, a task
// file, a log file, a lock type and a number of files, which counts nested transactions
// so that the writes of one editing operation share one engine transaction; and the
// transaction guard that every write runs under.
#pragma once

#include <string>

#include "rdm/store.h"

class VistaTaskCirqal : public StoreTask {
public:
    // The opening sequence; the caller tests `status` (0 = open, -52 refused).
    VistaTaskCirqal(const char* userId, const char* taskFilePath, const char* accessMode, int lockType,
                    int fileCount);
    ~VistaTaskCirqal() override;
    // The task becomes the layer's current task, then the object manager's.
    void MakeCurrent() override;
    // Answers the drive that was current; drives are kept, never switched (the engine
    // takes full paths and the process's current folder is never changed).
    virtual int SwitchDrive(int drive);

    // Sets the task and log files for a task-file path (a folder ending in a separator
    // names "cirqal.taf" in it); none or 0 take the stored user id and lock type.
    bool SetTaskFiles(const char* taskFilePath, const char* userId, int lockType);
    static bool DeleteFiles(const char* taskFile, const char* logFile);
    // True when a file can be created in the folder: a fresh unique name is created and
    // deleted, so no file of the user's is touched.
    static bool ProbeFolder(const char* folder);
    bool IsExclusive() const;

    // Nested transactions: only the outermost level talks to the engine. Once an abort
    // has undone the engine transaction, every begin is refused and every end fails
    // until the outermost level has ended.
    int BeginTransaction(const char* name);
    int EndTransaction();
    int AbortTransaction();
    int Depth() const { return depth_; }

    const std::string& UserId() const { return userId_; }
    int LockType() const { return lockType_; }
    int Drive() const { return drive_; }
    const std::string& TaskFile() const { return taskFile_; }
    const std::string& LogFile() const { return logFile_; }

    // The layer's current task, none after it was destroyed.
    static VistaTaskCirqal* Current();

    static constexpr short openFailed = -52;

private:
    int depth_ = 0;
    bool aborted_ = false;
    std::string userId_;
    int lockType_ = 0;
    int drive_ = 0;
    std::string taskFile_, logFile_;
};

// One level of a nested transaction on a task (none: the current task; without a task
// nothing is begun and the writes go on alone).
class OmTransaction {
public:
    explicit OmTransaction(bool begin = true, VistaTaskCirqal* task = nullptr);
    ~OmTransaction();
    OmTransaction(const OmTransaction&) = delete;
    OmTransaction& operator=(const OmTransaction&) = delete;

    bool Begin();
    // Ends the level: false when the engine transaction was undone by an abort.
    bool Commit();
    void Abort();
    // The task refused the level (an abort has undone its transaction): write nothing.
    bool Refused() const { return refused_; }

private:
    VistaTaskCirqal* task_;
    bool open_ = false;
    bool refused_ = false;
};
