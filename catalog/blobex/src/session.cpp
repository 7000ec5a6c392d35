// A session's life (creation, opening, end) and its call frame.
#include "session.h"

#include <sys/stat.h>
#include <time.h>
#include <windows.h>

#include "dbm.h"
#include "key_text_table.h"
#include "model_cache.h"
#include "profile_snapshot.h"
#include "shared_counters.h"

namespace blobex {

CBlbxSession::CBlbxSession(const std::string& applicationName) : applicationName_(applicationName)
{
    name_ = std::to_string(countSessionIn());
    trace_ = std::make_unique<CCallTrace>(applicationName_, "BLBX");
    // The session name is already the sequence number here, so network mode, which a
    // session named "CATXNET" would be in, never holds; the flag is kept for its readers.
    networkMode_ = name_ == "CATXNET";
    ClearRegistry();
}

// The end of a session: registry, databases and task, trace. Its error log goes too when
// nothing was written in it: every session names a new one, and the empty logs of past
// sessions would pile up in the Windows folder.
CBlbxSession::~CBlbxSession()
{
    removeErrorLogWhenEmpty();
    countSessionOut();
    ClearRegistry();
    if (databases_) databases_->CloseTask();
    databases_.reset();
    trace_.reset();
}

void CBlbxSession::removeErrorLogWhenEmpty() const
{
    if (errorLogFile_.empty()) return;
    WIN32_FIND_DATA log;
    const HANDLE found = FindFirstFile(errorLogFile_.c_str(), &log);
    if (found == INVALID_HANDLE_VALUE) return;
    FindClose(found);
    if (log.nFileSizeHigh == 0 && log.nFileSizeLow == 0 && !(log.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        DeleteFile(errorLogFile_.c_str());
}

bool CBlbxSession::Open(const std::string& directory)
{
    if (name_.empty() || name_.size() >= 8) {
        status_ = trace_->LogShort(-1, "Incorrect application name !");
        return false;
    }
    directory_ = endsWithSeparator(directory) ? directory : directory + '\\';
    registryFile_ = directory_ + "blbx.ini";
    // The registry is read key by key: under the spelling it has on disk, each read finds
    // the file at once instead of searching the folder for another letter case.
    WIN32_FIND_DATA found;
    const HANDLE search = FindFirstFile(registryFile_.c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        FindClose(search);
        registryFile_ = directory_ + found.cFileName;
    }
    if (GetFileAttributes(registryFile_.c_str()) == INVALID_FILE_ATTRIBUTES) {
        const std::string text = "BLBX.INI : " + registryFile_ + " not found!";
        MessageBox(nullptr, text.c_str(), nullptr, MB_OK);
        status_ = trace_->LogShort(-3, "BLBX.INI doesn't exist !");
        return false;
    }
    if (!LoadRegistry()) {
        status_ = trace_->LogShort(-4, "file BLBX.INI is not correct !");
        return false;
    }
    if (installType == InstallCD) ApplyInstallDrive();
    databases_ = std::make_unique<CSessionDatabases>(name_, directory_, *this, 0);
    return true;
}

namespace {
// The session whose export runs on this thread (exports may run inside one another).
thread_local CBlbxSession* exporting = nullptr;
} // namespace

void CBlbxSession::EnterExport(const char* name)
{
    trace_->Begin(name);
    currentExport_ = name;
    status_ = 0;
    // Exports of a session may run inside one another: only the outermost one starts
    // afresh, and what an inner one meets counts for the outer one too.
    if (exportDepth_++ == 0) {
        outerExport_ = exporting;
        exporting = this;
        if (dbm) dbm->ForgetDamage();
    }
}

short CBlbxSession::LeaveExport()
{
    // What a query read before it met a damaged database is no answer.
    if (status_ >= 0 && MetDamagedDatabase()) status_ = DamagedDatabase;
    const short status = trace_->End(currentExport_, status_);
    currentExport_.clear();
    if (exportDepth_ > 0 && --exportDepth_ == 0) exporting = outerExport_;
    return status;
}

bool CBlbxSession::MetDamagedDatabase() const { return dbm && dbm->DamageSeen(); }

bool exportMetDamagedDatabase() { return exporting && exporting->MetDamagedDatabase(); }

namespace {

// What tells one state of a file from another without reading it: a write changes its
// size or times, a replacement its inode. File times advance in clock ticks of a few
// milliseconds, so a state changed less than a tick before it is examined could change
// again under the same times: `settled` tells a state older than `settleTime` from a
// younger one. False when the file cannot be examined.
bool fileIdentity(const std::string& hostPath, int64_t settleTime, RegistryFileIdentity& out, bool& settled)
{
    struct stat st;
    if (hostPath.empty() || ::stat(hostPath.c_str(), &st) != 0) return false;
    out = {uint64_t(st.st_dev), uint64_t(st.st_ino), int64_t(st.st_size), int64_t(st.st_mtim.tv_sec),
           int64_t(st.st_mtim.tv_nsec), int64_t(st.st_ctim.tv_sec), int64_t(st.st_ctim.tv_nsec)};
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const int64_t age = (int64_t(now.tv_sec) - st.st_ctim.tv_sec) * 1000000000 + (now.tv_nsec - st.st_ctim.tv_nsec);
    settled = age >= settleTime;
    return true;
}

} // namespace

bool CBlbxSession::RefreshRegistry()
{
    // The counter is read again only when the file changed since it was last read: every
    // export asks, and a profile read resolves the path and looks the file up.
    if (registryHostPath_.empty()) registryHostPath_ = win32HostPath(registryFile_.c_str());
    RegistryFileIdentity now;
    bool settled = false;
    const bool known = fileIdentity(registryHostPath_, registrySettleNanoseconds, now, settled);
    if (known && registryIdentity_ && *registryIdentity_ == now) return true;
    const UINT counter = GetPrivateProfileInt("GEN", "MODIF", 0, registryFile_.c_str());
    if (known && settled) registryIdentity_ = now;
    else registryIdentity_.reset();
    if (uint16_t(counter) == modificationCounter) return true;
    const std::string visibility = visibilityFileName_;
    // A reload numbers the databases afresh: databases open under the old numbers would
    // answer to numbers that now name others.
    if (databases_) databases_->CloseAll();
    ClearRegistry();
    if (!LoadRegistry()) return false;
    SetVis(visibility.c_str());
    return true;
}

void CBlbxSession::SetVis(const char* name)
{
    const std::string given = name ? name : "";
    if (lowerCase(given) == visibilityFileName_) return;
    if (given.empty()) {
        visibilityFileName_.clear();
        return;
    }
    const size_t cut = lastSeparator(registryFile_);
    visibilityFilePath_ = (cut == std::string::npos ? std::string() : registryFile_.substr(0, cut + 1)) + given;
    visibilityFileName_ = given;
}

} // namespace blobex
