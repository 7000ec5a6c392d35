// The lists a model hands out: characteristics, groups, values and their states,
// accessories, accessory rules, combinations and references.
#include "handles.h"
#include "rule_codes.h"

using namespace modcor;

namespace {

ModcorCombiEntry combiEntry(const CModcorCombi& combi)
{
    ModcorCombiEntry entry{};
    entry.number = combi.number;
    entry.lineValue = combi.lineValue;
    std::copy(combi.codes.begin(), combi.codes.end(), entry.codes);
    entry.reference = combi.reference;
    return entry;
}

void combiEntries(const CombiList& combis, std::vector<ModcorCombiEntry>& out)
{
    out.clear();
    for (const CModcorCombi* combi : combis) out.push_back(combiEntry(*combi));
}

// Hands out an entry made by `make` for each available value of a characteristic, in the
// model's list `out`; nothing, with MODCOR_UNKNOWN_CARACT, for a characteristic it lacks.
template <class Entry, class Make>
DWORD handOutValues(CModcorModel& m, DWORD caractId, std::vector<Entry>& out, WORD* count, Entry** list, Make make)
{
    const CModcorCaract* c = m.FindCaract(caractId);
    if (c == nullptr) {
        handOutNothing(count, list);
        return MODCOR_UNKNOWN_CARACT;
    }
    out.clear();
    for (const CModcorValeur& v : c->values)
        if (v.available()) out.push_back(make(v));
    handOut(out, count, list);
    return MODCOR_OK;
}

} // namespace

extern "C" {

DWORD MODCOR_GetListeCaract(DWORD handle, WORD* count, ModcorCaractEntry** list)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        auto& out = m.lists.caracts;
        out.clear();
        for (const CModcorCaract& c : m.caracts)
            if (c.type != 100)
                out.push_back({c.id, c.name, c.display, c.type, c.x, c.y, c.width, c.height,
                               DWORD(c.chosenFlag ? 1 : 0), c.groupId});
        handOut(out, count, list);
        return MODCOR_OK;
    });
}

DWORD MODCOR_GetIdCaractNormales(DWORD handle, WORD* count, DWORD** list)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        auto& out = m.lists.caractIds;
        out.clear();
        for (const CModcorCaract* c : m.combiCaracts) out.push_back(c->id);
        handOut(out, count, list);
        return MODCOR_OK;
    });
}

DWORD MODCOR_GetListeGroupeCaract(DWORD handle, WORD* count, ModcorGroupEntry** list)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        auto& out = m.lists.groups;
        out.clear();
        for (const CModcorGroupe& g : m.groups)
            out.push_back({g.id, g.title, {g.rect[0], g.rect[1], g.rect[2], g.rect[3]}});
        handOut(out, count, list);
        return MODCOR_OK;
    });
}

// Values whose availability word is 0 are never listed.
DWORD MODCOR_GetAllValCaract(DWORD handle, DWORD caractId, WORD* count, ModelDescrValue** list)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        return handOutValues(m, caractId, m.lists.valueDescrs, count, list, [](const CModcorValeur& v) {
            return ModelDescrValue{v.code, v.label, v.availability};
        });
    });
}

DWORD MODCOR_GetValCaract(DWORD handle, DWORD caractId, WORD* count, ModcorValueState** list)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        return handOutValues(m, caractId, m.lists.valueStates, count, list, [](const CModcorValeur& v) {
            return ModcorValueState{v.code, v.reportedState()};
        });
    });
}

// Groups without accessories are not listed.
DWORD MODCOR_GetListeGroupeAcc(DWORD handle, WORD* count, ModcorAccGroupEntry** list)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        auto& out = m.lists.accGroups;
        out.clear();
        for (const CModcorGroupeAcc& g : m.accGroups)
            if (!g.accessories.empty()) out.push_back({g.id, g.title, g.x, g.y, g.width, g.height});
        handOut(out, count, list);
        return MODCOR_OK;
    });
}

DWORD MODCOR_GetAccGroup(DWORD handle, WORD groupId, WORD* count, ModelDescrAcc** list)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        for (const CModcorGroupeAcc& g : m.accGroups) {
            if (g.id != groupId) continue;
            auto& out = m.lists.accs;
            out.clear();
            for (size_t index : g.accessories) {
                const CModcorAccessoire& a = m.accessories[index];
                out.push_back({a.letter, a.label, a.word, a.x, a.y, a.width, a.height});
            }
            handOut(out, count, list);
            return MODCOR_OK;
        }
        handOutNothing(count, list);
        return MODCOR_UNKNOWN_GROUP;
    });
}

DWORD MODCOR_GetEtatAcc(DWORD handle, BYTE letter, LONG* selected, LONG* selectable)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        const CModcorAccessoire* acc = m.FindAcc(letter);
        if (acc == nullptr) return MODCOR_UNKNOWN_ACC;
        if (selected != nullptr) *selected = acc->selected ? 1 : 0;
        if (selectable != nullptr) *selectable = acc->selectable ? 1 : 0;
        return MODCOR_OK;
    });
}

// The accessory rules, with the and/or rules that follow the first of them.
DWORD MODCOR_GetRulesAcc(DWORD handle, WORD* ruleCount, RegleLogique** rules, WORD* conditionCount,
                         WORD** conditions)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        auto& out = m.lists.accRules;
        out.clear();
        for (const CModcorRegle& rule : m.mainRules) {
            const WORD code = rule.entry.code;
            const bool accessoryRule = code == kAccLock || code == kAccLockFalse || code == kAccLimit ||
                                       code == kAccLimitFalse || code == kAccTest;
            if (accessoryRule || (!out.empty() && rule.category == kCombination)) out.push_back(rule.entry);
        }
        handOut(out, ruleCount, rules);
        m.lists.accConditions = m.conditions;
        if (!m.lists.accConditions.empty()) m.lists.accConditions[0] = 1;
        handOut(m.lists.accConditions, conditionCount, conditions);
        return MODCOR_OK;
    });
}

DWORD MODCOR_GetCombiValides(DWORD handle, WORD* count, ModcorCombiEntry** list)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        combiEntries(m.valid, m.lists.validCombis);
        handOut(m.lists.validCombis, count, list);
        return MODCOR_OK;
    });
}

DWORD MODCOR_GetAllCombi(DWORD handle, WORD* count, ModcorCombiEntry** list)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        combiEntries(m.ruleFiltered, m.lists.allCombis);
        handOut(m.lists.allCombis, count, list);
        return MODCOR_OK;
    });
}

DWORD MODCOR_GetReferences(DWORD handle, WORD* count, ModcorRefEntry** list)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        m.ListReferences(m.lists.references);
        handOut(m.lists.references, count, list);
        return MODCOR_OK;
    });
}

DWORD MODCOR_GetCurReferences(DWORD handle, WORD* count, ModcorRefEntry** list)
{
    return withModel(handle, [&](CModcorModel& m) -> DWORD {
        m.ListCurReferences(m.lists.curReferences);
        handOut(m.lists.curReferences, count, list);
        return MODCOR_OK;
    });
}

} // extern "C"
