// The test host: events from a queue, names answered from a table, calls recorded, the
// monitor hooks of the framework played on a memory device context.
#include "dlgwatch_testhost/test_host.h"

#include "function_pool.h"

#include <cstring>
#include <iterator>

namespace dlgwatch_testhost {
namespace {

TestHost* currentHost = nullptr;

const char* const kHooks[] = {"__Initialise",     "__ActiveOutil",       "__DesactiveOutil",
                              "__SauvegardeOutil", "__RestaureOutil",     "__AfficheBarreEtat"};
constexpr size_t kHookCount = sizeof kHooks / sizeof kHooks[0];
// Hooks take the slots after the table's names.
constexpr size_t kFirstHookSlot = kActionSlots - kHookCount;

// The hooks' names as strings, made once: a grammar may show a status text at every cell.
const std::vector<std::string>& hookNames()
{
    static const std::vector<std::string> names(std::begin(kHooks), std::end(kHooks));
    return names;
}

LONG eventThunk(LONG expected, WORD* pending, WORD* code, void* buffer, MonitorCell)
{
    return TestHost::current().deliver(expected, pending, code, buffer);
}

FARPROC resolverThunk(LPCSTR name) { return TestHost::current().resolve(name ? name : ""); }

// The cells a tool callback's function takes after the device context: an end callback's
// the end flag's address first, as the engine passes it.
size_t cellsAfterTheDc(const HostName& n) { return size_t(n.argumentCount) + (n.role == Role::EndCallback ? 1 : 0); }

} // namespace

TestHost& TestHost::current() { return *currentHost; }

TestHost::TestHost() : previous_(currentHost)
{
    currentHost = this;
    HDC screen = GetDC(nullptr);
    dc = CreateCompatibleDC(screen);
    bitmap_ = CreateCompatibleBitmap(screen, 64, 64);
    ReleaseDC(nullptr, screen);
    oldBitmap_ = SelectObject(dc, bitmap_);
    RECT all{0, 0, 64, 64};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

TestHost::~TestHost()
{
    SelectObject(dc, oldBitmap_);
    DeleteObject(bitmap_);
    DeleteDC(dc);
    currentHost = previous_;
}

void TestHost::addNames(const std::vector<HostName>& names)
{
    for (const HostName& n : names) {
        (n.role == Role::Action ? actionSlots_ : toolSlots_).push_back(names_.size());
        names_.push_back(n);
    }
}

void TestHost::script(const std::string& name, std::vector<ScriptedResult> results)
{
    scripted_[name] = std::deque<ScriptedResult>(results.begin(), results.end());
}

void TestHost::onCall(const std::string& name, std::function<void(const HostCall&)> effect)
{
    effects_[name] = std::move(effect);
}

void TestHost::post(WORD code, std::function<void()> before, const LONG* eventData)
{
    HostEvent e{code, {0, 0, 0, 0}, std::move(before)};
    if (eventData) memcpy(e.data, eventData, sizeof e.data);
    events_.push_back(std::move(e));
}

void TestHost::postAll(const std::vector<WORD>& codes)
{
    for (WORD c : codes) post(c);
}

MonitorEventCallback TestHost::eventCallback() const { return eventThunk; }
MonitorResolver TestHost::resolver() const { return resolverThunk; }

CMoniteur* TestHost::createMonitor(const std::string& grammar, bool debug, HWND owner)
{
    return MO_CreerMoniteur(grammar.c_str(), debug ? 1 : 0, eventThunk, resolverThunk, data, kEventDataSize, resources,
                            owner, 0);
}

std::vector<std::string> TestHost::callNames() const
{
    std::vector<std::string> names;
    for (const HostCall& c : calls) names.push_back(c.name);
    return names;
}

// An empty queue delivers nothing, as the host's loop does once it met the quit message.
LONG TestHost::deliver(LONG expected, WORD* pending, WORD* code, void* buffer)
{
    if (events_.empty()) return 0;
    HostEvent e = std::move(events_.front());
    events_.pop_front();
    if (e.before) e.before();
    memcpy(buffer, e.data, kEventDataSize);
    *code = e.code;
    *pending = 1;
    ++eventsDelivered;
    return WORD(expected) == e.code;
}

FARPROC TestHost::resolve(const std::string& name)
{
    if (keepRecords) resolverAsked.push_back(name);
    for (size_t h = 0; h < kHookCount; ++h)
        if (name == kHooks[h]) {
            for (const std::string& refused : hooksRefused)
                if (refused == name) return nullptr;
            return answerHooks ? pooledAction(kFirstHookSlot + h, h == 0 || h == 5 ? 1 : 0) : nullptr;
        }
    for (size_t slot = 0; slot < actionSlots_.size() && slot < kFirstHookSlot; ++slot)
        if (names_[actionSlots_[slot]].name == name) return pooledAction(slot, size_t(names_[actionSlots_[slot]].argumentCount));
    for (size_t slot = 0; slot < toolSlots_.size(); ++slot)
        if (names_[toolSlots_[slot]].name == name)
            return pooledToolCallback(slot, cellsAfterTheDc(names_[toolSlots_[slot]]));
    return nullptr;
}

MonitorStatusRecord* TestHost::answer(size_t slot, HDC callDc, const MonitorCell* args, size_t count)
{
    const bool tool = slot >= kActionSlots;
    const size_t index = tool ? slot - kActionSlots : slot;
    if (!tool && index >= kFirstHookSlot) return answerHook(hookNames()[index - kFirstHookSlot], args, count);
    // By index: an effect may add names.
    const size_t named = tool ? toolSlots_.at(index) : actionSlots_.at(index);
    noteCall(names_[named].name, args, count, callDc);
    ScriptedResult result;
    if (auto queued = scripted_.find(names_[named].name); queued != scripted_.end() && !queued->second.empty()) {
        result = queued->second.front();
        queued->second.pop_front();
    }
    MonitorStatusRecord* out = record ? record : &ownRecord_;
    out->result = result.result;
    out->hasValue = result.hasValue;
    out->value = result.value;
    return out;
}

// A call is copied only when it is kept or an effect is given it.
void TestHost::noteCall(const std::string& name, const MonitorCell* args, size_t count, HDC callDc)
{
    const auto effect = effects_.find(name);
    if (!keepRecords && effect == effects_.end()) return;
    const HostCall call{name, std::vector<MonitorCell>(args, args + count), callDc};
    if (keepRecords) calls.push_back(call);
    if (effect != effects_.end()) effect->second(call);
}

// The framework's monitor hooks: each recorded, each answering with result 1.
MonitorStatusRecord* TestHost::answerHook(const std::string& name, const MonitorCell* args, size_t count)
{
    if (name == "__Initialise") record = reinterpret_cast<MonitorStatusRecord*>(args[0]);
    noteCall(name, args, count, nullptr);
    if (name == "__ActiveOutil") {
        if (view || dc) MO_InitialiseOutil(view, dc, cursor.x, cursor.y);
        else MO_SetHwnd(nullptr);
    } else if (name == "__DesactiveOutil") {
        MO_TermineOutil(dc);
    } else if (name == "__SauvegardeOutil") {
        MO_EffaceCurseurUtilisateur(dc);
    } else if (name == "__RestaureOutil") {
        MO_RestaureCurseurUtilisateur(dc);
    } else if (name == "__AfficheBarreEtat" && keepRecords) {
        statusTexts.push_back(args[0] ? reinterpret_cast<const char*>(args[0]) : "");
    }
    MonitorStatusRecord* out = record ? record : &ownRecord_;
    out->result = 1;
    out->hasValue = 0;
    out->value = 0;
    if (auto queued = scripted_.find(name); queued != scripted_.end() && !queued->second.empty()) {
        out->result = queued->second.front().result;
        queued->second.pop_front();
    }
    return out;
}

} // namespace dlgwatch_testhost
