// Logic kinds 3 to 5: the model follows the combination nearest to the choices and keeps
// a short history of the values chosen for the characteristic chosen last, so that going
// back to one of them restores the states it had.
#include <algorithm>

#include "model.h"

namespace modcor {

void CModcorModel3::InitialReset(bool withResults) { reset(withResults); }

void CModcorModel3::Reset() { reset(false); }

void CModcorModel3::reset(bool keepStates)
{
    history.clear();
    current = nullptr;
    resetAccessories();
    if (!keepStates) {
        resetCombiValues();
        for (CModcorCaract& c : caracts) c.chosenFlag = false;
    }
    ruleFiltered.clear();
    for (const auto& combi : allCombis) ruleFiltered.push_back(combi.get());
    valid = ruleFiltered;
    applyFilterRules();
    applyOp7Rules();
    recompute();
    for (CModcorCaract& c : caracts)
        if (c.chosenCode() == 0 && c.firstPossible() != 0) c.chooseCode(c.firstPossible());
    evaluateMainNot7();
}

void CModcorModel3::ForgetCombis()
{
    CModcorModel::ForgetCombis();
    current = nullptr;
    history.clear();
}

// Valid combinations are those that agree with every confirmed choice; the nearest one
// becomes current. A choice a combination contradicts alone still lets that combination
// offer its own code at that position, so the user can see the alternatives.
void CModcorModel3::recompute()
{
    const size_t n = N();
    CodeVector v{};
    for (size_t p = 0; p < n; ++p) v[p] = combiCaracts[p]->chosenFlag ? combiCaracts[p]->chosenCode() : 0;
    for (CModcorCaract* c : combiCaracts) c->allowed.reset();
    valid.clear();
    current = nullptr;
    int best = 100;
    for (CModcorCombi* combi : ruleFiltered) {
        size_t mismatches = 0, at = 0;
        for (size_t p = 0; p < n; ++p)
            if (v[p] != 0 && combi->codes[p] != 0 && combi->codes[p] != v[p]) {
                ++mismatches;
                at = p;
            }
        if (mismatches == 1) combiCaracts[at]->allowed.set(combi->codes[at]);
        if (mismatches != 0) continue;
        for (size_t p = 0; p < n; ++p) combiCaracts[p]->allowed.set(combi->codes[p]);
        valid.push_back(combi);
        const int d = distance(*combi, v);
        if (d < best) {
            best = d;
            current = combi;
        }
    }
    if (current != nullptr)
        for (size_t p = 0; p < n; ++p) combiCaracts[p]->applyAllowed(current->codes[p]);
    snapshots.resize(n);
    for (size_t p = 0; p < n; ++p) snapshots[p] = combiCaracts[p]->states();
}

void CModcorModel3::restoreSnapshot(const std::vector<std::vector<WORD>>& states)
{
    for (size_t p = 0; p < N() && p < states.size(); ++p) combiCaracts[p]->restoreStates(states[p]);
    snapshots = states;
}

WORD CModcorModel3::ModifCaract(CModcorCaract& caract, BYTE code)
{
    if (code == 0) {
        caract.chosenFlag = false;
        caract.confirmed = false;
        if (caract.inTable()) recompute();
        generalEvaluation();
        return MODCOR_OK;
    }
    const CModcorValeur* value = caract.find(code);
    if (value == nullptr || value->reportedState() == kExcluded) return MODCOR_IMPOSSIBLE_VALUE;
    caract.chooseCode(code);
    caract.chosenFlag = true;
    if (caract.inTable()) {
        const size_t self = size_t(&caract - caracts.data());
        if (!history.empty() && history.front().caract == self) {
            auto step = std::find_if(history.begin(), history.end(), [&](const CModcorEtape& s) { return s.code == code; });
            if (step != history.end()) {
                restoreSnapshot(step->states);
                recompute();
            } else {
                recompute();
                history.push_back({self, code, snapshotCopy()});
            }
        } else {
            // The code chosen before, as the last recompute left it.
            BYTE previous = 0;
            const std::vector<WORD>& before = snapshots.at(size_t(caract.combiPos));
            for (size_t i = 0; i < before.size() && i < caract.values.size(); ++i)
                if (before[i] == kChosen) {
                    previous = caract.values[i].code;
                    break;
                }
            history.clear();
            history.push_back({self, previous, snapshotCopy()});
            recompute();
            history.push_back({self, code, snapshotCopy()});
        }
    }
    generalEvaluation();
    return MODCOR_OK;
}

// Makes the candidate nearest to the confirmed choices current and chooses its codes.
void CModcorModel3::selectNearest(const CombiList& candidates)
{
    if (candidates.empty()) return;
    CodeVector v{};
    for (size_t p = 0; p < N(); ++p) v[p] = combiCaracts[p]->chosenFlag ? combiCaracts[p]->chosenCode() : 0;
    const CModcorCombi* nearest = nullptr;
    int best = 0;
    for (const CModcorCombi* combi : candidates) {
        const int d = distance(*combi, v);
        if (nearest == nullptr || d < best) {
            nearest = combi;
            best = d;
        }
    }
    current = nearest;
    for (size_t p = 0; p < N(); ++p) combiCaracts[p]->chooseCode(nearest->codes[p]);
}

void CModcorModel3::KeepCombi(WORD number)
{
    CombiList candidates;
    for (CModcorCombi* combi : valid)
        if (combi->number == number) candidates.push_back(combi);
    if (candidates.empty()) return;
    selectNearest(candidates);
    generalEvaluation();
}

void CModcorModel3::KeepRef(const char* reference, bool fix)
{
    const std::string key = keyOf(reference);
    if (!fix) {
        CombiList candidates = valid;
        keepMatching(candidates, key);
        if (candidates.empty()) return;
        selectNearest(candidates);
        generalEvaluation();
        return;
    }
    CombiList candidates = ruleFiltered;
    keepMatching(candidates, key);
    if (candidates.empty()) return;  // an unknown reference changes nothing
    valid = candidates;
    allowedSetsFrom(valid);
    CodeVector v{};
    for (size_t p = 0; p < N(); ++p) v[p] = combiCaracts[p]->chosenFlag ? combiCaracts[p]->chosenCode() : 0;
    current = valid.front();
    int best = distance(*current, v);
    for (const CModcorCombi* combi : valid)
        if (distance(*combi, v) < best) {
            best = distance(*combi, v);
            current = combi;
        }
    for (size_t p = 0; p < N(); ++p) {
        combiCaracts[p]->applyAllowed(current->codes[p]);
        combiCaracts[p]->chosenFlag = true;
    }
    generalEvaluation();
}

void CModcorModel3::ListCurReferences(std::vector<ModcorRefEntry>& out) const
{
    out.clear();
    if (current == nullptr) return;
    for (const CModcorCombi* combi : valid) {
        if (combi->codes != current->codes || combi->key.empty()) continue;
        out.push_back({combi->ref->text, combi->ref->designation, combi->ref->value, combi->lineValue,
                       combi->lineValue});
    }
}

void CModcorModel3::PrepareResult(bool getRes)
{
    if (getRes) {
        for (CModcorCaract& c : caracts)
            if (c.chosenFlag) c.confirmed = true;
        for (CModcorCaract& c : caracts) c.chosenFlag = true;
    }
    recompute();
    generalEvaluation();
}

} // namespace modcor
