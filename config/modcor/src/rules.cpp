// Rules and conditions: tests that set three-valued conditions (0 unknown, 1 true,
// 2 false), their and/or combinations, and the actions that oblige, ban or bound values,
// select or lock accessories, limit a range of accessories, filter the combination table
// or set a free value. Every condition index a rule names is checked against the array.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "model.h"
#include "rule_codes.h"

namespace modcor {

namespace {

// Value rules name a 32-bit characteristic id: its low half in A, its high half in B's.
DWORD valueRuleId(const RegleLogique& e) { return DWORD(e.a) | (e.b & 0xFFFF0000u); }

} // namespace

bool CModcorModel::readCondition(WORD index, WORD& value) const
{
    if (index == 0) {
        value = 1;  // condition 0 always holds
        return true;
    }
    if (index >= conditions.size()) return false;
    value = conditions[index];
    return true;
}

WORD CModcorModel::runTest(const RegleLogique& e)
{
    switch (e.code) {
    case kValueTest: {
        CModcorCaract* c = FindCaract(valueRuleId(e));
        const BYTE code = BYTE(e.b);
        const CModcorValeur* v = c != nullptr ? c->find(code) : nullptr;
        if (v == nullptr) return 0;
        const BYTE chosen = c->chosenCode();
        switch (e.op) {
        case 1: return v->state == kChosen ? 1 : 2;
        case 2: return v->state != kChosen ? 1 : 2;
        case 3: case 4: case 5: case 6: return chosen != 0 && codeSetOf(*c, code, e.op).test(chosen) ? 1 : 2;
        default: return 0;
        }
    }
    case kNumericTest: {
        CModcorCaract* c = FindCaract(e.a);
        if (c == nullptr) return 0;
        const LONG number = LONG(e.b);
        const BYTE equal = c->numericNeighbours(number).equal;
        const bool equalChosen = equal != 0 && c->chosenCode() == equal;
        if (e.op == 1) return equalChosen ? 1 : 2;
        if (e.op == 2) return equalChosen ? 2 : 1;
        if (e.op < 3 || e.op > 6) return 0;
        // Bounds: the chosen value compared as a number with B.
        const CModcorValeur* chosen = c->find(c->chosenCode());
        LONG value = 0;
        if (chosen == nullptr || !numericLabel(chosen->label, value)) return 2;
        const bool holds = e.op == 3 ? value >= number : e.op == 4 ? value > number : e.op == 5 ? value <= number
                                                                                              : value < number;
        return holds ? 1 : 2;
    }
    case kAccTest: {
        const CModcorAccessoire* acc = FindAcc(BYTE(e.a));
        if (acc == nullptr) return 0;
        if (e.op == 1) return acc->selected ? 1 : 2;
        if (e.op == 2) return acc->selected ? 2 : 1;
        return 0;
    }
    default: return 0;
    }
}

WORD CModcorModel::runCombination(const RegleLogique& e) const
{
    WORD c1 = 0, c2 = 0;
    readCondition(WORD(e.b), c1);
    readCondition(WORD(e.b >> 16), c2);
    if (e.op == 1) return c1 == 1 && c2 == 1 ? 1 : (c1 == 0 || c2 == 0) ? 0 : 2;
    if (e.op == 2) return c1 == 1 || c2 == 1 ? 1 : (c1 == 2 && c2 == 2) ? 2 : 0;
    return 0;
}

void CModcorModel::evaluateRule(const CModcorRegle& rule)
{
    const RegleLogique& e = rule.entry;
    WORD condition = 0;
    switch (rule.category) {
    case kTest:
        if (e.condition < conditions.size()) conditions[e.condition] = runTest(e);
        break;
    case kCombination: {
        WORD ignored = 0;
        const bool indexesValid = readCondition(WORD(e.b), ignored) && readCondition(WORD(e.b >> 16), ignored);
        if (indexesValid && e.condition < conditions.size()) conditions[e.condition] = runCombination(e);
        break;
    }
    case kWhenTrue:
        if (readCondition(e.condition, condition) && condition == 1) runAction(e);
        break;
    case kWhenFalse:
        if (readCondition(e.condition, condition) && condition == 2) runAction(e);
        break;
    case kFreeValue: runAction(e); break;
    case kNever: break;
    }
}

void CModcorModel::valueAction(const RegleLogique& e, bool filterCombis)
{
    CModcorCaract* c = FindCaract(valueRuleId(e));
    const BYTE code = BYTE(e.b);
    CModcorValeur* v = c != nullptr ? c->find(code) : nullptr;
    if (v == nullptr) return;
    if (!c->inTable()) {
        switch (e.op) {
        case 1: c->excludeAllBut(code); break;
        case 2: c->excludeCode(code); break;
        case 3: case 4: case 5: case 6: c->refuseOutside(codeSetOf(*c, code, e.op)); break;
        case 7: c->chooseCode(code); break;
        default: break;
        }
        return;
    }
    if (!filterCombis) return;
    const size_t p = size_t(c->combiPos);
    CodeSet kept;
    switch (e.op) {
    case 1: kept.set(code); break;
    case 2: kept.set(); kept.reset(code); break;
    case 3: case 4: case 5: case 6: kept = codeSetOf(*c, code, e.op); break;
    case 7: c->chooseCode(code); return;
    default: return;
    }
    // Combinations open at this position (code 0) stay; with operator 2 only the banned code goes.
    std::erase_if(ruleFiltered, [&](const CModcorCombi* combi) {
        const BYTE at = combi->codes[p];
        return e.op == 2 ? at == code : at != 0 && !kept.test(at);
    });
    for (CModcorValeur& value : c->values)
        if (!kept.test(value.code)) c->inhibit(value);
}

void CModcorModel::accessoryLimit(const RegleLogique& e)
{
    const size_t limit = e.op;
    if (limit == 0) return;
    const BYTE first = BYTE(e.b);
    const BYTE last = BYTE(e.b >> 16);
    std::vector<size_t> gathered;
    bool inRange = false;
    for (size_t i = 0; i < accessories.size(); ++i) {
        if (!inRange && accessories[i].letter == first) inRange = true;
        if (!inRange) continue;
        if (accessories[i].selected) gathered.push_back(i);
        if (accessories[i].letter == last) break;
    }
    // Each pass deselects one accessory, so the loop ends.
    while (gathered.size() > limit) {
        size_t pick = gathered.size() - 1;
        if (justSelected != 0 && accessories[gathered[pick]].letter == justSelected && pick > 0) --pick;
        accessories[gathered[pick]].selected = false;
        gathered.erase(gathered.begin() + std::ptrdiff_t(pick));
    }
}

void CModcorModel::runAction(const RegleLogique& e)
{
    switch (e.code) {
    case kValue: case kValueFalse: valueAction(e, false); break;
    case kValueTable: case kValueTableFalse: valueAction(e, true); break;
    case kCombiNumber: case kCombiNumberFalse:
        if (e.op == 1) std::erase_if(ruleFiltered, [&](const CModcorCombi* c) { return c->number != e.a; });
        if (e.op == 2) std::erase_if(ruleFiltered, [&](const CModcorCombi* c) { return c->number == e.a; });
        break;
    case kFreeValueRule: {
        // The condition field is the divisor: a zero divisor sets nothing.
        CModcorCaract* c = FindCaract(e.a);
        if (c == nullptr || !c->isFreeEntry() || e.condition == 0) break;
        c->freeValue = FLOAT(LONG(e.b)) / FLOAT(e.condition);
        c->freeValueSet = true;
        break;
    }
    case kAccDefault: case kAccDefaultFalse: {
        CModcorAccessoire* acc = FindAcc(BYTE(e.a));
        if (acc == nullptr || !acc->selectable) break;
        if (e.op == 1) acc->selected = true;
        if (e.op == 2) acc->selected = false;
        break;
    }
    case kAccLock: case kAccLockFalse: {
        CModcorAccessoire* acc = FindAcc(BYTE(e.a));
        if (acc == nullptr || (e.op != 1 && e.op != 2)) break;
        acc->selected = e.op == 1;
        acc->selectable = false;
        break;
    }
    case kAccLimit: case kAccLimitFalse: accessoryLimit(e); break;
    default: break;
    }
}

void CModcorModel::generalEvaluation()
{
    for (CModcorAccessoire& acc : accessories) acc.selectable = true;
    for (const CModcorRegle& rule : mainRules)
        if (!rule.deferred) evaluateRule(rule);
}

void CModcorModel::applyFilterRules()
{
    for (const CModcorRegle& rule : filterRules) evaluateRule(rule);
}

void CModcorModel::applyOp7Rules()
{
    for (const CModcorRegle& rule : mainRules)
        if (rule.entry.op == 7) evaluateRule(rule);
}

void CModcorModel::applyAccessoryRules240()
{
    for (const CModcorRegle& rule : mainRules)
        if (rule.entry.code == kAccDefault || rule.entry.code == kAccDefaultFalse) evaluateRule(rule);
}

void CModcorModel::evaluateMainNot7()
{
    for (const CModcorRegle& rule : mainRules)
        if (rule.entry.op != 7) evaluateRule(rule);
}

WORD CModcorModel::ModifAcc(BYTE letter, bool selected)
{
    CModcorAccessoire* acc = FindAcc(letter);
    if (acc == nullptr) return MODCOR_UNKNOWN_ACC;
    if (!acc->selectable || acc->selected == selected) return MODCOR_OK;
    acc->selected = selected;
    justSelected = selected ? letter : 0;
    generalEvaluation();
    justSelected = 0;
    return MODCOR_OK;
}

void CModcorModel::AddRules(WORD count, const RegleLogique* rules)
{
    if (count == 0) {
        filterRules.clear();
        mainRules.clear();
    } else if (rules != nullptr) {
        for (WORD i = 0; i < count; ++i) fileRule(makeRule(rules[i], true), filterRules, mainRules);
    }
    Reset();
}

void CModcorModel::RemoveAddedRules()
{
    const auto added = [](const CModcorRegle& rule) { return rule.added; };
    std::erase_if(filterRules, added);
    std::erase_if(mainRules, added);
    // Values outside the combination table are excluded by the rules alone and no reset
    // opens them again: what the catalogue allows comes back before the rules left run.
    for (CModcorCaract& c : caracts) {
        if (c.inTable()) continue;
        for (CModcorValeur& v : c.values)
            if (v.state == kExcluded && v.available() && !v.inhibited) v.state = kPossible;
    }
    Reset();
}

// From now on a default-selection rule deselects its accessory when its condition holds.
void CModcorModel::ResetFromCaller()
{
    for (CModcorRegle& rule : mainRules)
        if (rule.entry.code == kAccDefault && rule.entry.op == 1) rule.entry.op = 2;
    Reset();
}

} // namespace modcor
