// The recording choice guide (see gdc_recorder.h).
#include "gdc_recorder.h"
#include "scx_double.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "modgui/ihm.h"
#include "modlnk/modlnk.h"
#include "qryset/qryset.h"

namespace gdcrec {

namespace {

struct Active {
    std::vector<IhmRefRecord> references;
    std::vector<IhmAccRecord> accessories;
    std::vector<IhmCombiRecord> combinations;
    Shape shape;
    size_t position = 0;
    std::vector<std::string> calls;
    std::vector<GdcCaractRecord> caracts;
    std::vector<IhmValueRecord> values;
};

std::optional<Active>& active()
{
    static std::optional<Active> state;
    return state;
}

void note(const char* name, const std::string& arguments = {})
{
    active()->calls.push_back(std::string(name) + "(" + arguments + ")");
}

std::string rect(LPCRECT r)
{
    if (r == nullptr) return "null";
    char text[64];
    std::snprintf(text, sizeof text, "%ld,%ld,%ld,%ld", long(r->left), long(r->top), long(r->right), long(r->bottom));
    return text;
}

std::string numbers(std::initializer_list<long long> values)
{
    std::string text;
    for (long long v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
    return text;
}

Model& current() { return active()->shape.models.at(active()->position); }

} // namespace

// The session's listed characteristics with their current values and texts, as the
// request's fourth catalogue-access list.
void writeChosenValues(DWORD session, Requete* request)
{
    auto& shape = active()->shape;
    std::vector<CatxCaractEntry> caracts;
    for (const auto& [id, text] : shape.caractLists[session]) {
        CatxCaractEntry e{};
        e.id = id;
        e.valIndex = shape.currentValues[session][id];
        lstrcpyn(e.name, text.c_str(), sizeof e.name);
        for (const auto& [code, valueText] : shape.caractValues[id])
            if (code == e.valIndex) lstrcpyn(e.value, valueText.c_str(), sizeof e.value);
        caracts.push_back(e);
    }
    scxdouble::SetChosenCaracts(request, std::move(caracts));
}

namespace {

// The real choice guide's function of that name (the next library that defines it).
template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

Recording::Recording(Shape shape)
{
    active().emplace();
    active()->shape = std::move(shape);
    if (active()->shape.models.empty()) active()->shape.models.push_back({});
}

Recording::~Recording() { active().reset(); }

const std::vector<std::string>& Recording::calls() const { return active()->calls; }

std::string Recording::only(std::initializer_list<const char*> names) const
{
    std::string joined;
    for (const std::string& call : active()->calls)
        for (const char* name : names)
            if (call.rfind(name, 0) == 0) {
                joined += (joined.empty() ? "" : " ") + call;
                break;
            }
    return joined;
}

size_t Recording::position() const { return active()->position; }

} // namespace gdcrec

using gdcrec::active;
using gdcrec::current;
using gdcrec::note;
using gdcrec::numbers;

// Each function records and answers while a recording runs, else calls the real one.
#define GDC_FORWARD(name, ...)                                                   \
    if (!active()) {                                                             \
        static const auto real = gdcrec::next<decltype(&name)>(#name);           \
        if (real == nullptr) return decltype(name(__VA_ARGS__))();               \
        return real(__VA_ARGS__);                                                \
    }

extern "C" {

LONG QGDC_BeginConsult(BLBXSESSION* session, LPCSTR directory, LPCSTR resource, LPCSTR application)
{
    GDC_FORWARD(QGDC_BeginConsult, session, directory, resource, application)
    note("BeginConsult", std::string(directory != nullptr ? directory : "") + "|" + (resource != nullptr ? resource : "") +
                             "|" + (application != nullptr ? application : ""));
    const std::string name = application != nullptr ? application : "";
    const auto& named = active()->shape.sessionsByName;
    if (session != nullptr && named.count(name) != 0) {
        *session = named.at(name);
        return 1;
    }
    if (session != nullptr)
        *session = name == "TETE" ? gdcrec::kHeadSession : name == "CORPS" ? gdcrec::kBodySession : name == "COMPL" ? gdcrec::kComplementSession : 7;
    return 1;
}

LONG QGDC_EndConsult(BLBXSESSION* session)
{
    GDC_FORWARD(QGDC_EndConsult, session)
    note("EndConsult", session != nullptr ? std::to_string(*session) : "");
    if (session != nullptr) *session = 0;
    return 1;
}

LONG QGDC_GetDataBasePath(BLBXSESSION session, LPCSTR code, WORD length, LPSTR buffer)
{
    GDC_FORWARD(QGDC_GetDataBasePath, session, code, length, buffer)
    note("GetDataBasePath", code != nullptr ? code : "");
    if (buffer != nullptr && length > 0) lstrcpyn(buffer, active()->shape.databaseFolder.c_str(), length);
    return 1;
}

LONG QGDC_InitModelHwnd(BLBXSESSION session, Requete* request, DWORD first, HWND parent)
{
    GDC_FORWARD(QGDC_InitModelHwnd, session, request, first, parent)
    note("InitModelHwnd", numbers({static_cast<long long>(session), static_cast<long long>(first)}));
    return current().initFails ? 0 : 1;
}

LONG QGDC_EndModel(BLBXSESSION session, DWORD last)
{
    GDC_FORWARD(QGDC_EndModel, session, last)
    note("EndModel", std::to_string(last));
    return 1;
}

LONG QGDC_OnNextModel(BLBXSESSION session, DWORD* more, WORD* depth)
{
    GDC_FORWARD(QGDC_OnNextModel, session, more, depth)
    auto& state = *active();
    if (auto scripted = state.shape.nextAnswers.find(session);
        scripted != state.shape.nextAnswers.end() && !scripted->second.empty()) {
        const int answer = scripted->second.front();
        scripted->second.pop_front();
        note("OnNextModel", std::to_string(session) + ":" + std::to_string(answer));
        if (answer == 0) return 0;
        *more = answer == 2 ? 1 : 0;
        *depth = answer == 2 ? 1 : 0;
        return 1;
    }
    if (state.shape.nextFailsAlways || current().nextFailures > 0) {
        if (current().nextFailures > 0) --current().nextFailures;
        note("OnNextModel", "fail");
        return 0;
    }
    // The last model has nothing after it; any other moves the chain on.
    const bool moves = state.position + 1 < state.shape.models.size();
    if (moves) ++state.position;
    *more = moves ? 1 : 0;
    *depth = WORD(current().depth);
    note("OnNextModel", numbers({*more, SHORT(*depth)}));
    return 1;
}

LONG QGDC_GetNextModel(BLBXSESSION session, Requete* request, DWORD* more)
{
    GDC_FORWARD(QGDC_GetNextModel, session, request, more)
    auto& state = *active();
    const bool moves = state.position + 1 < state.shape.models.size();
    if (moves) ++state.position;
    *more = moves ? 1 : 0;
    note("GetNextModel", std::to_string(*more));
    return 1;
}

LONG QGDC_OnPrevModel(BLBXSESSION session, DWORD* more)
{
    GDC_FORWARD(QGDC_OnPrevModel, session, more)
    auto& state = *active();
    if (state.position > 0) --state.position;
    note("OnPrevModel", std::to_string(state.position));
    if (more != nullptr) *more = 1;
    return 1;
}

LONG QGDC_ExitModel(BLBXSESSION session, DWORD more)
{
    GDC_FORWARD(QGDC_ExitModel, session, more)
    note("ExitModel", std::to_string(more));
    return 1;
}

LONG QGDC_GetResultat(BLBXSESSION session, Requete* request, DWORD full)
{
    GDC_FORWARD(QGDC_GetResultat, session, request, full)
    note("GetResultat", std::to_string(full));
    if (active()->shape.resultsFillRequests && request != nullptr) gdcrec::writeChosenValues(session, request);
    return 1;
}

LONG QGDC_OnResetChoice(BLBXSESSION session)
{
    GDC_FORWARD(QGDC_OnResetChoice, session)
    note("OnResetChoice");
    return 1;
}

LONG QGDC_UpdateQteNomFonc(BLBXSESSION session)
{
    GDC_FORWARD(QGDC_UpdateQteNomFonc, session)
    const bool refused = current().quantityRefusals > 0;
    if (refused) --current().quantityRefusals;
    note("UpdateQteNomFonc", refused ? "refused" : "accepted");
    return refused ? 0 : 1;
}

LONG QGDC_GetAllCaract(BLBXSESSION session, WORD* count, GdcCaractRecord** list)
{
    GDC_FORWARD(QGDC_GetAllCaract, session, count, list)
    auto& state = *active();
    if (auto listed = state.shape.caractLists.find(session); listed != state.shape.caractLists.end()) {
        state.caracts.assign(listed->second.size(), GdcCaractRecord{});
        for (size_t i = 0; i < state.caracts.size(); ++i) {
            state.caracts[i].id = listed->second[i].first;
            lstrcpyn(state.caracts[i].text, listed->second[i].second.c_str(), sizeof state.caracts[i].text);
        }
    } else {
        state.caracts.assign(current().caracts, GdcCaractRecord{});
        for (size_t i = 0; i < state.caracts.size(); ++i) {
            state.caracts[i].id = WORD(100 + i);
            std::snprintf(state.caracts[i].text, sizeof state.caracts[i].text, "C%zu", i);
        }
    }
    *count = WORD(state.caracts.size());
    *list = state.caracts.data();
    note("GetAllCaract", std::to_string(*count));
    return 1;
}

LONG QGDC_SetDialogModel(BLBXSESSION session, HWND dialog)
{
    GDC_FORWARD(QGDC_SetDialogModel, session, dialog)
    note("SetDialogModel");
    return 1;
}

LONG QGDC_BuildDialogModel(BLBXSESSION session)
{
    GDC_FORWARD(QGDC_BuildDialogModel, session)
    note("BuildDialogModel");
    return 1;
}

LONG QGDC_BuildDialogModelDiscover(BLBXSESSION session)
{
    GDC_FORWARD(QGDC_BuildDialogModelDiscover, session)
    note("BuildDialogModelDiscover");
    return 1;
}

LONG QGDC_CreateComposant(BLBXSESSION session, DWORD kind, HWND window, LPCRECT rect, HWND notify, IhmValue value)
{
    GDC_FORWARD(QGDC_CreateComposant, session, kind, window, rect, notify, value)
    note("CreateComposant", numbers({kind, value}) + "," + gdcrec::rect(rect));
    return 1;
}

void QGDC_MoveComposant(BLBXSESSION session, DWORD kind, LONG x, LONG y, LONG cx, LONG cy)
{
    GDC_FORWARD(QGDC_MoveComposant, session, kind, x, y, cx, cy)
    note("MoveComposant", numbers({kind, x, y, cx, cy}));
}

void QGDC_EnableComposant(BLBXSESSION session, DWORD kind, BOOL enable)
{
    GDC_FORWARD(QGDC_EnableComposant, session, kind, enable)
    note("EnableComposant", numbers({static_cast<long long>(session), kind, enable}));
}

LONG QGDC_CreateCaractInRect(BLBXSESSION session, HWND window, LPCRECT rect, IhmValue value3, IhmValue value4,
                             IhmValue value5, IhmValue value6, IhmValue value7)
{
    GDC_FORWARD(QGDC_CreateCaractInRect, session, window, rect, value3, value4, value5, value6, value7)
    note("CreateCaractInRect", gdcrec::rect(rect) + "," + numbers({value4, value5, value6, value7}));
    return 1;
}

LONG QGDC_MoveCaractInRect(BLBXSESSION session, IhmValue caract, LONG x, LONG y, LONG cx, LONG cy)
{
    GDC_FORWARD(QGDC_MoveCaractInRect, session, caract, x, y, cx, cy)
    note("MoveCaractInRect", numbers({caract, x, y, cx, cy}));
    return 1;
}

void QGDC_EnableCaractInRect(BLBXSESSION session, IhmValue caract, WORD enable)
{
    GDC_FORWARD(QGDC_EnableCaractInRect, session, caract, enable)
    note("EnableCaractInRect", numbers({caract, enable}));
}

LONG QGDC_CreateCaractGraph(BLBXSESSION session, IhmValue value1, IhmValue value2, IhmValue value3, IhmValue value4)
{
    GDC_FORWARD(QGDC_CreateCaractGraph, session, value1, value2, value3, value4)
    const auto& failing = active()->shape.failingGraphs;
    const bool fails = std::find(failing.begin(), failing.end(), int(value4)) != failing.end();
    note("CreateCaractGraph", gdcrec::rect(reinterpret_cast<LPCRECT>(value2)) + "," + std::to_string(value4) +
                                  (fails ? ",fail" : ""));
    return fails ? 0 : 1;
}

LONG QGDC_GetCurReferences(BLBXSESSION session, IhmValue value1, IhmValue value2)
{
    GDC_FORWARD(QGDC_GetCurReferences, session, value1, value2)
    auto& state = *active();
    note("GetCurReferences", std::to_string(session));
    const auto& failing = state.shape.failingReferences;
    if (std::find(failing.begin(), failing.end(), session) != failing.end()) return 0;
    state.references.clear();
    for (const auto& [reference, designation] : state.shape.references[session]) {
        IhmRefRecord r{};
        lstrcpyn(r.reference, reference.c_str(), sizeof r.reference);
        lstrcpyn(r.designation, designation.c_str(), sizeof r.designation);
        state.references.push_back(r);
    }
    *reinterpret_cast<WORD*>(value1) = WORD(state.references.size());
    *reinterpret_cast<IhmRefRecord**>(value2) = state.references.data();
    return 1;
}

LONG QGDC_GetAllAccess(BLBXSESSION session, IhmValue value1, IhmValue value2)
{
    GDC_FORWARD(QGDC_GetAllAccess, session, value1, value2)
    auto& state = *active();
    note("GetAllAccess", std::to_string(session));
    state.accessories.clear();
    for (const std::string& group : state.shape.accessoryGroups[session]) {
        IhmAccRecord a{};
        a.letter = BYTE('A' + state.accessories.size() % 26);
        lstrcpyn(a.groupTitle, group.c_str(), sizeof a.groupTitle);
        state.accessories.push_back(a);
    }
    *reinterpret_cast<WORD*>(value1) = WORD(state.accessories.size());
    *reinterpret_cast<IhmAccRecord**>(value2) = state.accessories.data();
    return 1;
}

LONG QGDC_GetCurrentValues(BLBXSESSION session, IhmValue value1, IhmValue value2, IhmValue value3)
{
    GDC_FORWARD(QGDC_GetCurrentValues, session, value1, value2, value3)
    static std::vector<WORD> ids, codes;
    ids.clear();
    codes.clear();
    for (const auto& [id, code] : active()->shape.currentValues[session]) {
        ids.push_back(id);
        codes.push_back(code);
    }
    *reinterpret_cast<WORD*>(value1) = WORD(ids.size());
    *reinterpret_cast<WORD**>(value2) = ids.data();
    *reinterpret_cast<WORD**>(value3) = codes.data();
    return 1;
}

LONG QGDC_GetInfoQte(BLBXSESSION session, GdcQuantityInfo* info, DWORD* flag)
{
    GDC_FORWARD(QGDC_GetInfoQte, session, info, flag)
    note("GetInfoQte", std::to_string(session));
    *info = GdcQuantityInfo{{1, 0, 5, 0, 1}};
    *flag = 1;
    return 1;
}

LONG QGDC_SetQte(BLBXSESSION session, DWORD quantity)
{
    GDC_FORWARD(QGDC_SetQte, session, quantity)
    note("SetQte", numbers({static_cast<long long>(session), quantity}));
    return 1;
}

LONG QGDC_GetAllCombi(BLBXSESSION session, IhmValue value1, IhmValue value2)
{
    GDC_FORWARD(QGDC_GetAllCombi, session, value1, value2)
    auto& state = *active();
    note("GetAllCombi");
    state.combinations.clear();
    for (const auto& values : state.shape.combinations) {
        IhmCombiRecord c{};
        c.codes = values.data();
        c.count = WORD(values.size());
        state.combinations.push_back(c);
    }
    *reinterpret_cast<WORD*>(value1) = WORD(state.combinations.size());
    *reinterpret_cast<IhmCombiRecord**>(value2) = state.combinations.data();
    return 1;
}

void QGDC_ShowDefaultCarInRect(BLBXSESSION session, IhmValue caract, IhmValue value)
{
    GDC_FORWARD(QGDC_ShowDefaultCarInRect, session, caract, value)
    note("ShowDefaultCarInRect", numbers({caract, value}));
}

LONG QGDC_ShowDefaultCarGraph(BLBXSESSION session, IhmValue caract, IhmValue value)
{
    GDC_FORWARD(QGDC_ShowDefaultCarGraph, session, caract, value)
    note("ShowDefaultCarGraph", numbers({caract, value}));
    return 1;
}

// ---- Values, rules and choices of the numeric controls and the assistants ----

LONG QGDC_GetCaractVal(BLBXSESSION session, WORD caract, IhmValue value1, IhmValue value2)
{
    GDC_FORWARD(QGDC_GetCaractVal, session, caract, value1, value2)
    auto& state = *active();
    note("GetCaractVal", std::to_string(caract));
    const auto found = state.shape.caractValues.find(caract);
    if (found == state.shape.caractValues.end()) return 0;
    state.values.clear();
    for (const auto& [id, text] : found->second) {
        IhmValueRecord v{};
        v.code = id;
        lstrcpyn(v.text, text.c_str(), sizeof v.text);
        state.values.push_back(v);
    }
    *reinterpret_cast<WORD*>(value1) = WORD(state.values.size());
    *reinterpret_cast<IhmValueRecord**>(value2) = state.values.data();
    return 1;
}

LONG QGDC_GetValCaractCur(BLBXSESSION session, WORD caract, IhmValue value)
{
    GDC_FORWARD(QGDC_GetValCaractCur, session, caract, value)
    note("GetValCaractCur", std::to_string(caract));
    const auto& values = active()->shape.currentValues[session];
    const auto found = values.find(caract);
    if (found == values.end()) return 0;
    *reinterpret_cast<WORD*>(value) = found->second;
    return 1;
}

// Each rule as "characteristic:value/kind/flag".
LONG QGDC_AddRules(BLBXSESSION session, WORD count, const RegleEntry* rules)
{
    GDC_FORWARD(QGDC_AddRules, session, count, rules)
    std::string text;
    for (WORD i = 0; i < count; ++i)
        text += (i ? "," : "") + std::to_string(rules[i].caractId) + ":" +
                std::string(rules[i].value, strnlen(rules[i].value, sizeof rules[i].value)) + "/" +
                std::to_string(rules[i].kind) + "/" + std::to_string(rules[i].flag);
    note("AddRules", text);
    return 1;
}

LONG QGDC_RemoveRules(BLBXSESSION session)
{
    GDC_FORWARD(QGDC_RemoveRules, session)
    note("RemoveRules");
    return 0;  // the model logic's status, as the real choice guide hands it on
}

void QGDC_UpdateAllCompo(BLBXSESSION session)
{
    GDC_FORWARD(QGDC_UpdateAllCompo, session)
    note("UpdateAllCompo");
}

LONG QGDC_AddChoix(BLBXSESSION session, const GdcChoicePair* pair)
{
    GDC_FORWARD(QGDC_AddChoix, session, pair)
    note("AddChoix", pair ? numbers({pair->ident, pair->value}) : "null");
    return 1;
}

LONG QGDC_AreAllCarSelectedInRect(BLBXSESSION session, IhmValue value)
{
    GDC_FORWARD(QGDC_AreAllCarSelectedInRect, session, value)
    note("AreAllCarSelectedInRect", std::to_string(value));
    return active()->shape.allSelected ? 1 : 0;
}

// ---- The motor-starter assistants' picture choices ----

LONG QGDC_EnableCaractGraph(BLBXSESSION session, IhmValue caract, WORD enable)
{
    GDC_FORWARD(QGDC_EnableCaractGraph, session, caract, enable)
    note("EnableCaractGraph", std::to_string(session) + ":" + numbers({caract, enable}));
    return 1;
}

} // extern "C"
