// Calls a name of the monitor frame's table with its cells, as the engine does: through
// the function type of the name's form and argument count.
#pragma once

#include "framework/named_functions.h"

#include <cstring>
#include <vector>

namespace frameworktest {

inline const NamedFunction* monitorEntry(const char* name) {
    const NameTable& table = MonitorFrameNames();
    for (size_t i = 0; i < table.count; ++i)
        if (std::strcmp(table.entries[i].name, name) == 0) return &table.entries[i];
    return nullptr;
}

// A tool callback's entry is called as the engine calls a tool's slot, the first cell as
// the device context; it answers nothing, so the record it wrote is answered.
inline ActionStatus* callTool(const NamedFunction& entry, const MonitorCell* c) {
    HDC dc = reinterpret_cast<HDC>(c[0]);
    switch (entry.argumentCount) {
    case 1: reinterpret_cast<MonitorToolFn<0>>(entry.function)(dc); break;
    case 2: reinterpret_cast<MonitorToolFn<1>>(entry.function)(dc, c[1]); break;
    case 3: reinterpret_cast<MonitorToolFn<2>>(entry.function)(dc, c[1], c[2]); break;
    case 4: reinterpret_cast<MonitorToolFn<3>>(entry.function)(dc, c[1], c[2], c[3]); break;
    default: return nullptr;
    }
    return GetActionStatus();
}

inline ActionStatus* callAction(const NamedFunction& entry, std::vector<MonitorCell> cells) {
    cells.resize(size_t(entry.argumentCount), 0);
    const MonitorCell* c = cells.data();
    if (entry.form != NameForm::Action) return callTool(entry, c);
    switch (entry.argumentCount) {
    case 0: return reinterpret_cast<MonitorActionFn<0>>(entry.function)();
    case 1: return reinterpret_cast<MonitorActionFn<1>>(entry.function)(c[0]);
    case 2: return reinterpret_cast<MonitorActionFn<2>>(entry.function)(c[0], c[1]);
    case 3: return reinterpret_cast<MonitorActionFn<3>>(entry.function)(c[0], c[1], c[2]);
    case 4: return reinterpret_cast<MonitorActionFn<4>>(entry.function)(c[0], c[1], c[2], c[3]);
    case 5: return reinterpret_cast<MonitorActionFn<5>>(entry.function)(c[0], c[1], c[2], c[3], c[4]);
    default: return nullptr;
    }
}

inline ActionStatus* callAction(const char* name, std::vector<MonitorCell> cells = {}) {
    const NamedFunction* entry = monitorEntry(name);
    return entry ? callAction(*entry, std::move(cells)) : nullptr;
}

template <class T>
MonitorCell cell(T* address) {
    return reinterpret_cast<MonitorCell>(address);
}

} // namespace frameworktest
