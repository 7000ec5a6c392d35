// The model-UI exports: registry, choices, rules, quantity, help and lists. Each looks its
// id up and answers as modgui/ihm.h says for an unknown one.
#include "modgui/ihm.h"

#include <cstring>

#include "help_dialog.h"
#include "modcor_status.h"
#include "model_ui.h"
#include "registry.h"
#include "value_rules.h"

using namespace modgui;

namespace {

// The manager of an id, when it also belongs to the session given beside it.
CModelUi* modelUiOf(DWORD session, DWORD id)
{
    CModelUi* ui = findModelUi(id);
    return ui && ui->Session() == session ? ui : nullptr;
}

// Hands a list out: its count (at most 65,535) and its address, null when empty.
template <class T> DWORD handOut(const std::vector<T>& list, WORD* count, T** out)
{
    if (count) *count = WORD(list.size() < 0xFFFF ? list.size() : 0xFFFF);
    if (out) *out = list.empty() ? nullptr : const_cast<T*>(list.data());
    return 1;
}

// A list export: the manager's list rebuilt and handed out; 0 for an unknown id.
template <class T> DWORD listOf(DWORD id, WORD* count, T** out, const std::vector<T>& (CModelLists::*build)())
{
    CModelUi* ui = findModelUi(id);
    return ui ? handOut((ui->Lists().*build)(), count, out) : 0;
}

} // namespace

