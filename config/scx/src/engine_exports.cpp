// The exports: the table of engines, and the scripts of each (scx.h).
#include <cstring>

#include "engine.h"

namespace scx {
namespace {

struct EngineTable {
    std::map<SCXENGINE, std::unique_ptr<Engine>> engines;
    SCXENGINE next = 1;
};

EngineTable& table()
{
    static EngineTable* engines = new EngineTable;  // outlives every static that may unload scripts
    return *engines;
}

void writeMessage(LPSTR buffer, const std::string& text)
{
    if (!buffer) return;
    const size_t length = text.size() < SCX_MESSAGE_SIZE - 1 ? text.size() : SCX_MESSAGE_SIZE - 1;
    memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

LoadedScript* findScript(Engine& engine, SCXSCRIPT handle)
{
    auto it = engine.scripts.find(handle);
    return it == engine.scripts.end() ? nullptr : it->second.get();
}

bool anyRunning(const Engine& engine)
{
    for (const auto& entry : engine.scripts)
        if (entry.second->running) return true;
    return false;
}

void unload(LoadedScript& script) { freeOwnedRequests(script); }

} // namespace

void closeAllEngines()
{
    for (auto& engine : table().engines)
        for (auto& entry : engine.second->scripts) unload(*entry.second);
    table().engines.clear();
}

Engine* findEngine(SCXENGINE handle)
{
    auto it = table().engines.find(handle);
    return it == table().engines.end() ? nullptr : it->second.get();
}

// Reads, checks and binds a script file (script_load.cpp's other half).
int loadScriptFile(LPCSTR path, const HostFunctionTable* hosts, LoadedScript& script);

} // namespace scx

using namespace scx;

extern "C" {

short SCX_DllIn(SCXENGINE* engine)
{
    if (!engine) return SCX_ENGINE_NOT_MADE;
    if (*engine != 0 && findEngine(*engine)) return SCX_ENGINE_PRESENT;
    EngineTable& t = table();
    if (t.next == 0) return SCX_ENGINE_NOT_MADE;  // every handle was given out
    const SCXENGINE handle = t.next++;
    t.engines[handle] = std::make_unique<Engine>();
    *engine = handle;
    return SCX_OK;
}

short SCX_DllOut(SCXENGINE* engine)
{
    if (!engine) return SCX_NO_ENGINE;
    Engine* found = findEngine(*engine);
    if (!found) return SCX_NO_ENGINE;
    if (anyRunning(*found)) return SCX_BUSY;
    for (auto& entry : found->scripts) unload(*entry.second);
    table().engines.erase(*engine);
    *engine = 0;
    return SCX_OK;
}

short SCX_ScriptInit(SCXENGINE engine, LPCSTR path, const HostFunctionTable* hosts, SCXSCRIPT* script, LPSTR message)
{
    Engine* found = findEngine(engine);
    if (!found) return SCX_NO_ENGINE;
    if (!script) return SCX_BAD_ARGUMENT;
    if (!path) return SCX_FILE_NOT_OPENED;
    auto loaded = std::make_unique<LoadedScript>();
    const int status = loadScriptFile(path, hosts, *loaded);
    if (status != 0) return short(status);
    const SCXSCRIPT handle = found->nextScript++;
    found->scripts[handle] = std::move(loaded);
    *script = handle;
    writeMessage(message, std::string());
    return SCX_OK;
}

short SCX_ScriptExec(SCXENGINE engine, SCXSCRIPT script, DWORD direction, Requete** request, WORD* end,
                     LPSTR message)
{
    Engine* found = findEngine(engine);
    if (!found) return SCX_NO_ENGINE;
    LoadedScript* loaded = findScript(*found, script);
    if (!loaded) return SCX_UNKNOWN_SCRIPT;
    if (!request || !end) return SCX_BAD_ARGUMENT;
    if (loaded->running) return SCX_BUSY;
    loaded->running = true;
    Requete* held = *request;
    WORD flag = 0;
    const int status = runScript(*loaded, direction, held, flag);
    loaded->running = false;
    if (status != 0) return short(status);
    *request = held;
    *end = flag;
    writeMessage(message, loaded->message);
    return SCX_OK;
}

short SCX_ScriptDel(SCXENGINE engine, SCXSCRIPT* script)
{
    Engine* found = findEngine(engine);
    if (!found) return SCX_NO_ENGINE;
    if (!script) return SCX_BAD_ARGUMENT;
    LoadedScript* loaded = findScript(*found, *script);
    if (!loaded) return SCX_UNKNOWN_SCRIPT;
    if (loaded->running) return SCX_BUSY;
    unload(*loaded);
    found->scripts.erase(*script);
    *script = 0;
    return SCX_OK;
}

short SCX_ReqGet(SCXENGINE engine, SCXSCRIPT script, ScxRequestList* list)
{
    Engine* found = findEngine(engine);
    if (!found) return SCX_NO_ENGINE;
    LoadedScript* loaded = findScript(*found, script);
    if (!loaded) return SCX_UNKNOWN_SCRIPT;
    if (!list) return SCX_BAD_ARGUMENT;
    std::vector<ScxRequestItem> items;
    for (size_t v = 0; v < loaded->image.variables.size(); ++v) {
        const Variable& variable = loaded->image.variables[v];
        if (variable.kind != VariableKind::ListedRequest) continue;
        ScxRequestItem item{};
        memcpy(item.name, variable.name.data(), variable.name.size());  // at most 39 characters
        item.request = loaded->scalars[size_t(loaded->slot[v])].r;
        items.push_back(item);
    }
    list->count = WORD(items.size());
    list->items = items.empty() ? nullptr : new ScxRequestItem[items.size()];
    if (!items.empty()) memcpy(list->items, items.data(), items.size() * sizeof(ScxRequestItem));
    return SCX_OK;
}

short SCX_ReqFree(SCXENGINE engine, ScxRequestList* list)
{
    if (!findEngine(engine)) return SCX_NO_ENGINE;
    if (!list) return SCX_BAD_ARGUMENT;
    delete[] list->items;
    list->items = nullptr;
    list->count = 0;
    return SCX_OK;
}

} // extern "C"
