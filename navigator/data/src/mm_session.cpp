// Opening, closing and finding multi-brand base sessions (src/mm_base.h).
#include <afx.h>

#include "mm_base.h"

namespace {

using ContextList = std::vector<std::unique_ptr<MMClientContext>>;

// Ends the sessions still open when the library's statics end; their contexts stay.
struct SessionsEndedAtExit {
    ContextList& list;
    ~SessionsEndedAtExit() {
        for (auto& context : list) context->sessions.clear();
    }
};

// The client contexts, one per process handle. The list itself is never destroyed: a base
// may be closed from the destructor of a static made before the library's first use (the
// program's navigator session closes its bases when it ends), after this file's statics
// ended; that close then finds no session instead of a destroyed list.
ContextList& contexts() {
    static ContextList& list = *new ContextList;
    static const SessionsEndedAtExit ender{list};
    return list;
}

int liveSessions = 0;
int openCounter = 0;

bool endsWithSeparator(const CString& path) {
    const int n = path.GetLength();
    return n > 0 && (path[n - 1] == '\\' || path[n - 1] == '/');
}

CString withSeparator(const CString& folder) { return endsWithSeparator(folder) ? folder : folder + "\\"; }

// The base's files: this engine keeps the database in the one file QCGH.dbd.
bool baseFilesExist(const CString& folder) {
    const DWORD attributes = GetFileAttributes(withSeparator(folder) + "QCGH.dbd");
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

MMClientContext* MMFindContext(bool create) {
    const HANDLE process = GetCurrentProcess();
    for (auto& context : contexts())
        if (context->process == process) return context.get();
    if (!create) return nullptr;
    contexts().push_back(std::make_unique<MMClientContext>());
    contexts().back()->process = process;
    return contexts().back().get();
}

MMBaseSession::MMBaseSession(int32_t handle_, int32_t brand_) : handle(handle_), brand(brand_) {
    if (liveSessions++ == 0) openCounter = 0;
}

MMBaseSession::~MMBaseSession() {
    Release();
    if (--liveSessions == 0) openCounter = 0;
}

bool MMBaseSession::OpenTask(const char* accessMode) {
    TRACE("LBDMM: DEB BeginVistaTask\n");
    char windowsFolder[MAX_PATH];
    if (!GetWindowsDirectory(windowsFolder, MAX_PATH)) return false;
    char taskName[MAX_PATH], logName[MAX_PATH];
    if (!GetTempFileName(windowsFolder, "tf", 0, taskName) || !GetTempFileName(windowsFolder, "lg", 0, logName)) {
        DeleteFile(taskName);
        return false;
    }
    // Only the names are kept: this engine writes neither file.
    DeleteFile(taskName);
    DeleteFile(logName);
    CString id = taskName;
    for (int i = id.GetLength(); i-- > 3;)
        if (id[i] == '\\' || id[i] == '/') {
            id = id.Mid(i + 1);
            break;
        }
    if (const int dot = id.ReverseFind('.'); dot >= 0) id = id.Left(dot);
    if (id.GetLength() > 6) id.Format("U%d", openCounter);
    taskFile = taskName;
    logFile = logName;
    taskFile.MakeLower();
    logFile.MakeLower();
    userId = id;
    mode = accessMode;
    TRACE("LBDMM : File Taf = %s \n", (const char*)taskFile);
    TRACE("LBDMM : File Log = %s \n", (const char*)logFile);
    TRACE("LBDMM : UserId   = %s \n", (const char*)userId);
    task = std::make_unique<MMTask>(userId, taskFile, accessMode, 3, 4);
    return task->IsOpen();
}

int32_t MMBaseSession::Open(const char* folderName, const char* accessMode) {
    TRACE("LBDMM : Catalog = %s \n", folderName);
    openCounter = liveSessions == 1 ? 0 : openCounter + 1;
    const bool exclusive = CString(accessMode) == "x";
    if (!baseFilesExist(folderName) || (exclusive && !VistaTaskCirqal::ProbeFolder(folderName)))
        return exclusive ? LBDMM_NOFILES_X : LBDMM_NOFILES_S;
    if (!OpenTask(accessMode)) {
        task.reset();
        return LBDMM_TASKFAILED;
    }
    TRACE("LBDMM : Ouverture Tâche OK\n");
    if (!task->OpenDatabase(withSeparator(folderName) + "QCGH", nullptr)) {
        TRACE("LBDMM : Ouverture Database QCGH = Error OpenBd\n");
        Release();
        return LBDMM_OPENFAILED;
    }
    TRACE("LBDMM : Ouverture Database QCGH OK\n");
    folder = folderName;
    editMode = accessMode;
    return LBDMM_OK;
}

void MMBaseSession::Release() {
    if (!task) return;
    task->Database().Close();
    VistaTaskCirqal::DeleteFiles(taskFile, logFile);
    task.reset();
}

MMTaskSwitch::~MMTaskSwitch() {
    if (task_) task_->MakeCurrent();
}

int32_t MMFindBase(int32_t handle, MMBaseSession*& session) {
    MMClientContext* context = MMFindContext(true);
    if (!context) return LBDMM_NOCONTEXT;
    for (auto& s : context->sessions)
        if (s->handle == handle && s->task) {
            s->task->MakeCurrent();
            session = s.get();
            return LBDMM_OK;
        }
    return LBDMM_BADHANDLE;
}

int32_t LBDMM_OpenBase(const char* folder, int16_t mode, int32_t& handle) {
    MMTaskSwitch guard;
    if (mode != 0 && mode != 1) return LBDMM_BADMODE;
    const CString wanted = folder ? folder : "";
    const CString modeText = mode == 1 ? "x" : "s";
    for (auto& context : contexts())
        for (auto& s : context->sessions)
            if (s->folder == wanted && (modeText == "x" || s->mode == "x")) return LBDMM_CONFLICT;
    MMClientContext* context = MMFindContext(true);
    if (!context) return LBDMM_NOCONTEXT;
    handle = ++context->handleCounter;
    context->sessions.push_back(std::make_unique<MMBaseSession>(handle, context->defaultBrand));
    return context->sessions.back()->Open(wanted, modeText);
}

int32_t LBDMM_CloseBase(int32_t handle) {
    MMTaskSwitch guard;
    MMBaseSession* session = nullptr;
    if (int32_t r = MMFindBase(handle, session)) return r;
    guard.Forget(session->task.get());
    const int32_t result = session->task->Database().Close() ? LBDMM_OK : LBDMM_CLOSEFAILED;
    MMClientContext* context = MMFindContext(false);
    for (auto it = context->sessions.begin(); it != context->sessions.end(); ++it)
        if (it->get() == session) {
            context->sessions.erase(it);
            break;
        }
    return result;
}

int32_t LBDMM_SetBrand(int32_t handle, int32_t brand) {
    MMClientContext* context = MMFindContext(true);
    if (!context) return LBDMM_NOCONTEXT;
    context->defaultBrand = brand;
    bool found = handle == 0;
    for (auto& s : context->sessions)
        if (handle == 0 || s->handle == handle) {
            s->brand = brand;
            found = true;
        }
    return found ? LBDMM_OK : LBDMM_MISSING;
}
