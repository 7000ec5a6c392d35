// A host for the engine in tests: the services the main program gives a monitor, with
// everything observable. Events (a code and 16 bytes) are delivered from a queue, the
// resolver answers a table of names with their argument counts by functions that record
// (name, argument values) and answer scripted results, and the tool hooks drive the
// current tool on a memory device context.
#pragma once

#include "dlgwatch/dlgwatch.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace dlgwatch_testhost {

// How the engine calls a name: as an action of its cells, as a tool callback (the device
// context, then its cells), or as the callback of a tool's end slot (the device context,
// the end flag's address, then its cells).
enum class Role { Action, ToolCallback, EndCallback };

struct HostName {
    std::string name;
    int argumentCount; // the grammar's count: without the device context and end flag
    Role role = Role::Action;
};

struct HostCall {
    std::string name;
    std::vector<MonitorCell> args; // an end callback's: the end flag's address first
    HDC dc = nullptr; // tool callbacks only
};

struct ScriptedResult {
    LONG result = 1;
    LONG hasValue = 0;
    MonitorCell value = 0;
};

struct HostEvent {
    WORD code;
    LONG data[4] = {0, 0, 0, 0};
    // Runs inside the event callback before the event is delivered, as the host's views
    // run their window messages there (and call the MO_ tool functions).
    std::function<void()> before;
};

constexpr WORD kEventDataSize = 16;

class TestHost {
public:
    // The host the resolver's functions and the event callback answer to: the most recently
    // constructed one still alive.
    static TestHost& current();

    TestHost();
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    // Names the resolver answers, besides the monitor hooks.
    void addNames(const std::vector<HostName>& names);
    // Results answered by a name's next calls, in order (replacing what was scripted for
    // it); then {1, 0, 0}.
    void script(const std::string& name, std::vector<ScriptedResult> results);
    void clearScripts() { scripted_.clear(); }
    // Runs during each call of a name (after it is recorded, before it answers).
    void onCall(const std::string& name, std::function<void(const HostCall&)> effect);
    void post(WORD code, std::function<void()> before = nullptr, const LONG* data = nullptr);
    void postAll(const std::vector<WORD>& codes);

    MonitorEventCallback eventCallback() const;
    MonitorResolver resolver() const;
    // Creates a monitor on a grammar with this host's callbacks and data buffer.
    CMoniteur* createMonitor(const std::string& grammar, bool debug = false, HWND owner = nullptr);

    // The names of the calls made so far, hooks included ("__ActiveOutil" ...).
    std::vector<std::string> callNames() const;
    std::vector<HostCall> calls;
    std::vector<std::string> statusTexts;
    std::vector<std::string> resolverAsked;
    // Whether the three records above are kept. A fuzz run turns it off: a grammar may
    // call its actions for a million cells before the run's budget ends it, and keeping
    // every call costs many times the run itself.
    bool keepRecords = true;
    bool answerHooks = true;
    std::vector<std::string> hooksRefused; // hook names the resolver answers with null
    HDC dc = nullptr;       // the view's device context, 64 x 64 pixels, white
    HWND view = nullptr;    // the window handed to MO_InitialiseOutil
    POINT cursor{0, 0};     // the cursor position handed to MO_InitialiseOutil
    HINSTANCE resources = nullptr; // the host's resource module (tool cursors)
    BYTE data[kEventDataSize] = {};
    MonitorStatusRecord* record = nullptr; // the one handed to "__Initialise"
    size_t eventsDelivered = 0;

    // Implementation of the resolved functions.
    MonitorStatusRecord* answer(size_t slot, HDC dc, const MonitorCell* args, size_t count);
    LONG deliver(LONG expected, WORD* pending, WORD* code, void* buffer);
    FARPROC resolve(const std::string& name);

private:
    void noteCall(const std::string& name, const MonitorCell* args, size_t count, HDC callDc);
    MonitorStatusRecord* answerHook(const std::string& name, const MonitorCell* args, size_t count);
    std::vector<HostName> names_;
    std::vector<size_t> actionSlots_, toolSlots_; // pool slot -> index in names_
    std::map<std::string, std::deque<ScriptedResult>> scripted_;
    std::map<std::string, std::function<void(const HostCall&)>> effects_;
    std::deque<HostEvent> events_;
    MonitorStatusRecord ownRecord_{0, 0, 0};
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ oldBitmap_ = nullptr;
    TestHost* previous_ = nullptr;
};

} // namespace dlgwatch_testhost
