// Logic kinds 1 and 2: the valid combinations are exactly those compatible with the
// choices. Kind 1 takes the characteristics in table order, each choice re-choosing the
// ones after it; kind 2 takes them in any order.
#include <algorithm>

#include "model.h"

namespace modcor {

void CModcorCombiModel::chooseFromLogic(CModcorCaract& caract, BYTE code)
{
    if (!caract.inTable()) {
        caract.chooseCode(code);
        return;
    }
    valid = ruleFiltered;
    ChoiceAt(size_t(caract.combiPos), code);
}

WORD CModcorCombiModel::ModifCaract(CModcorCaract& caract, BYTE code)
{
    chooseFromLogic(caract, code);
    generalEvaluation();
    Complete();
    return MODCOR_OK;
}

void CModcorCombiModel::Reset()
{
    resetCombiValues();
    resetAccessories();
    ruleFiltered.clear();
    for (const auto& combi : allCombis) ruleFiltered.push_back(combi.get());
    applyFilterRules();
    valid = ruleFiltered;
    allowedSetsFrom(valid);
    applyAllowedFrom(0);
    applyOp7Rules();
    applyAccessoryRules240();
    ApplyDefaultChoices();
    generalEvaluation();
}

// At initialisation every characteristic without a chosen value shows its first
// possible one (value states only).
void CModcorCombiModel::AfterInitialReset()
{
    for (CModcorCaract& c : caracts)
        if (c.chosenCode() == 0 && c.firstPossible() != 0) c.chooseCode(c.firstPossible());
}

void CModcorCombiModel::defaultChoicesOfKind1()
{
    const CodeVector defaults = defaultCodeVector(chosenCodes());
    for (size_t p = 0; p < N(); ++p)
        if (defaults[p] != 0) chooseFromLogic(*combiCaracts[p], defaults[p]);
    for (size_t p = 0; p < N(); ++p) {
        CModcorCaract& c = *combiCaracts[p];
        if (c.chosenCode() == 0 && c.firstPossible() != 0) chooseFromLogic(c, c.firstPossible());
    }
}

// Marks the default code of the current choices in every characteristic without a choice.
void CModcorCombiModel::completeKind2()
{
    const CodeVector defaults = defaultCodeVector(chosenCodes());
    for (size_t p = 0; p < N(); ++p) {
        CModcorCaract& c = *combiCaracts[p];
        if (c.chosenCode() == 0 && defaults[p] != 0) c.chooseOnly(defaults[p]);
    }
}

void CModcorCombiModel::PrepareResult(bool)
{
    defaultChoicesOfKind1();
    generalEvaluation();
}

void CModcorCombiModel::KeepCombi(WORD number)
{
    valid = ruleFiltered;
    std::erase_if(valid, [&](const CModcorCombi* combi) { return combi->number != number; });
    allowedSetsFrom(valid);
    applyAllowedFrom(0);
    generalEvaluation();
}

// Keeps the combinations of a reference. Fixing it also chooses every value that the
// reference decides, narrowing the valid combinations within that reference's own, so that
// afterwards exactly that reference is valid.
void CModcorCombiModel::KeepRef(const char* reference, bool fix)
{
    valid = ruleFiltered;
    keepMatching(valid, keyOf(reference));
    allowedSetsFrom(valid);
    applyAllowedFrom(0);
    // The reference replaces the choices made so far.
    if (fix) std::fill(choiceCodes.begin(), choiceCodes.end(), 0);
    for (size_t pass = 0; fix && pass <= N(); ++pass) {
        bool chose = false;
        for (size_t p = 0; p < N(); ++p) {
            CModcorCaract& c = *combiCaracts[p];
            const BYTE code = c.chosenCode() != 0 ? c.chosenCode() : c.onlyPossible();
            if (code == 0 || choiceCodes[p] == code) continue;
            c.chooseCode(code);
            choiceCodes[p] = code;
            CodeVector v{};
            std::copy(choiceCodes.begin(), choiceCodes.end(), v.begin());
            std::erase_if(valid, [&](const CModcorCombi* combi) { return !matches(*combi, v, N()); });
            allowedSetsFrom(valid);
            applyAllowedFrom(0);
            chose = true;
        }
        if (!chose) break;
    }
    generalEvaluation();
}

void CModcorModel1::ChoiceAt(size_t k, BYTE code)
{
    // Iterative form of "choose at k, then at k+1 with its chosen or first possible code".
    for (;;) {
        combiCaracts[k]->chooseCode(code);
        choiceCodes[k] = code;
        std::fill(choiceCodes.begin() + std::ptrdiff_t(k) + 1, choiceCodes.end(), 0);
        CodeVector v{};
        std::copy(choiceCodes.begin(), choiceCodes.end(), v.begin());
        std::erase_if(valid, [&](const CModcorCombi* combi) { return !matchesStrict(*combi, v, k + 1, k); });
        allowedSetsFrom(valid);
        applyAllowedFrom(k + 1);
        if (++k >= N()) return;
        code = combiCaracts[k]->chosenOrFirstPossible();
    }
}

// Every characteristic without a chosen value gets its first possible value, as a caller's
// choice; each such choice re-chooses the ones after it, so this ends within N rounds.
void CModcorModel1::Complete()
{
    for (size_t round = 0; round <= N(); ++round) {
        CModcorCaract* next = nullptr;
        for (CModcorCaract* c : combiCaracts)
            if (c->chosenCode() == 0 && c->firstPossible() != 0) {
                next = c;
                break;
            }
        if (next == nullptr) return;
        chooseFromLogic(*next, next->firstPossible());
        generalEvaluation();
    }
}

void CModcorModel1::ApplyDefaultChoices() { defaultChoicesOfKind1(); }

void CModcorModel2::ChoiceAt(size_t k, BYTE code)
{
    combiCaracts[k]->chooseCode(code);
    choiceCodes[k] = code;
    CodeVector v{};
    std::copy(choiceCodes.begin(), choiceCodes.end(), v.begin());
    std::erase_if(valid, [&](const CModcorCombi* combi) { return !matchesStrict(*combi, v, N(), k); });
    allowedSetsFrom(valid);
    applyAllowedFrom(0);
    chooseOnlyPossibles();
}

// A characteristic left with one possible value gets it chosen; each choice chooses one
// more characteristic, so the nesting is bounded by the table's width.
void CModcorModel2::chooseOnlyPossibles()
{
    for (CModcorCaract* c : combiCaracts)
        if (c->chosenCode() == 0 && c->onlyPossible() != 0) chooseFromLogic(*c, c->onlyPossible());
}

void CModcorModel2::Complete() { completeKind2(); }

void CModcorModel2::ApplyDefaultChoices()
{
    completeKind2();
    for (CModcorCaract* c : combiCaracts) {
        if (c->type != 100) break;
        if (c->chosenCode() == 0 && c->firstPossible() != 0) chooseFromLogic(*c, c->firstPossible());
    }
    chooseOnlyPossibles();
}

} // namespace modcor
