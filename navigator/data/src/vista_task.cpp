// The navigator's object-manager task: its opening sequence, task and log files, folder
// probe and nested transactions (include/navdata/vista_task.h).
#include "navdata/vista_task.h"

#include <windows.h>

#include <cctype>
#include <cstring>

#include <afx.h>

namespace {

VistaTaskCirqal* currentTask = nullptr;
// The page counts are set once in the process, at the first opening that gets that far.
bool firstOpening = true;
constexpr int firstPages = 64, firstOverflowPages = 4;

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// The folder of a task-file path: up to and including its last separator found at the
// fourth character or later, else its first three characters.
std::string folderOf(const std::string& path) {
    for (size_t i = path.size(); i-- > 3;)
        if (isSeparator(path[i])) return path.substr(0, i + 1);
    return path.substr(0, 3);
}

// Drive 1 is A: a folder that starts with a drive letter gives its number, any other 0.
int driveOf(const std::string& folder) {
    if (folder.size() >= 2 && folder[1] == ':' && std::isalpha(static_cast<unsigned char>(folder[0])))
        return std::tolower(static_cast<unsigned char>(folder[0])) - 96;
    return 0;
}

std::string lowerCase(std::string text) {
    if (!text.empty()) CharLowerBuff(text.data(), DWORD(text.size()));
    return text;
}

bool isOrdinaryFile(DWORD attributes) {
    return attributes == 0 || attributes == FILE_ATTRIBUTE_ARCHIVE || attributes == FILE_ATTRIBUTE_NORMAL;
}

} // namespace

VistaTaskCirqal::VistaTaskCirqal(const char* userId, const char* taskFilePath, const char* accessMode,
                                 int lockType, int fileCount)
    : StoreTask(accessMode) {
    TRACE("OMVISTA : BEFORE OPEN TASK VistaTaskCirqal\n");
    if (status != 0) {
        TRACE("ERR_TASK_STORETASK: %s \n", accessMode);
        return;
    }
    status = openFailed;
    const std::string id = userId ? userId : "";
    const std::string mode = AccessMode();
    if (id.empty() || id.size() > 8) {
        TRACE("ERR_TASK_APPIDLEN: %s \n", id.c_str());
        return;
    }
    if (mode != "x" && mode != "r" && mode != "s") {
        TRACE("ERR_TASK_ACCESS: %s \n", mode.c_str());
        return;
    }
    if (lockType != 3 && lockType != 4) {
        TRACE("ERR_TASK_LOCK: %d \n", lockType);
        return;
    }
    const unsigned files = static_cast<unsigned short>(fileCount);
    if (files < 2 || files > 16) {
        TRACE("ERR_TASK_NBFILES: %d \n", fileCount);
        return;
    }
    if (!SetTaskFiles(taskFilePath, id.c_str(), lockType)) return;
    TRACE("OMVISTA : Current Drive TAF = %c \n", drive_ + 0x60);
    TRACE("OMVISTA : BEFORE LOCKCOMM\n");
    if (lockcomm(lockType) != 0) {
        TRACE("ERR_TASK_LOCKINIT \n");
        return;
    }
    if (firstOpening) {
        firstOpening = false;
        if (const short s = setpages(firstPages, firstOverflowPages))
            TRACE("WAR_MEM_PAGE:%d, Offlow:%d \n", s, firstOverflowPages);
    }
    if (checkid(id.c_str()) != 0) {
        TRACE("ERR_TASK_APPID: %s \n", id.c_str());
        return;
    }
    if (dbuserid(id.c_str()) != 0) {
        TRACE("ERR_TASK_APPIDINIT: %s \n", id.c_str());
        return;
    }
    setfiles(int(files));
    // A shared task only reads: the navigator edits a base only when it has it alone.
    if (mode != "x") on_opt(RDM_READACCESS);
    TRACE("OMVISTA : BEFORE OUTPUT\n");
    status = 0;
    userId_ = id;
    lockType_ = lockType;
    currentTask = this;
}

VistaTaskCirqal::~VistaTaskCirqal() {
    if (currentTask == this) currentTask = nullptr;
}

VistaTaskCirqal* VistaTaskCirqal::Current() { return currentTask; }

void VistaTaskCirqal::MakeCurrent() {
    currentTask = this;
    StoreTask::MakeCurrent();
}

