// A monitor whose current tool is an event tool, made on the test host: a test then moves
// the pointer as a view does (MO_MouseDown, MO_MouseMove, MO_MouseUp on its own device
// context) and the pressed, current and previous points and the key flags come from the
// engine. The tool's callbacks are recorded by the host under the names of
// `kEventToolCallbacks`; "End" serves the end slot: the end flag's address, then one
// grammar value, a global cell.
#pragma once

#include "dlgwatch_testhost/test_host.h"

#include <string>

namespace dlgwatch_testhost {

inline constexpr const char* kEventToolCallbacks[] = {"Start", "End", "Feedback", "Move", "Up"};

class EventToolMonitor {
public:
    // Answers the callbacks' names on `host`, writes the grammar into `folder` (the test's
    // own), creates the monitor and launches it: the launch selects the tool and returns.
    EventToolMonitor(TestHost& host, const std::string& folder);
    ~EventToolMonitor(); // destroys the monitor
    EventToolMonitor(const EventToolMonitor&) = delete;
    EventToolMonitor& operator=(const EventToolMonitor&) = delete;

    // Whether the grammar was loaded and its tool made current.
    bool ok() const { return ok_; }
    CMoniteur* monitor() const { return monitor_; }

private:
    CMoniteur* monitor_ = nullptr;
    bool ok_ = false;
};

} // namespace dlgwatch_testhost
