// The fakes of the choice guide's tests (see fake_tables.h).
#include "fake_tables.h"

#include <cstring>

#include "modlnk/modlnk.h"
#include "qryset/qryset.h"

namespace modlnk_test {
namespace {

FakeScript* current = nullptr;

void note(const std::string& call) { script().log += call + " "; }
std::string idText(DWORD id) { return "#" + std::to_string(id); }

// The external model logic.
ExtResultHeader resultHeader{};
ExtModelResult emptyResult{&resultHeader, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0,
                           nullptr, 0, nullptr, 0, nullptr};

short fakeInit(DWORD, const ExtModelState*, DWORD* flag, DWORD messages)
{
    note("init(m=" + std::to_string(messages) + ")");
    *flag = script().initFlag;
    return script().initStatus;
}
short fakeInitHwnd(DWORD, HWND, const ExtModelState*, DWORD* flag, DWORD messages)
{
    note("inithwnd(m=" + std::to_string(messages) + ")");
    *flag = script().initFlag;
    return script().initStatus;
}
short fakeOk(DWORD, WORD* count)
{
    std::pair<short, WORD> answer{0, 0};
    if (!script().ok.empty()) {
        answer = script().ok.front();
        script().ok.pop_front();
    }
    note("ok");
    *count = answer.second;
    return answer.first;
}
short fakeNext(DWORD, DWORD* flag)
{
    std::pair<short, DWORD> answer{0, 1};
    if (!script().next.empty()) {
        answer = script().next.front();
        script().next.pop_front();
    }
    note("next");
    *flag = answer.second;
    return answer.first;
}
short fakeCancel(DWORD)
{
    short answer = 0;
    if (!script().cancel.empty()) {
        answer = script().cancel.front();
        script().cancel.pop_front();
    }
    note("cancel");
    return answer;
}
short fakeGetRes(DWORD, ExtModelResult** result)
{
    note("res");
    *result = script().result ? script().result : &emptyResult;
    return 0;
}
short fakeEnd(DWORD)
{
    note("end");
    return 0;
}

// The configuration user interface.
LONG answer() { return script().uiAnswer; }
LONG addChoix(DWORD, DWORD id, ChoixGroup* list)
{
    note("choix" + idText(id));
    if (list) {
        script().choicesSeen.assign(list->choix, list->choix + list->nbChoix);
        script().combinationSeen = std::string(list->combi, strnlen(list->combi, sizeof list->combi));
    }
    return answer();
}
LONG addChoixAccess(DWORD, DWORD id, ChoixGroup* list)
{
    note("acc" + idText(id));
    if (list) script().choicesSeen.assign(list->choix, list->choix + list->nbChoix);
    return answer();
}
LONG addChoixRef(DWORD, DWORD id, const char*) { note("ref" + idText(id)); return answer(); }
LONG addQte(DWORD, DWORD quantity) { note("qte=" + std::to_string(quantity)); return answer(); }
LONG addRules(DWORD, DWORD id, ReglesGroup* rules)
{
    note("rules" + idText(id));
    if (rules) script().rulesSeen.assign(rules->regles, rules->regles + rules->nbRegles);
    return answer();
}
LONG areQuantNomfValid(DWORD id) { note("valid" + idText(id)); return script().quantityValid; }
LONG cancelLastChoice(DWORD, DWORD choice) { note("cancellast=" + std::to_string(choice)); return answer(); }
LONG closeModel(DWORD id) { note("close" + idText(id)); return answer(); }
LONG createHelp(DWORD, DWORD id, HWND window)
{
    note("help" + idText(id));
    script().passed.push_back(IhmValue(window));
    return answer();
}
LONG getAccessRules(DWORD, IhmValue a, IhmValue b, IhmValue c, IhmValue d)
{
    note("accessrules");
    script().passed.insert(script().passed.end(), {a, b, c, d});
    return answer();
}
LONG getAllCaract(DWORD id, WORD* count, BYTE** list)
{
    note("caracts" + idText(id));
    *count = script().caractCount;
    *list = script().caracts.empty() ? nullptr : script().caracts.data();
    return answer();
}
LONG getAllCaractGraph(DWORD id, WORD* count, BYTE** list)
{
    note("graphs" + idText(id));
    *count = script().caractCount;
    *list = script().caracts.empty() ? nullptr : script().caracts.data();
    return answer();
}
LONG getAllOnglet(DWORD id, WORD* count, BYTE** list)
{
    note("onglets" + idText(id));
    *count = script().ongletCount;
    *list = script().onglets.empty() ? nullptr : script().onglets.data();
    return answer();
}
LONG getChoix(DWORD id, ChoixGroup** list)
{
    note("getchoix" + idText(id));
    *list = &script().choices;
    return answer();
}
LONG getInfoQte(DWORD, DWORD* values, DWORD* flag)
{
    note("infoqte");
    for (DWORD i = 0; i < 5; ++i) values[i] = 10 * (i + 1);
    if (flag) *flag = 1;
    return answer();
}
LONG getLastChoice(DWORD id, DWORD* value)
{
    note("lastchoice" + idText(id) + "=" + std::to_string(*value));
    if (script().lastChoice) *value = script().lastChoice;
    return answer();
}
DWORD getNewIdIhm() { note("newid"); return script().nextId++; }
LONG initModel(DWORD, DWORD id, HWND) { note("initmodel" + idText(id)); return answer(); }
LONG modelHasHelp(DWORD) { note("hashelp"); return answer(); }
LONG removeAllChoices(DWORD id) { note("removeall" + idText(id)); return answer(); }
LONG removeRules(DWORD) { note("removerules"); return answer(); }
LONG setLogique(DWORD id, WORD logic) { note("logique" + idText(id) + "=" + std::to_string(logic)); return answer(); }
LONG setQte(DWORD id, DWORD quantity) { note("setqte" + idText(id) + "=" + std::to_string(quantity)); return answer(); }
void updateAllCompo(DWORD id, DWORD, DWORD) { note("update" + idText(id)); }

// The forwarders' targets: the name, the model-UI id and every value received.
template <class... Values> LONG forwarded(const char* name, DWORD id, Values... values)
{
    note(std::string(name) + idText(id));
    (script().passed.push_back(IhmValue(values)), ...);
    return answer();
}

} // namespace

FakeScript& script()
{
    static FakeScript none;
    return current ? *current : none;
}

void useScript(FakeScript* script) { current = script; }

modlnk::IhmCalls fakeIhm()
{
    modlnk::IhmCalls t{};
    t.AddChoix = addChoix; t.AddChoixAccess = addChoixAccess; t.AddChoixRef = addChoixRef; t.AddQte = addQte;
    t.AddRules = addRules; t.AreQuantNomfValid = areQuantNomfValid; t.CancelLastChoice = cancelLastChoice;
    t.CloseModel = closeModel; t.CreateHelp = createHelp; t.GetAccessRules = getAccessRules;
    t.GetAllCaract = getAllCaract; t.GetAllCaractGraph = getAllCaractGraph; t.GetAllOnglet = getAllOnglet;
    t.GetChoix = getChoix; t.GetInfoQte = getInfoQte; t.GetLastChoice = getLastChoice; t.GetNewIdIhm = getNewIdIhm;
    t.InitModel = initModel; t.ModelHasHelp = modelHasHelp; t.RemoveAllChoices = removeAllChoices;
    t.RemoveRules = removeRules; t.SetLogique = setLogique; t.SetQte = setQte; t.UpdateAllCompo = updateAllCompo;
    t.SetDialogModel = [](DWORD id, HWND w) { return forwarded("dialog", id, w); };
    t.SetModelTitle = [](DWORD id, LPCSTR title) { return forwarded("title", id, title); };
    t.BuildDialogModel = [](DWORD id) { return forwarded("build", id); };
    t.BuildDialogModelDiscover = [](DWORD id) { return forwarded("discover", id); };
    t.CreateComposant = [](DWORD id, DWORD kind, HWND w, LPCRECT r, HWND n, IhmValue v) {
        return forwarded("composant", id, kind, w, r, n, v);
    };
    t.MoveComposant = [](DWORD id, DWORD kind, LONG x, LONG y, LONG cx, LONG cy) {
        forwarded("movecomposant", id, kind, x, y, cx, cy);
    };
    t.EnableComposant = [](DWORD id, DWORD kind, BOOL e) { forwarded("enablecomposant", id, kind, e); };
    t.CreateCaractInRect = [](DWORD id, HWND w, LPCRECT r, IhmValue a, IhmValue b, IhmValue c, IhmValue d,
                              IhmValue e) { return forwarded("caractinrect", id, w, r, a, b, c, d, e); };
    t.MoveCaractInRect = [](DWORD id, IhmValue c, LONG x, LONG y, LONG cx, LONG cy) {
        return forwarded("movecaract", id, c, x, y, cx, cy);
    };
    t.EnableCaractInRect = [](DWORD id, IhmValue c, WORD e) { forwarded("enablecaract", id, c, e); };
    t.ShowDefaultCarInRect = [](DWORD id, IhmValue c, IhmValue v) { forwarded("defaultcaract", id, c, v); };
    t.CreateCaractGraph = [](DWORD id, IhmValue a, IhmValue b, IhmValue c, IhmValue d) {
        return forwarded("caractgraph", id, a, b, c, d);
    };
    t.EnableCaractGraph = [](DWORD id, IhmValue c, WORD e) { return forwarded("enablegraph", id, c, e); };
    t.ShowDefaultCarGraph = [](DWORD id, IhmValue c, IhmValue v) { return forwarded("defaultgraph", id, c, v); };
    t.GetModelInfoCur = [](DWORD id, IhmValue a, IhmValue b) { return forwarded("modelinfo", id, a, b); };
    t.GetCaractVal = [](DWORD id, WORD c, IhmValue a, IhmValue b) { return forwarded("caractval", id, c, a, b); };
    t.GetCaractValGraph = [](DWORD id, WORD c, IhmValue a, IhmValue b) {
        return forwarded("caractvalgraph", id, c, a, b);
    };
    t.GetValCaractCur = [](DWORD id, WORD c, IhmValue a) { return forwarded("valcaractcur", id, c, a); };
    t.GetCurrentValues = [](DWORD id, IhmValue a, IhmValue b, IhmValue c) {
        return forwarded("currentvalues", id, a, b, c);
    };
    t.GetAllAccess = [](DWORD id, IhmValue a, IhmValue b) { return forwarded("allaccess", id, a, b); };
    t.GetAllCombi = [](DWORD id, IhmValue a, IhmValue b) { return forwarded("allcombi", id, a, b); };
    t.GetCurReferences = [](DWORD id, IhmValue a, IhmValue b) { return forwarded("references", id, a, b); };
    t.GetHelpModel = [](DWORD id, IhmValue a, IhmValue b) { return forwarded("helpmodel", id, a, b); };
    t.GetLibelleComplementaire = [](DWORD id, IhmValue a) { return forwarded("libelle", id, a); };
    t.AreAllCarSelected = [](DWORD id) { return forwarded("allselected", id); };
    t.AreAllCarSelectedInRect = [](DWORD id, IhmValue a) { return forwarded("allselectedinrect", id, a); };
    return t;
}

modlnk::ModdspCalls fakeModdsp()
{
    return {fakeInit, fakeInitHwnd, fakeOk, fakeNext, fakeCancel, fakeGetRes, fakeEnd};
}

} // namespace modlnk_test
