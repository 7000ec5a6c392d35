// The fake choice guide (see choice_guide_fake.h).
#include "choice_guide_fake.h"

#include <dlfcn.h>

#include <optional>

#include "modgui/ihm.h"
#include "modlnk/modlnk.h"
#include "qryset/qryset.h"

namespace gdcfake {

namespace {

constexpr DWORD kSession = 31;

struct Active {
    Guide guide;
    std::vector<std::string> calls;
    int liveRequests = 0;
    int openWhenEnded = -1;
    std::vector<const ModelTable*> open;
    std::vector<std::vector<std::pair<WORD, WORD>>> openChoices;
    std::vector<IhmCombiRecord> combinations;
    std::vector<std::string> codes;
    std::vector<GdcCaractRecord> caracts;
};

std::optional<Active>& active()
{
    static std::optional<Active> state;
    return state;
}

void note(const std::string& call) { active()->calls.push_back(call); }

template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool matches(const Combination& c, const ModelTable& model, const std::vector<std::pair<WORD, WORD>>& choices)
{
    for (const auto& [caract, value] : choices)
        for (size_t i = 0; i < model.caracts.size(); ++i)
            if (model.caracts[i] == caract && (i >= c.values.size() || c.values[i] != value)) return false;
    return true;
}

} // namespace

Session::Session(Guide guide)
{
    active().emplace();
    active()->guide = std::move(guide);
}

Session::~Session() { active().reset(); }

std::string Session::Calls() const
{
    std::string joined;
    for (const std::string& call : active()->calls) joined += (joined.empty() ? "" : " ") + call;
    return joined;
}

int Session::LiveRequests() const { return active()->liveRequests; }
int Session::OpenModels() const { return int(active()->open.size()); }
int Session::OpenModelsWhenEnded() const { return active()->openWhenEnded; }

} // namespace gdcfake

using gdcfake::active;
using gdcfake::note;

// Answers from the guide while one is set, else calls the real function.
#define FAKE_FORWARD(name, ...)                                                  \
    if (!active()) {                                                             \
        static const auto real = gdcfake::next<decltype(&name)>(#name);          \
        if (real == nullptr) return decltype(name(__VA_ARGS__))();               \
        return real(__VA_ARGS__);                                                \
    }

extern "C" {

void QREQ_InitRequete(Requete** handle)
{
    static const auto real = gdcfake::next<decltype(&QREQ_InitRequete)>("QREQ_InitRequete");
    real(handle);
    if (active() && handle != nullptr && *handle != nullptr) ++active()->liveRequests;
}

void QREQ_FreeRequete(Requete** handle)
{
    static const auto real = gdcfake::next<decltype(&QREQ_FreeRequete)>("QREQ_FreeRequete");
    if (active() && handle != nullptr && *handle != nullptr) --active()->liveRequests;
    real(handle);
}

LONG QGDC_BeginConsult(BLBXSESSION* session, LPCSTR directory, LPCSTR resource, LPCSTR application)
{
    FAKE_FORWARD(QGDC_BeginConsult, session, directory, resource, application)
    note(std::string("Begin(") + (directory ? directory : "") + "|" + (resource ? resource : "") + "|" +
         (application ? application : "") + ")");
    if (active()->guide.beginFails) return 0;
    *session = gdcfake::kSession;
    return 1;
}

LONG QGDC_EndConsult(BLBXSESSION* session)
{
    FAKE_FORWARD(QGDC_EndConsult, session)
    note("EndConsult");
    if (active()->openWhenEnded < 0) active()->openWhenEnded = int(active()->open.size());
    *session = 0;
    return 1;
}

LONG QGDC_InitModelHwnd(BLBXSESSION session, Requete* request, DWORD first, HWND parent)
{
    FAKE_FORWARD(QGDC_InitModelHwnd, session, request, first, parent)
    char *catalogue = nullptr, *code = nullptr;
    WORD number = 0, mode = 0;
    QREQ_GetModelInfo(request, &catalogue, &code, &number, &mode);
    const std::string key = std::string(code ? code : "") + ";" + std::to_string(number);
    std::vector<std::pair<WORD, WORD>> choices;
    std::string text = key;
    ChoixGroup* group = nullptr;
    if (QREQ_GetAllChoix(request, &group) && group != nullptr)
        for (WORD i = 0; i < group->nbChoix; ++i) {
            choices.emplace_back(WORD(group->choix[i].ident), group->choix[i].value);
            text += (i == 0 ? "|" : ",") + std::to_string(group->choix[i].ident) + "=" + std::to_string(group->choix[i].value);
        }
    note("Init(" + text + ")");
    auto found = active()->guide.models.find(key);
    if (found == active()->guide.models.end() || found->second.initFails) return 0;
    active()->open.push_back(&found->second);
    active()->openChoices.push_back(std::move(choices));
    return 1;
}

LONG QGDC_OnNextModel(BLBXSESSION session, DWORD* more, WORD* depth)
{
    FAKE_FORWARD(QGDC_OnNextModel, session, more, depth)
    note("Next");
    if (active()->open.empty()) return 0;
    *more = active()->open.back()->nextModelFollows ? 1 : 0;
    *depth = 0;
    return 1;
}

static LONG leave(const char* name)
{
    note(name);
    if (active()->open.empty()) return 0;
    active()->open.pop_back();
    active()->openChoices.pop_back();
    return 1;
}

LONG QGDC_ExitModel(BLBXSESSION session, DWORD more)
{
    FAKE_FORWARD(QGDC_ExitModel, session, more)
    return leave("Exit");
}

LONG QGDC_EndModel(BLBXSESSION session, DWORD last)
{
    FAKE_FORWARD(QGDC_EndModel, session, last)
    return leave("End");
}

LONG QGDC_GetAllCombi(BLBXSESSION session, IhmValue value1, IhmValue value2)
{
    FAKE_FORWARD(QGDC_GetAllCombi, session, value1, value2)
    note("Combi");
    auto& state = *active();
    if (state.open.empty() || state.open.back()->combinationsFail) return 0;
    const gdcfake::ModelTable& model = *state.open.back();
    state.combinations.clear();
    state.codes.clear();
    std::vector<const gdcfake::Combination*> listed;
    for (const gdcfake::Combination& c : model.combinations)
        if (gdcfake::matches(c, model, state.openChoices.back())) listed.push_back(&c);
    state.codes.reserve(listed.size());
    for (const gdcfake::Combination* c : listed) {
        state.codes.push_back(c->code);
        IhmCombiRecord r{};
        r.codes = c->values.empty() ? nullptr : c->values.data();
        r.count = WORD(c->values.size());
        r.reference = state.codes.back().c_str();
        state.combinations.push_back(r);
    }
    *reinterpret_cast<WORD*>(value1) = WORD(state.combinations.size());
    *reinterpret_cast<IhmCombiRecord**>(value2) = state.combinations.empty() ? nullptr : state.combinations.data();
    return 1;
}

LONG QGDC_GetAllCaract(BLBXSESSION session, WORD* count, GdcCaractRecord** list)
{
    FAKE_FORWARD(QGDC_GetAllCaract, session, count, list)
    note("Caract");
    auto& state = *active();
    if (state.open.empty()) return 0;
    state.caracts.clear();
    for (WORD id : state.open.back()->caracts) {
        GdcCaractRecord r{};
        r.id = id;
        state.caracts.push_back(r);
    }
    *count = WORD(state.caracts.size());
    *list = state.caracts.empty() ? nullptr : state.caracts.data();
    return 1;
}

} // extern "C"
