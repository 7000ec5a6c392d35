// The base sessions of the multi-brand handle interface and the record lookups its
// operations share. Everything here works on the database current at the call, which
// the session lookup makes the session's own.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "navdata/lbdmm.h"
#include "navdata/mm_records.h"

// One opened base: its handle, folder, mode, task files, task and filters.
class MMBaseSession {
public:
    MMBaseSession(int32_t handle, int32_t brand);
    ~MMBaseSession();
    MMBaseSession(const MMBaseSession&) = delete;
    MMBaseSession& operator=(const MMBaseSession&) = delete;

    // Opens the task and the database of the folder in mode "s" or "x": 0 or an LBDMM code.
    int32_t Open(const char* folder, const char* mode);
    // Closes the database, deletes the task and log files and the task.
    void Release();
    bool IsHidden(DbAddr node) const { return hidden.count(node) != 0; }

    int32_t handle;
    CString folder, mode, editMode;
    CString taskFile, logFile, userId;
    std::unique_ptr<MMTask> task;
    std::unordered_set<DbAddr> hidden;
    int32_t brand;

private:
    bool OpenTask(const char* accessMode);
};

// The sessions of one process.
struct MMClientContext {
    HANDLE process = nullptr;
    std::vector<std::unique_ptr<MMBaseSession>> sessions;
    int32_t handleCounter = 0;
    int32_t defaultBrand = 0;
};

MMClientContext* MMFindContext(bool create);
// The session of a handle with an open task, made current with its database: 0 or
// LBDMM_BADHANDLE (LBDMM_NOCONTEXT when no context can be made).
int32_t MMFindBase(int32_t handle, MMBaseSession*& session);

// Restores, when a call ends, the task that was current when it began.
class MMTaskSwitch {
public:
    MMTaskSwitch() : task_(VistaTaskCirqal::Current()) {}
    ~MMTaskSwitch();
    void Forget(const VistaTaskCirqal* task) {
        if (task_ == task) task_ = nullptr;
    }

private:
    VistaTaskCirqal* task_;
};

// A walk over many records of a shared base takes the file's lock once (the engine's read
// snapshot) instead of at every step; inside a transaction it takes no part.
class MMReadSnapshot {
public:
    explicit MMReadSnapshot(MMBaseSession& session) : task_(session.task.get()) {
        if (task_ && task_->readbegin() != 0) task_ = nullptr;
    }
    ~MMReadSnapshot() {
        if (task_) task_->readend();
    }
    MMReadSnapshot(const MMReadSnapshot&) = delete;
    MMReadSnapshot& operator=(const MMReadSnapshot&) = delete;

private:
    MMTask* task_;
};

// The calling protocol: guard, session lookup, then the operation on the session.
template <class Operation>
int32_t MMWithBase(int32_t handle, Operation operation) {
    MMTaskSwitch guard;
    MMBaseSession* session = nullptr;
    if (int32_t r = MMFindBase(handle, session)) return r;
    return operation(*session);
}

// The same for editing operations, which need an exclusive open.
template <class Operation>
int32_t MMWithEditableBase(int32_t handle, Operation operation) {
    return MMWithBase(handle, [&](MMBaseSession& session) -> int32_t {
        if (session.editMode != "x") return LBDMM_NOTEXCLUSIVE;
        return operation(session);
    });
}

// Codes are looked up by at most their first 19 characters.
CString MMCutCode(const char* code);

// Lookups on the current database; each positions its record object and reads it.
bool MMFindNodeRecord(int32_t number, MMNodeRec& node);   // the first of that number
bool MMFindNodeData(int32_t number, MMNodeDataRec& data);
bool MMFindNodeCode(const char* code, MMNodeCodeRec& entry);
bool MMFindDocument(const char* code, MMDocumentRec& document);
bool MMFindTitle(const char* code, MMTitleRec& title);
// Addresses of every node record of a number, in key order.
std::vector<DbAddr> MMNodeRecordsOf(int32_t number);
// The parent node record of a node record (false at a root), read into parent.
bool MMParentOf(MMNodeRec& node, MMNodeRec& parent);
// The children of a node record in set order: their addresses and numbers.
struct MMChild {
    DbAddr addr;
    int32_t number;
};
std::vector<MMChild> MMChildrenOf(MMNodeRec& node);
// The links of node data in set order.
struct MMLink {
    uint16_t kind;
    CString code;
};
std::vector<MMLink> MMLinksOf(MMNodeDataRec& data);
