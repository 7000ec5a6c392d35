// The scripted script engine (see scx_double.h).
#include "scx_double.h"

#include <dlfcn.h>

#include <optional>

#include "qryset/qryset.h"

namespace scxdouble {

namespace {

constexpr SCXENGINE kEngine = 41;
constexpr SCXSCRIPT kScript = 42;

struct ActiveScript {
    Shape shape;
    size_t next = 0;
    std::vector<std::string> calls;
    const HostFunctionTable* table = nullptr;
    std::vector<Requete*> requests;
};

std::optional<ActiveScript>& activeScript()
{
    static std::optional<ActiveScript> state;
    return state;
}

void noteScript(const std::string& call) { activeScript()->calls.push_back(call); }

Requete* makeRequest(const Run& run)
{
    Requete* request = nullptr;
    QREQ_InitRequete(&request);
    QREQ_SetModelInfo(request, "ASI", run.model.c_str(), run.modelNumber, 0);
    for (const auto& [name, value] : run.properties) QREQ_AddProperty(request, name.c_str(), value.c_str());
    if (!run.caracts.empty()) {
        std::vector<CatxCaractEntry> caracts;
        for (const auto& [id, value] : run.caracts) {
            CatxCaractEntry e{};
            e.id = id;
            e.valIndex = 1;
            lstrcpyn(e.value, value.c_str(), sizeof e.value);
            caracts.push_back(e);
        }
        SetChosenCaracts(request, std::move(caracts));
    }
    activeScript()->requests.push_back(request);
    return request;
}

template <typename Function>
Function nextFunction(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

void SetChosenCaracts(Requete* request, std::vector<CatxCaractEntry> caracts)
{
    WORD counts[CATX_LIST_COUNT] = {};
    counts[CATX_CARACTS] = WORD(caracts.size());
    CatxModelBlock block{};
    CatxHierEntry* hier = nullptr;
    CatxVarCalcEntry* vars = nullptr;
    CatxModelEntry* models = nullptr;
    CatxCaractEntry* list = caracts.data();
    CatxAccEntry* accs = nullptr;
    CatxRefEntry* refs = nullptr;
    CatxSeventhEntry* seventh = nullptr;
    QREQ_SetStructCATX(request, counts, &block, &hier, &vars, &models, &list, &accs, &refs, &seventh);
}

Script::Script(Shape shape)
{
    activeScript().emplace();
    activeScript()->shape = std::move(shape);
}

Script::~Script()
{
    for (Requete*& request : activeScript()->requests) QREQ_FreeRequete(&request);
    activeScript().reset();
}

const std::vector<std::string>& Script::calls() const { return activeScript()->calls; }

std::string Script::joined() const
{
    std::string text;
    for (const std::string& call : activeScript()->calls) text += (text.empty() ? "" : " ") + call;
    return text;
}

const HostFunctionTable* Script::table() const { return activeScript()->table; }
const std::vector<Requete*>& Script::requests() const { return activeScript()->requests; }
size_t Script::runsLeft() const { return activeScript()->shape.runs.size() - activeScript()->next; }

} // namespace scxdouble

using scxdouble::activeScript;
using scxdouble::noteScript;

#define SCX_FORWARD(name, ...)                                                    \
    if (!activeScript()) {                                                        \
        static const auto real = scxdouble::nextFunction<decltype(&name)>(#name); \
        if (real == nullptr) return SCX_NO_ENGINE;                                \
        return real(__VA_ARGS__);                                                 \
    }

extern "C" {

short SCX_DllIn(SCXENGINE* engine)
{
    SCX_FORWARD(SCX_DllIn, engine)
    noteScript("DllIn");
    *engine = scxdouble::kEngine;
    return SCX_OK;
}

short SCX_DllOut(SCXENGINE* engine)
{
    SCX_FORWARD(SCX_DllOut, engine)
    noteScript("DllOut");
    *engine = 0;
    return SCX_OK;
}

short SCX_ScriptInit(SCXENGINE engine, LPCSTR path, const HostFunctionTable* table, SCXSCRIPT* script, LPSTR message)
{
    SCX_FORWARD(SCX_ScriptInit, engine, path, table, script, message)
    noteScript(std::string("ScriptInit(") + (path != nullptr ? path : "") + ")");
    activeScript()->table = table;
    if (activeScript()->shape.initStatus != SCX_OK) return activeScript()->shape.initStatus;
    *script = scxdouble::kScript;
    return SCX_OK;
}

short SCX_ScriptExec(SCXENGINE engine, SCXSCRIPT script, DWORD direction, Requete** request, WORD* end, LPSTR message)
{
    SCX_FORWARD(SCX_ScriptExec, engine, script, direction, request, end, message)
    auto& state = *activeScript();
    if (direction == 0) {
        noteScript("ScriptExec(0)");
        *end = 1;
        return SCX_OK;
    }
    if (state.next >= state.shape.runs.size()) {
        noteScript("ScriptExec(1:none)");
        return SCX_DAMAGED;
    }
    const scxdouble::Run& run = state.shape.runs[state.next++];
    noteScript(run.end ? "ScriptExec(1:end)" : "ScriptExec(1:" + run.model + ")");
    if (run.during) run.during(state.table);
    if (run.status != SCX_OK) return run.status;
    *end = run.end ? 1 : 0;
    if (!run.end) *request = scxdouble::makeRequest(run);
    if (message != nullptr) message[0] = '\0';
    return SCX_OK;
}

short SCX_ScriptDel(SCXENGINE engine, SCXSCRIPT* script)
{
    SCX_FORWARD(SCX_ScriptDel, engine, script)
    noteScript("ScriptDel");
    *script = 0;
    return SCX_OK;
}

short SCX_ReqGet(SCXENGINE engine, SCXSCRIPT script, ScxRequestList* list)
{
    SCX_FORWARD(SCX_ReqGet, engine, script, list)
    auto& requests = activeScript()->requests;
    list->count = WORD(requests.size());
    list->items = requests.empty() ? nullptr : new ScxRequestItem[requests.size()]();
    for (size_t i = 0; i < requests.size(); ++i) list->items[i].request = requests[i];
    return SCX_OK;
}

short SCX_ReqFree(SCXENGINE engine, ScxRequestList* list)
{
    SCX_FORWARD(SCX_ReqFree, engine, list)
    delete[] list->items;
    list->items = nullptr;
    list->count = 0;
    return SCX_OK;
}

} // extern "C"
