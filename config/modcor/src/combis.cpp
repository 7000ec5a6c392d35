// The combination table: matching code vectors, allowed sets, the default code vector,
// the references of valid combinations, and the removal of references by pattern.
#include <algorithm>
#include <cstring>

#include "model.h"

namespace modcor {

CModcorCaract* CModcorModel::FindCaract(DWORD id)
{
    for (CModcorCaract& c : caracts)
        if (c.id == id) return &c;
    return nullptr;
}

CModcorAccessoire* CModcorModel::FindAcc(BYTE letter)
{
    for (CModcorAccessoire& acc : accessories)
        if (acc.letter == letter) return &acc;
    return nullptr;
}

CodeVector CModcorModel::chosenCodes() const
{
    CodeVector v{};
    for (size_t p = 0; p < N(); ++p) v[p] = combiCaracts[p]->chosenCode();
    return v;
}

// Where both have a code, the codes agree (over positions 0..n-1).
bool CModcorModel::matches(const CModcorCombi& combi, const CodeVector& v, size_t n)
{
    for (size_t p = 0; p < n; ++p)
        if (v[p] != 0 && combi.codes[p] != 0 && combi.codes[p] != v[p]) return false;
    return true;
}

// As matches, and a code of the vector at k must be the combination's own (0 does not do).
bool CModcorModel::matchesStrict(const CModcorCombi& combi, const CodeVector& v, size_t n, size_t k)
{
    if (v[k] != 0 && combi.codes[k] != v[k]) return false;
    return matches(combi, v, n);
}

int CModcorModel::distance(const CModcorCombi& combi, const CodeVector& v) const
{
    int d = 0;
    for (size_t p = 0; p < N(); ++p)
        if (combi.codes[p] != v[p]) ++d;
    return d;
}

void CModcorModel::allowedSetsFrom(const CombiList& list)
{
    const size_t n = N();
    for (CModcorCaract* c : combiCaracts) c->allowed.reset();
    for (const CModcorCombi* combi : list)
        for (size_t p = 0; p < n; ++p) combiCaracts[p]->allowed.set(combi->codes[p]);
}

void CModcorModel::applyAllowedFrom(size_t firstPos)
{
    for (size_t p = firstPos; p < N(); ++p) combiCaracts[p]->applyAllowed(0);
}

// The codes of the first valid combination that agrees with the longest possible prefix
// of `v`; all zeros without valid combinations.
CodeVector CModcorModel::defaultCodeVector(CodeVector v) const
{
    for (size_t n = N(); n >= 1; --n) {
        for (const CModcorCombi* combi : valid)
            if (matches(*combi, v, n)) return combi->codes;
        v[n - 1] = 0;
    }
    return valid.empty() ? CodeVector{} : valid.front()->codes;
}

void CModcorModel::keepMatching(CombiList& list, const std::string& key) const
{
    std::erase_if(list, [&](const CModcorCombi* combi) { return combi->key != key; });
}

void CModcorModel::resetAccessories()
{
    for (CModcorAccessoire& acc : accessories) {
        acc.selected = false;
        acc.selectable = true;
    }
}

void CModcorModel::resetCombiValues()
{
    for (CModcorCaract* c : combiCaracts) c->resetValues();
    std::fill(choiceCodes.begin(), choiceCodes.end(), 0);
}

void CModcorModel::ListReferences(std::vector<ModcorRefEntry>& out) const
{
    out.clear();
    for (const CModcorCombi* combi : valid) {
        if (combi->key.empty()) continue;
        out.push_back({combi->ref->text, combi->ref->designation, combi->ref->value, combi->lineValue,
                       combi->lineValue});
    }
}

void CModcorModel::ListCurReferences(std::vector<ModcorRefEntry>& out) const { ListReferences(out); }

void CModcorModel::ForgetCombis()
{
    ruleFiltered.clear();
    valid.clear();
}

namespace {

// A pattern without '*' is a reference key; with '*', each part between stars (and a
// non-empty tail) must occur somewhere in the key.
bool patternMatches(const std::string& key, const char* pattern)
{
    if (std::strchr(pattern, '*') == nullptr) return key == std::string(pattern, strnlen(pattern, 18));
    const char* part = pattern;
    for (;;) {
        const char* star = std::strchr(part, '*');
        const std::string piece = star != nullptr ? std::string(part, size_t(star - part)) : std::string(part);
        if (key.find(piece) == std::string::npos) return false;
        if (star == nullptr) return true;
        part = star + 1;
    }
}

} // namespace

// Keeps only the combinations of the references that match the first pattern that removes
// anything; the lists that point at combinations forget them before they are freed.
void CModcorModel::InhibRef(WORD count, const char* const* patterns)
{
    ForgetCombis();
    for (WORD i = 0; patterns != nullptr && i < count; ++i) {
        if (patterns[i] == nullptr) continue;
        const size_t before = allCombis.size();
        std::erase_if(allCombis, [&](const std::unique_ptr<CModcorCombi>& combi) {
            return !patternMatches(combi->key, patterns[i]);
        });
        if (allCombis.size() != before) break;
    }
    Reset();
}

} // namespace modcor
