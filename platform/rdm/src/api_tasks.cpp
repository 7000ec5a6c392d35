// Task settings and the opening, closing and selection of a task's databases.
#include <sys/stat.h>

#include <cctype>
#include <cstring>

#include "engine.h"
#include "file_locks.h"
#include "win32/files.h"

using namespace rdm;

namespace {

constexpr size_t maxFileName = 255;
constexpr size_t maxUserId = 15;

bool validText(const char* text, size_t maxLength) {
    return text && text[0] && std::strlen(text) <= maxLength;
}

// A user id names a task in traces and files: letters, digits, '_', '-' and '.'.
bool validUserId(const char* id) {
    if (!validText(id, maxUserId)) return false;
    for (const char* p = id; *p; ++p)
        if (!std::isalnum(static_cast<unsigned char>(*p)) && *p != '_' && *p != '-' && *p != '.') return false;
    return true;
}

std::vector<std::string> splitNames(const char* names) {
    std::vector<std::string> result;
    std::string current;
    for (const char* p = names;; ++p) {
        if (*p == ';' || *p == 0) {
            if (!current.empty()) result.push_back(current);
            current.clear();
            if (!*p) break;
        } else {
            current.push_back(*p);
        }
    }
    return result;
}

// Opens every name for the task, appending; on a failure closes what this call opened.
int openNames(Task& task, const char* names) {
    if (!names) return RDM_BADARG;
    const auto list = splitNames(names);
    if (list.empty()) return RDM_BADARG;
    const size_t before = task.databases.size();
    for (const std::string& name : list) {
        std::unique_ptr<OpenDatabase> db;
        int status = task.databases.size() >= 64 ? RDM_TOOMANY : openDatabase(task, name, task.mode, db);
        if (status != RDM_OKAY) {
            while (task.databases.size() > before) {
                closeDatabase(task, *task.databases.back());
                task.databases.pop_back();
            }
            return status;
        }
        task.databases.push_back(std::move(db));
    }
    return RDM_OKAY;
}

} // namespace

extern "C" {

int dt_dbtaf(const char* taskFile, RdmTask* handle) {
    Task* task = findTask(handle);
    if (!task) return RDM_BADTASK;
    if (!validText(taskFile, maxFileName)) return RDM_BADARG;
    // The task file itself is not needed (tasks meet through locks on the database
    // files), but its folder must exist, as the caller expects it to hold the file.
    const std::string path = win32HostPath(taskFile);
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos) {
        struct stat st;
        const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
        if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return RDM_NOFILE;
    }
    task->taskFile = taskFile;
    return RDM_OKAY;
}

int dt_dblog(const char* logFile, RdmTask* handle) {
    Task* task = findTask(handle);
    if (!task) return RDM_BADTASK;
    if (!validText(logFile, maxFileName)) return RDM_BADARG;
    task->logFile = logFile;
    return RDM_OKAY;
}

int dt_dbuserid(const char* userId, RdmTask* handle) {
    Task* task = findTask(handle);
    if (!task) return RDM_BADTASK;
    if (!validUserId(userId)) return RDM_BADARG;
    task->userId = userId;
    return RDM_OKAY;
}

int dt_checkid(const char* userId, RdmTask* handle) {
    if (!findTask(handle)) return RDM_BADTASK;
    return validUserId(userId) ? RDM_OKAY : RDM_BADARG;
}

int dt_lockcomm(int kind, RdmTask* handle) {
    Task* task = findTask(handle);
    if (!task) return RDM_BADTASK;
    if (kind != 3 && kind != 4) return RDM_BADARG;
    task->lockComm = kind;
    return RDM_OKAY;
}

int dt_setpages(int pages, int overflowPages, RdmTask* handle) {
    Task* task = findTask(handle);
    if (!task) return RDM_BADTASK;
    if (pages < 1 || overflowPages < 0) return RDM_BADARG;
    task->pages = pages;
    task->overflowPages = overflowPages;
    return RDM_OKAY;
}

int dt_setfiles(int count, RdmTask* handle) {
    Task* task = findTask(handle);
    if (!task) return RDM_BADTASK;
    if (count < 1) return RDM_BADARG;
    task->maxFiles = count;
    return RDM_OKAY;
}

int dt_optionon(int32_t option, RdmTask* handle) {
    Task* task = findTask(handle);
    if (!task) return RDM_BADTASK;
    if (option & ~RDM_READACCESS) return RDM_BADARG;
    task->options |= option;
    return RDM_OKAY;
}

int dt_optionoff(int32_t option, RdmTask* handle) {
    Task* task = findTask(handle);
    if (!task) return RDM_BADTASK;
    if (option & ~RDM_READACCESS) return RDM_BADARG;
    task->options &= ~option;
    return RDM_OKAY;
}

int dt_open(const char* names, const char* mode, RdmTask* handle) {
    Task* task = findTask(handle);
    if (!task) return RDM_BADTASK;
    if (!mode || (std::strcmp(mode, "x") != 0 && std::strcmp(mode, "s") != 0)) return RDM_BADARG;
    if (!task->databases.empty()) return RDM_ALREADYOPEN;
    const char previousMode = task->mode;
    task->mode = mode[0];
    task->current = 0;
    const int status = openNames(*task, names);
    if (status != RDM_OKAY) task->mode = previousMode;
    return status;
}

int dt_iopen(const char* names, RdmTask* handle) {
    Task* task = findTask(handle);
    if (!task) return RDM_BADTASK;
    if (!task->mode) return RDM_DBNOTOPEN;
    return openNames(*task, names);
}

int dt_dbclose(RdmTask* handle, int dbn) {
    Task* task;
    OpenDatabase* db;
    if (int status = enterDatabase(handle, dbn, task, db)) return status;
    const int number = dbn == -1 ? task->current : dbn;
    closeDatabase(*task, *db);
    task->databases.erase(task->databases.begin() + number);
    // Databases behind the closed one move down a number, as the caller's lists do.
    if (task->current > number) --task->current;
    else if (task->current == number) task->current = 0;
    return RDM_OKAY;
}

int dt_freeall(RdmTask* handle) {
    Task* task = findTask(handle);
    if (!task) return RDM_BADTASK;
    for (auto& db : task->databases) freeAllRecordTypes(db->file, db.get());
    return RDM_OKAY;
}

int dt_closeall(RdmTask* handle) {
    Task* task = findTask(handle);
    if (!task) return RDM_BADTASK;
    for (auto& db : task->databases) closeDatabase(*task, *db);
    task->databases.clear();
    task->current = 0;
    task->readSnapshot = false;
    task->inBatch = false;
    return RDM_OKAY;
}

int dt_setdb(int dbn, RdmTask* handle) {
    Task* task = findTask(handle);
    if (!task) return RDM_BADTASK;
    if (dbn < 0 || dbn >= int(task->databases.size())) return RDM_DBNOTOPEN;
    task->current = dbn;
    return RDM_OKAY;
}

} // extern "C"
