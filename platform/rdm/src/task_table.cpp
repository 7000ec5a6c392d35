// The table of open tasks. A handle carries a slot and a serial number, so a handle of a
// closed task, or a stale copy of one, names nothing rather than another task.
#include <mutex>

#include "engine.h"

namespace rdm {
namespace {

constexpr size_t maxTasks = 4096;

struct TaskTable {
    std::mutex mutex;
    std::vector<std::unique_ptr<Task>> slots;
    uint32_t nextSerial = 1;
};

TaskTable& table() {
    static TaskTable instance;
    return instance;
}

} // namespace

Task* findTask(const RdmTask* handle) {
    if (!handle) return nullptr;
    TaskTable& t = table();
    std::lock_guard<std::mutex> guard(t.mutex);
    if (handle->slot >= t.slots.size()) return nullptr;
    Task* task = t.slots[handle->slot].get();
    return task && task->serial == handle->serial ? task : nullptr;
}

int enterDatabase(const RdmTask* handle, int dbn, Task*& task, OpenDatabase*& db) {
    task = findTask(handle);
    if (!task) return RDM_BADTASK;
    const int number = dbn == -1 ? task->current : dbn;
    if (number < 0 || number >= int(task->databases.size())) return RDM_DBNOTOPEN;
    db = task->databases[size_t(number)].get();
    return RDM_OKAY;
}

} // namespace rdm

using namespace rdm;

extern "C" int dt_opentask(RdmTask* handle) {
    if (!handle) return RDM_BADARG;
    TaskTable& t = table();
    std::lock_guard<std::mutex> guard(t.mutex);
    size_t slot = 0;
    while (slot < t.slots.size() && t.slots[slot]) ++slot;
    if (slot == t.slots.size()) {
        if (slot >= maxTasks) return RDM_TOOMANY;
        t.slots.emplace_back();
    }
    auto task = std::make_unique<Task>();
    task->serial = t.nextSerial++;
    if (t.nextSerial == 0) t.nextSerial = 1;  // serial 0 stays the mark of a cleared handle
    handle->slot = uint32_t(slot);
    handle->serial = task->serial;
    t.slots[slot] = std::move(task);
    return RDM_OKAY;
}

extern "C" int dt_closetask(RdmTask* handle) {
    Task* task = findTask(handle);
    if (!task) return RDM_BADTASK;
    for (auto& db : task->databases) closeDatabase(*task, *db);
    TaskTable& t = table();
    std::lock_guard<std::mutex> guard(t.mutex);
    t.slots[handle->slot].reset();
    handle->slot = 0;
    handle->serial = 0;
    return RDM_OKAY;
}
