// A task configured in one go for an application: checks, a write probe of the task-file
// folder, the engine's task settings, and the nesting depth of its transaction.
#include <cstring>
#include <string>

#include <windows.h>

#include "prdx/vista.h"
#include "write_probe.h"

namespace {

// The page buffers are a setting of the process: only its first configured task sets them.
bool pageBuffersToSet = true;

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// Puts the process's current folder back when the configuration ends, however it ends.
class CurrentFolderKeeper {
public:
    CurrentFolderKeeper()
    {
        char folder[4096];
        const DWORD length = GetCurrentDirectory(sizeof folder, folder);
        if (length > 0 && length < sizeof folder) saved_ = folder;
    }
    ~CurrentFolderKeeper()
    {
        if (changed_ && !saved_.empty()) SetCurrentDirectory(saved_.c_str());
    }
    void moveTo(const std::string& folder)
    {
        changed_ = true;
        SetCurrentDirectory(folder.c_str());
    }

private:
    std::string saved_;
    bool changed_ = false;
};

} // namespace

VistaAppTask::VistaAppTask(const char* applicationId, const char* taskFilePath, const char* accessMode,
                           int lockKind, WORD maxOpenFiles)
    : VistaTask(accessMode)
{
    m_bReady = configure(applicationId, taskFilePath, accessMode, lockKind, maxOpenFiles) ? TRUE : FALSE;
}

bool VistaAppTask::configure(const char* applicationId, const char* taskFilePath, const char* accessMode,
                             int lockKind, WORD maxOpenFiles)
{
    const size_t idLength = applicationId ? std::strlen(applicationId) : 0;
    if (idLength < 1 || idLength > 8) return false;
    if (accessMode == nullptr ||
        (std::strcmp(accessMode, "x") != 0 && std::strcmp(accessMode, "r") != 0 && std::strcmp(accessMode, "s") != 0))
        return false;
    m_bNotReadOnly = std::strcmp(accessMode, "r") != 0;
    if (lockKind != 3 && lockKind != 4) return false;
    if (maxOpenFiles < 2 || maxOpenFiles > 16) return false;

    // The task-file path names a folder (ending with a separator) that holds the default
    // task file, or the task file itself.
    const std::string path = taskFilePath ? taskFilePath : "";
    std::string folder;
    std::string taskFile;
    if (!path.empty() && isSeparator(path.back())) {
        if (path.size() < 3) return false;
        folder = path;
        taskFile = path + "qdm33.taf";
    } else {
        if (path.size() < 8) return false;
        const size_t slash = path.find_last_of("\\/");
        folder = slash == std::string::npos ? path.substr(0, 3) : path.substr(0, slash + 1);
        taskFile = path;
    }
    if (!prdx::probeFolderWritable(folder)) return false;
    const std::string logFile = folder + applicationId + (lockKind == 4 ? ".dbl" : ".log");

    CurrentFolderKeeper keeper;
    keeper.moveTo(folder);
    RdmTask* task = GetHandle();
    if (dt_dbtaf(taskFile.c_str(), task) != RDM_OKAY) return false;
    if (dt_lockcomm(lockKind, task) != RDM_OKAY) return false;
    if (pageBuffersToSet) {
        pageBuffersToSet = false;
        dt_setpages(16, 4, task);
    }
    if (dt_checkid(applicationId, task) != RDM_OKAY) return false;
    if (dt_dbuserid(applicationId, task) != RDM_OKAY) return false;
    if (dt_dblog(logFile.c_str(), task) != RDM_OKAY) return false;
    dt_setfiles(maxOpenFiles, task);
    if (!m_bNotReadOnly) dt_optionon(RDM_READACCESS, task);
    return true;
}

int VistaAppTask::BeginTransaction(const char* id)
{
    if (m_nDepth == 0) dt_transbegin(id, GetHandle());
    return ++m_nDepth;
}

// An end without a begin is refused and leaves the depth at 0: a negative depth would make
// the next begin start no engine transaction, and the writes after it could not be undone.
void VistaAppTask::EndTransaction()
{
    if (m_nDepth <= 0) {
        OutputDebugString("VistaAppTask: transaction end without a begin refused\n");
        return;
    }
    if (--m_nDepth == 0) dt_transend(GetHandle());
}

void VistaAppTask::AbortTransaction()
{
    if (m_nDepth <= 0) return;
    dt_transabort(GetHandle());
    m_nDepth = 0;
}
