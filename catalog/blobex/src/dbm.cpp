// The task and database manager: the task's settings, the first and the added opens of
// catalogue databases and the closes.
#include "dbm.h"

#include <unistd.h>
#include <windows.h>

#include "registry_tables.h"

namespace blobex {

CDbm::CDbm(const std::string& userId) : userId_(userId), trace_(userId + "_Dbm", "CDbm") {}

CDbm::~CDbm()
{
    if (state_ != 0) CloseTask();
}

// The engine takes full paths for the task file, log file and databases, so the task
// folder is not made the process's current folder (which would disturb every other
// session and thread of the process); the lines that trace both folders are kept.
int CDbm::OpenTask(const std::string& folder, const std::string& taskFileName, uint16_t accessIndex,
                   uint16_t logKind, int maxOpenFiles)
{
    trace_.Begin("CDbm_OpenTask");
    if (state_ != 0) CloseTask();
    const std::string lowerFolder = lowerCase(folder);
    char current[257] = "";
    GetCurrentDirectory(sizeof current, current);
    trace_.LogString("szTafDir", lowerFolder);
    trace_.LogString("acCurDir", lowerCase(current));

    const std::string base = withSeparator(lowerFolder);
    taskFile_ = base + taskFileName;
    logFile_ = base + userId_ + (logKind == 0 ? ".log" : ".dbl");
    const int lockKind = logKind == 0 ? 3 : 4;

    auto fail = [&](const std::string& text, bool close) {
        if (close) dt_closetask(&task_);
        trace_.LogString("CDbm_OpenTask", text);
        return trace_.End("CDbm_OpenTask", -1);
    };
    int status = dt_opentask(&task_);
    if (status != RDM_OKAY) return fail("dt_opentask : " + std::to_string(status), false);
    if ((status = dt_dbtaf(taskFile_.c_str(), &task_)) != RDM_OKAY)
        return fail("dt_dbtaf : " + taskFile_ + " : " + std::to_string(status), true);
    if ((status = dt_lockcomm(lockKind, &task_)) != RDM_OKAY)
        return fail("dt_lockcomm : " + std::to_string(status), true);
    dt_setpages(databasePages_, overflowPages_, &task_);
    if ((status = dt_checkid(userId_.c_str(), &task_)) != RDM_OKAY)
        return fail("dt_checkid : " + userId_ + " : " + std::to_string(status), true);
    if ((status = dt_dbuserid(userId_.c_str(), &task_)) != RDM_OKAY)
        return fail("dt_dbuserid : " + userId_ + " : " + std::to_string(status), true);
    if ((status = dt_dblog(logFile_.c_str(), &task_)) != RDM_OKAY)
        return fail("dt_dblog : " + logFile_ + " : " + std::to_string(status), true);
    dt_setfiles(maxOpenFiles, &task_);
    if (accessIndex == 0) dt_optionon(RDM_READACCESS, &task_);
    accessIndex_ = accessIndex;
    logKind_ = logKind;
    state_ = 1;
    return trace_.End("CDbm_OpenTask", 0);
}

void CDbm::CloseTask()
{
    trace_.Begin("CDbm_CloseTask");
    if (state_ == 2) CloseDb();
    dt_closetask(&task_);
    state_ = 0;
    trace_.End("CDbm_CloseTask", 0);
}

void CDbm::SetPages(int32_t databasePages, int32_t overflowPages)
{
    trace_.Begin("CDbm_SetPages");
    databasePages_ = databasePages;
    overflowPages_ = overflowPages;
    trace_.End("CDbm_SetPages", 0);
}

bool CDbm::dictionaryUsable(const std::string& path, bool forWriting, const char* failureText)
{
    const std::string dictionary = path + ".dbd";
    const std::string host = win32HostPath(dictionary.c_str());
    const bool usable = !host.empty() && access(host.c_str(), forWriting ? (R_OK | W_OK) : F_OK) == 0;
    if (!usable) trace_.LogString("CDbm_OpenDb", std::string(failureText) + path + " ");
    return usable;
}

void CDbm::closeAllDatabases()
{
    dt_freeall(&task_);
    dt_closeall(&task_);
}

int CDbm::OpenDb(const std::vector<std::string>& paths)
{
    trace_.Begin("CDbm_OpenDb");
    if (state_ == 0) {
        trace_.LogString("CDbm_OpenDb", "No open task");
        return trace_.End("CDbm_OpenDb", -2);
    }
    if (state_ == 2) CloseDb();
    const char* type = accessIndex_ == 0 ? "s" : "x";
    for (size_t i = 0; i < paths.size(); ++i) {
        const bool usable = accessIndex_ == 0 ? dictionaryUsable(paths[i], false, "No open databases : ")
                                              : dictionaryUsable(paths[i], true, "Error read and write permission : ");
        if (!usable) {
            if (i > 0) dt_closeall(&task_);
            return trace_.End("CDbm_OpenDb", -2);
        }
        const int status = i == 0 ? dt_open(paths[i].c_str(), type, &task_) : dt_iopen(paths[i].c_str(), &task_);
        if (status != RDM_OKAY) {
            if (i > 0) dt_closeall(&task_);
            trace_.LogString("CDbm_OpenDb", "dt_open : " + paths[i] + " : " + std::to_string(status));
            return trace_.End("CDbm_OpenDb", status > 0 ? 1 : -1);
        }
    }
    state_ = 2;
    openNames_.insert(openNames_.end(), paths.begin(), paths.end());
    return trace_.End("CDbm_OpenDb", 0);
}

int CDbm::OpenNewDb(const std::string& path)
{
    for (const std::string& open : openNames_)
        if (open == path) {
            CloseDb();
            return OpenDb({path});
        }
    trace_.Begin("CDbm_OpenNewDb");
    if (state_ != 2) {
        trace_.LogString("CDbm_OpenNewDb", "No open databases");
        return trace_.End("CDbm_OpenNewDb", -2);
    }
    if (!dictionaryUsable(path, false, "No open databases : ")) return trace_.End("CDbm_OpenNewDb", -2);
    const int status = dt_iopen(path.c_str(), &task_);
    if (status != RDM_OKAY) {
        trace_.LogString("CDbm_OpenNewDb", "dt_iopen : " + path + " : " + std::to_string(status));
        return trace_.End("CDbm_OpenNewDb", status > 0 ? 1 : -1);
    }
    openNames_.push_back(path);
    return trace_.End("CDbm_OpenNewDb", 0);
}

void CDbm::CloseDb()
{
    trace_.Begin("CDbm_CloseDb");
    if (state_ == 2) {
        closeAllDatabases();
        openNames_.clear();
        state_ = 1;
    }
    trace_.End("CDbm_CloseDb", 0);
}

int CDbm::IsOpenBD(const std::string& path)
{
    trace_.Begin("CDbm_IsOpenBD");
    int open = 0;
    for (const std::string& name : openNames_)
        if (name == path) open = 1;
    return trace_.End("CDbm_IsOpenBD", short(open));
}

uint16_t CDbm::GetDbList(std::vector<std::string>& list) const
{
    if (state_ != 2) return 0;
    list.insert(list.end(), openNames_.begin(), openNames_.end());
    return uint16_t(openNames_.size());
}

} // namespace blobex
