#include "framework/named_functions.h"

#include <cstring>
#include <iterator>
#include <type_traits>

namespace {

ActionStatus ownRecord = {0, 0, 0};
ActionStatus* engineRecord = nullptr;
MonitorDocumentHooks hooks = {};

// Each setter keeps its one argument, the grammar's function, in its hook entry.
template <auto Member>
ActionStatus* setHook(MonitorCell function) {
    using Hook = std::remove_reference_t<decltype(hooks.*Member)>;
    hooks.*Member = reinterpret_cast<Hook>(function);
    return ActionReussie();
}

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

const NameTable& MonitorFrameNames() {
    static const NamedFunction entries[] = {
        {"__Initialise", AsNamedFunction<1>(BaoInitialise), 1},
        {"SetPaint", AsNamedFunction<1>(setHook<&MonitorDocumentHooks::paint>), 1},
        {"SetCreate", AsNamedFunction<1>(setHook<&MonitorDocumentHooks::create>), 1},
        {"SetDelete", AsNamedFunction<1>(setHook<&MonitorDocumentHooks::destroy>), 1},
        {"SetActivate", AsNamedFunction<1>(setHook<&MonitorDocumentHooks::activate>), 1},
        {"SetNew", AsNamedFunction<1>(setHook<&MonitorDocumentHooks::newDocument>), 1},
        {"SetOpen", AsNamedFunction<1>(setHook<&MonitorDocumentHooks::open>), 1},
        {"SetSave", AsNamedFunction<1>(setHook<&MonitorDocumentHooks::save>), 1},
        {"SetClose", AsNamedFunction<1>(setHook<&MonitorDocumentHooks::close>), 1},
        {"SetSerialize", AsNamedFunction<1>(setHook<&MonitorDocumentHooks::serialize>), 1},
        {"SetIsClipboardEmpty", AsNamedFunction<1>(setHook<&MonitorDocumentHooks::isClipboardEmpty>), 1},
    };
    static const NameTable table = {entries, std::size(entries)};
    return table;
}

extern "C" ActionStatus* BaoInitialise(MonitorCell record) {
    if (record) engineRecord = reinterpret_cast<ActionStatus*>(record);
    return ActionReussie();
}
