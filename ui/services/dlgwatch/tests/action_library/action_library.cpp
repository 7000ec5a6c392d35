// An action library for the tests: one action, and its own "__Initialise" that keeps what
// the monitor handed it, read back through testActionLog.
#include "dlgwatch/dlgwatch.h"

namespace {
struct ActionLog {
    MonitorCell hostValue = 0;
    void* data = nullptr;
    MonitorStatusRecord* record = nullptr;
    int initialised = 0;
    int libraryActionCalls = 0;
};
ActionLog actionLog;
} // namespace

extern "C" {

BUSPLAN_EXPORT void __Initialise(MonitorCell hostValue, void* data, MonitorStatusRecord* record)
{
    actionLog.hostValue = hostValue;
    actionLog.data = data;
    actionLog.record = record;
    ++actionLog.initialised;
}

BUSPLAN_EXPORT MonitorStatusRecord* LibAction()
{
    ++actionLog.libraryActionCalls;
    actionLog.record->result = 1;
    actionLog.record->hasValue = 0;
    return actionLog.record;
}

BUSPLAN_EXPORT void* testActionLog() { return &actionLog; }

} // extern "C"
