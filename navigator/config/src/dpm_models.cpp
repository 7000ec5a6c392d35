// Choice-guide reads and writes of the motor-starter dialogs (see dpm_models.h).
#include "dpm_models.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "modgui/ihm.h"
#include "modlnk/modlnk.h"
#include "qryset/qryset.h"

namespace cnavi {

namespace {

constexpr WORD kKeepRuleKind = 1;
constexpr WORD kKeepRuleType = 7;
constexpr WORD kAssistantModelPosition = 3;
constexpr LONG kModelLogicDone = 0;

} // namespace

bool CaractIds(BLBXSESSION session, std::vector<WORD>& ids)
{
    WORD count = 0;
    GdcCaractRecord* list = nullptr;
    ids.clear();
    if (!QGDC_GetAllCaract(session, &count, &list)) return false;
    for (WORD i = 0; list != nullptr && i < count; ++i) ids.push_back(list[i].id);
    return true;
}

bool ReadCurrentValues(BLBXSESSION session, CurrentValues& current)
{
    WORD count = 0;
    WORD* ids = nullptr;
    WORD* values = nullptr;
    current.ids.clear();
    current.values.clear();
    if (!QGDC_GetCurrentValues(session, IhmValue(&count), IhmValue(&ids), IhmValue(&values))) return false;
    if (ids != nullptr && values != nullptr) {
        current.ids.assign(ids, ids + count);
        current.values.assign(values, values + count);
    }
    return true;
}

bool ValueText(BLBXSESSION session, WORD caract, WORD value, CString& text)
{
    WORD count = 0;
    IhmValueRecord* list = nullptr;
    if (!QGDC_GetCaractVal(session, caract, IhmValue(&count), IhmValue(&list)) || list == nullptr) return false;
    for (WORD i = 0; i < count; ++i)
        if (list[i].code == value) {
            text = CString(list[i].text, int(strnlen(list[i].text, sizeof list[i].text)));
            return true;
        }
    return false;
}

std::vector<RegleEntry> CurrentValueRules(const CurrentValues& current)
{
    std::vector<RegleEntry> rules;
    for (size_t i = 0; i < current.ids.size() && i < current.values.size(); ++i) {
        RegleEntry rule{};
        rule.caractId = current.ids[i];
        std::snprintf(rule.value, sizeof rule.value, "%d", int(current.values[i]));
        rule.kind = kKeepRuleKind;
        rule.flag = kKeepRuleType;
        rules.push_back(rule);
    }
    return rules;
}

bool ReplaceRules(BLBXSESSION session, const std::vector<RegleEntry>& rules)
{
    // The choice guide hands on the model logic's status here: 0 when the rules are gone.
    if (QGDC_RemoveRules(session) != kModelLogicDone) return false;
    return QGDC_AddRules(session, WORD(std::min<size_t>(rules.size(), 0xFFFF)), rules.data()) != 0;
}

bool SetAssistantModelPosition(Requete* request)
{
    char* catalogue = nullptr;
    char* model = nullptr;
    WORD number = 0, mode = 0;
    if (request == nullptr || !QREQ_GetModelInfo(request, &catalogue, &model, &number, &mode)) return false;
    // The request's own texts are copied first: setting them anew may move them.
    const CString catalogueCode = catalogue != nullptr ? catalogue : "";
    const CString modelCode = model != nullptr ? model : "";
    return QREQ_SetModelInfo(request, catalogueCode, modelCode, number, kAssistantModelPosition) != 0;
}

bool ApplyChoice(BLBXSESSION session, WORD id, WORD value)
{
    const GdcChoicePair pair{id, value};
    return QGDC_AddChoix(session, &pair) != 0;
}

} // namespace cnavi