extern "C" {

DWORD IHM_GetNewIdIhm(void) { return newModelUiId(); }

DWORD IHM_InitModel(DWORD session, DWORD id, HWND parent)
{
    if (id == 0 || findModelUi(id)) return 0;
    WORD kind = 0;
    if (!modcorOk(MODCOR_GetTypeLogique(session, &kind))) return 0;
    return registerModelUi(id, std::make_unique<CModelUi>(session, parent)) ? 1 : 0;
}

DWORD IHM_CloseModel(DWORD id) { return removeModelUi(id) ? 1 : 0; }

DWORD IHM_SetLogique(DWORD id, WORD logicType)
{
    if (CModelUi* ui = findModelUi(id)) ui->SetLogicType(logicType);
    return 1;
}

DWORD IHM_AddChoix(DWORD session, DWORD id, const ChoixGroup* choices)
{
    CModelUi* ui = modelUiOf(session, id);
    if (!ui || !choices) return 0;
    ui->AddChoices(*choices);
    return 1;
}

DWORD IHM_AddChoixAccess(DWORD session, DWORD id, const ChoixGroup* choices)
{
    CModelUi* ui = modelUiOf(session, id);
    if (!ui || !choices) return 0;
    ui->AddAccessoryChoices(*choices);
    return 1;
}

DWORD IHM_AddChoixRef(DWORD session, DWORD id, const char* reference)
{
    CModelUi* ui = modelUiOf(session, id);
    if (!ui) return 0;
    if (!reference || !*reference) return 1;
    if (!modcorOk(MODCOR_FixeRef(session, reference))) return 0;
    ui->RefreshAll();
    return 1;
}

DWORD IHM_GetChoix(DWORD id, ChoixGroup** choices)
{
    CModelUi* ui = findModelUi(id);
    if (!ui) return 0;
    if (choices) *choices = ui->Choices();
    return 1;
}

DWORD IHM_GetLastChoice(DWORD id, DWORD* value)
{
    CModelUi* ui = findModelUi(id);
    if (!ui || !value) return 0;
    *value = ui->LastChoice(*value);
    return *value != 0 ? 1 : 0;
}

DWORD IHM_CancelLastChoice(DWORD session, DWORD caractId)
{
    CModelUi* ui = latestModelUiOf(session);
    return ui && ui->Withdraw(caractId) ? 1 : 0;
}

DWORD IHM_RemoveAllChoices(DWORD id)
{
    CModelUi* ui = findModelUi(id);
    if (!ui) return 0;
    ui->RemoveAllChoices();
    return 1;
}

DWORD IHM_AddRules(DWORD session, DWORD id, const ReglesGroup* rules)
{
    CModelUi* ui = modelUiOf(session, id);
    if (!ui || !rules) return 0;
    const std::vector<RegleLogique> added = valueRules(session, rules->regles, rules->nbRegles);
    // Count 0 would drop every rule of the model, the description's too.
    if (added.empty()) return 1;
    if (added.size() > 0xFFFF || !modcorOk(MODCOR_AddRules(session, WORD(added.size()), added.data()))) return 0;
    forgetChoicesOf(session);
    ui->RefreshAll();
    return 1;
}

DWORD IHM_RemoveRules(DWORD session)
{
    const DWORD status = MODCOR_RemoveAddedRules(session);
    if (modcorOk(status)) {
        forgetChoicesOf(session);
        if (CModelUi* ui = latestModelUiOf(session)) ui->RefreshAll();
    }
    return status;
}

DWORD IHM_GetAccessRules(DWORD session, WORD* ruleCount, RegleLogique** rules, WORD* conditionCount, WORD** conditions)
{
    return MODCOR_GetRulesAcc(session, ruleCount, rules, conditionCount, conditions);
}

DWORD IHM_GetInfoQte(DWORD session, DWORD values[5], DWORD* flag)
{
    QuantityView q;
    if (!readQuantity(session, q)) return 0;
    if (values) {
        values[0] = DWORD(q.qte.minimum);
        values[1] = DWORD(q.qte.maximum);
        values[2] = DWORD(q.qte.quantity);
        values[3] = q.qte.kind;
        values[4] = q.qte.editable;
    }
    if (flag) *flag = q.visibility == 4 || q.visibility == 6 || q.visibility == 7 ? 0 : 1;
    return 1;
}

DWORD IHM_AddQte(DWORD session, DWORD quantity)
{
    QuantityView q;
    if (!readQuantity(session, q)) return 0;
    if (!q.allows(quantity)) return 0;
    if (!modcorOk(MODCOR_ModifQte(session, LONG(quantity)))) return 0;
    if (CModelUi* ui = latestModelUiOf(session)) ui->RefreshAll();
    return 1;
}

DWORD IHM_SetQte(DWORD id, DWORD quantity)
{
    CModelUi* ui = findModelUi(id);
    if (!ui) return 0;
    ui->ShowQuantity(quantity);
    return 1;
}

DWORD IHM_AreQuantNomfValid(DWORD id)
{
    CModelUi* ui = findModelUi(id);
    return ui && ui->QuantityAndNameValid() ? 1 : 0;
}

DWORD IHM_ModelHasHelp(DWORD session)
{
    WORD type = 0;
    return modcorOk(MODCOR_GetTypeAide(session, &type)) && (type == 2 || type == 3) ? 1 : 0;
}

DWORD IHM_CreateHelp(DWORD session, DWORD id, HWND window)
{
    if (!modelUiOf(session, id)) return 0;
    return showModelHelp(session, window);
}

DWORD IHM_GetHelpModel(DWORD id, DWORD caractId, const char** text)
{
    CModelUi* ui = findModelUi(id);
    if (!ui || !text) return 0;
    const char* found = nullptr;
    if (caractId == 0) {
        MODCOR_GetHelpModele(ui->Session(), &found);
    } else {
        const std::optional<CaractView> c = caractOf(ui->Session(), caractId);
        if (!c) return 0;
        MODCOR_GetHelpCaract(ui->Session(), c->id, &found);
    }
    *text = found ? found : "";
    return 1;
}

DWORD IHM_GetAllCaract(DWORD id, WORD* count, IhmCaractRecord** list) { return listOf(id, count, list, &CModelLists::Caracts); }

DWORD IHM_GetAllCaractGraph(DWORD id, WORD* count, IhmCaractRecord** list) { return listOf(id, count, list, &CModelLists::GraphCaracts); }

DWORD IHM_GetAllOnglet(DWORD id, WORD* count, IhmTabRecord** list) { return listOf(id, count, list, &CModelLists::Tabs); }

DWORD IHM_GetCaractVal(DWORD id, WORD caractId, WORD* count, IhmValueRecord** list)
{
    CModelUi* ui = findModelUi(id);
    std::vector<IhmValueRecord>* values = nullptr;
    if (!ui || !ui->Lists().Values(caractId, values)) return 0;
    return handOut(*values, count, list);
}

DWORD IHM_GetCaractValGraph(DWORD id, WORD caractId, WORD* count, IhmValueRecord** list)
{
    CModelUi* ui = findModelUi(id);
    std::vector<IhmValueRecord>* values = nullptr;
    if (!ui || !ui->Lists().GraphValues(caractId, values)) return 0;
    return handOut(*values, count, list);
}

DWORD IHM_GetValCaractCur(DWORD id, WORD caractId, WORD* code)
{
    CModelUi* ui = findModelUi(id);
    if (!ui) return 0;
    const std::optional<CaractView> c = caractOf(ui->Session(), caractId);
    if (!c) return 0;
    if (code) *code = chosenCode(ui->Session(), c->id);
    return 1;
}

DWORD IHM_GetCurrentValues(DWORD id, WORD* count, WORD** caractIds, WORD** codes)
{
    CModelUi* ui = findModelUi(id);
    if (!ui) return 0;
    WORD n = 0;
    WORD *ids = nullptr, *values = nullptr;
    ui->Lists().CurrentValues(n, ids, values);
    if (count) *count = n;
    if (caractIds) *caractIds = ids;
    if (codes) *codes = values;
    return 1;
}

DWORD IHM_GetAllAccess(DWORD id, WORD* count, IhmAccRecord** list) { return listOf(id, count, list, &CModelLists::Accessories); }

DWORD IHM_GetAllCombi(DWORD id, WORD* count, IhmCombiRecord** list) { return listOf(id, count, list, &CModelLists::Combis); }

DWORD IHM_GetCurReferences(DWORD id, WORD* count, IhmRefRecord** list) { return listOf(id, count, list, &CModelLists::References); }

DWORD IHM_GetModelInfoCur(DWORD id, const char** name, const char** text)
{
    CModelUi* ui = findModelUi(id);
    if (!ui) return 1;
    ModelDescrInfo info{};
    if (!modcorOk(MODCOR_GetInfoModele(ui->Session(), &info))) return 0;
    if (name) *name = info.modelName ? info.modelName : "";
    if (text) *text = info.modelText ? info.modelText : "";
    return 1;
}

DWORD IHM_GetLibelleComplementaire(DWORD id, const char** text)
{
    CModelUi* ui = findModelUi(id);
    if (!ui || !text) return 0;
    ModelDescrInfo info{};
    if (!modcorOk(MODCOR_GetInfoModele(ui->Session(), &info))) return 0;
    *text = info.modelText ? info.modelText : "";
    return 1;
}

DWORD IHM_AreAllCarSelected(DWORD id)
{
    CModelUi* ui = findModelUi(id);
    if (!ui) return 0;
    for (const CaractView& c : readCaracts(ui->Session()))
        if (!c.freeEntry() && !ui->IsChosen(c.id)) return 0;
    return 1;
}

} // extern "C"
