#include "framework/named_functions.h"

#include <cstring>

namespace {

ActionStatus ownRecord = {0, 0, 0};
ActionStatus* engineRecord = nullptr;
MonitorDocumentHooks hooks = {};

} // namespace

FARPROC FindNamedFunction(const NameTable& table, LPCSTR name) {
    if (!name) return nullptr;
    for (size_t i = 0; i < table.count; ++i)
        if (std::strcmp(table.entries[i].name, name) == 0) return table.entries[i].function;
    return nullptr;
}

ActionStatus* GetActionStatus() {
    return engineRecord ? engineRecord : &ownRecord;
}

ActionStatus* ActionReussie() {
    ActionStatus* record = GetActionStatus();
    record->hasValue = 0;
    record->result = 1;
    return record;
}

ActionStatus* ActionEchouee() {
    ActionStatus* record = GetActionStatus();
    record->hasValue = 0;
    record->result = 0;
    return record;
}

ActionStatus* ActionResultat(BOOL success) {
    return success ? ActionReussie() : ActionEchouee();
}

ActionStatus* ActionValeur(MonitorCell value) {
    ActionStatus* record = GetActionStatus();
    record->hasValue = 1;
    record->value = value;
    return record;
}

void OublierActionStatus() {
    engineRecord = nullptr;
}

MonitorDocumentHooks& GetMonitorDocumentHooks() {
    return hooks;
}

extern "C" ActionStatus* BaoInitialise(MonitorCell record) {
    if (record) engineRecord = reinterpret_cast<ActionStatus*>(record);
    return ActionReussie();
}
