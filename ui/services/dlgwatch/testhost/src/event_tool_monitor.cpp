// The event tool's grammar, compiled from its source when the monitor is made, so that the
// tests of other libraries need neither the engine's headers nor its tests' file writer.
#include "dlgwatch_testhost/event_tool_monitor.h"

#include <grammar_compiler/grammar_compiler.h>

#include <algorithm>
#include <fstream>

namespace dlgwatch_testhost {
namespace {

constexpr const char* kGrammar = R"(
callback Start(0);
callback End(1);
callback Feedback(0);
callback Move(0);
callback Up(0);
global endValue;
tool pointer event pressed {
    start: Start;
    end: End(endValue);
    cursor: system 32512;
    down: Feedback;
    move: Move;
    up: Up;
}
start rule selectTheTool { #pointer %retour }
)";

bool calledSince(const TestHost& host, size_t from, const std::string& name)
{
    return std::any_of(host.calls.begin() + std::ptrdiff_t(from), host.calls.end(),
                       [&](const HostCall& c) { return c.name == name; });
}

} // namespace

EventToolMonitor::EventToolMonitor(TestHost& host, const std::string& folder)
{
    for (const char* name : kEventToolCallbacks) {
        const bool end = std::string(name) == "End";
        host.addNames({{name, end ? 1 : 0, end ? Role::EndCallback : Role::ToolCallback}});
    }
    const grammar_compiler::CompileResult compiled = grammar_compiler::compileText("event_tool.dg", kGrammar);
    if (!compiled.ok) return;
    const std::string path = folder + "/event_tool.d32";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(compiled.image.data()), std::streamsize(compiled.image.size()));
    const size_t before = host.calls.size();
    monitor_ = host.createMonitor(path);
    if (!monitor_ || !calledSince(host, before, "__Initialise")) return;
    const size_t launched = host.calls.size();
    MO_LancerMoniteur(monitor_);
    ok_ = calledSince(host, launched, "__ActiveOutil");
}

EventToolMonitor::~EventToolMonitor()
{
    if (monitor_) MO_DetruireMoniteur(monitor_);
}

} // namespace dlgwatch_testhost