int VistaTaskCirqal::SwitchDrive(int drive) {
    (void)drive;
    return drive_;
}

bool VistaTaskCirqal::IsExclusive() const { return std::strcmp(AccessMode(), "x") == 0; }

bool VistaTaskCirqal::SetTaskFiles(const char* taskFilePath, const char* userId, int lockType) {
    const std::string path = taskFilePath ? taskFilePath : "";
    // Any path the platform can name: the Windows folder alone is often longer than the
    // forty characters a task-file path once had room for.
    const bool folderGiven = !path.empty() && isSeparator(path.back());
    std::string folder, taskFile;
    if (folderGiven) {
        if (path.size() < 3 || path.size() + std::strlen("cirqal.taf") >= MAX_PATH) {
            TRACE("ERR_TASK_TAFDIRLEN: %s \n", path.c_str());
            return false;
        }
        folder = path;
        taskFile = path + "cirqal.taf";
    } else {
        if (path.size() < 8 || path.size() >= MAX_PATH) {
            TRACE("ERR_TASK_TAFFILELEN: %s \n", path.c_str());
            return false;
        }
        taskFile = path;
        folder = folderOf(path);
    }
    if (!ProbeFolder(folder.c_str())) {
        TRACE("ERR_TASK_TAFDIR: %s \n", folder.c_str());
        return false;
    }
    folder = lowerCase(folder);
    drive_ = driveOf(folder);
    const std::string id = userId ? userId : userId_;
    const int lock = lockType ? lockType : lockType_;
    const std::string logFile = folder + id + (lock == 4 ? ".dbl" : ".log");
    // No drive is current here, so only an exclusive task clears stale files first.
    if (IsExclusive()) DeleteFiles(taskFile.c_str(), logFile.c_str());
    if (dbtaf(taskFile.c_str()) != 0) {
        TRACE("ERR_TASK_TAFINIT: %s \n", taskFile.c_str());
        return false;
    }
    if (dblog(logFile.c_str()) != 0) {
        TRACE("ERR_TASK_LOGINIT: %s \n", logFile.c_str());
        return false;
    }
    taskFile_ = taskFile;
    logFile_ = logFile;
    return true;
}

bool VistaTaskCirqal::DeleteFiles(const char* taskFile, const char* logFile) {
    for (const char* file : {taskFile, logFile}) {
        if (!file) continue;
        const DWORD attributes = GetFileAttributes(file);
        if (attributes != INVALID_FILE_ATTRIBUTES && isOrdinaryFile(attributes)) DeleteFile(file);
    }
    return true;
}

bool VistaTaskCirqal::ProbeFolder(const char* folder) {
    char probe[MAX_PATH];
    if (!folder || !GetTempFileName(folder, "omv", 0, probe)) return false;
    DeleteFile(probe);
    return true;
}

int VistaTaskCirqal::BeginTransaction(const char* name) {
    if (aborted_) return depth_;  // refused: the level is not counted
    if (depth_ == 0 && trbegin(name) != 0) return 0;
    return ++depth_;
}

int VistaTaskCirqal::EndTransaction() {
    if (depth_ <= 0) return RDM_TRANSACTION;
    if (--depth_ > 0) return aborted_ ? RDM_TRANSACTION : 0;
    if (aborted_) {
        aborted_ = false;
        return RDM_TRANSACTION;
    }
    return trend();
}

int VistaTaskCirqal::AbortTransaction() {
    if (depth_ <= 0) return 0;
    int s = 0;
    if (!aborted_) {
        s = trabort();
        aborted_ = true;
    }
    if (--depth_ == 0) aborted_ = false;
    return s;
}

OmTransaction::OmTransaction(bool begin, VistaTaskCirqal* task)
    : task_(task ? task : VistaTaskCirqal::Current()) {
    if (begin) Begin();
}

OmTransaction::~OmTransaction() {
    if (open_) Abort();
}

bool OmTransaction::Begin() {
    if (!task_ || open_) return !refused_;
    const int depth = task_->Depth();
    open_ = task_->BeginTransaction("CIRQAL") > depth;
    refused_ = !open_;
    return open_;
}

bool OmTransaction::Commit() {
    if (!task_) return true;
    if (!open_) return false;
    open_ = false;
    return task_->EndTransaction() == 0;
}

void OmTransaction::Abort() {
    if (!open_) return;
    open_ = false;
    task_->AbortTransaction();
}
