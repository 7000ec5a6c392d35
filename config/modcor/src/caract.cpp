// Value-state operations of one characteristic.
#include "caract.h"

#include <cstdlib>
#include <cstring>

namespace modcor {

CModcorValeur* CModcorCaract::find(BYTE code)
{
    for (CModcorValeur& v : values)
        if (v.code == code) return &v;
    return nullptr;
}

const CModcorValeur* CModcorCaract::find(BYTE code) const
{
    return const_cast<CModcorCaract*>(this)->find(code);
}

void CModcorCaract::chooseCode(BYTE code)
{
    for (CModcorValeur& v : values)
        if (!v.excluded()) v.state = v.code == code ? kChosen : kPossible;
}

void CModcorCaract::chooseOnly(BYTE code)
{
    CModcorValeur* v = find(code);
    if (v != nullptr && !v->excluded()) v->state = kChosen;
}

void CModcorCaract::excludeAllBut(BYTE code)
{
    for (CModcorValeur& v : values) v.state = v.code == code ? kChosen : kExcluded;
}

void CModcorCaract::excludeCode(BYTE code)
{
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i].code != code) continue;
        if (values[i].state == kChosen && i + 1 < values.size()) values[i + 1].state = kChosen;
        values[i].state = kExcluded;
        return;
    }
}

void CModcorCaract::refuseOutside(const CodeSet& codes)
{
    for (CModcorValeur& v : values)
        if (!codes.test(v.code)) v.state = kExcluded;
}

void CModcorCaract::inhibit(CModcorValeur& value)
{
    value.inhibited = true;
    value.state = kExcluded;
}

BYTE CModcorCaract::chosenCode() const
{
    for (const CModcorValeur& v : values)
        if (v.state == kChosen) return v.code;
    return 0;
}

BYTE CModcorCaract::firstPossible() const
{
    for (const CModcorValeur& v : values)
        if (!v.excluded()) return v.code;
    return 0;
}

BYTE CModcorCaract::onlyPossible() const
{
    BYTE found = 0;
    int count = 0;
    for (const CModcorValeur& v : values)
        if (!v.excluded()) {
            found = v.code;
            ++count;
        }
    return count == 1 ? found : 0;
}

BYTE CModcorCaract::chosenOrFirstPossible() const
{
    const BYTE chosen = chosenCode();
    return chosen != 0 ? chosen : firstPossible();
}

CodeSet CModcorCaract::codesAfter(BYTE code) const
{
    CodeSet after;
    bool seen = false;
    for (const CModcorValeur& v : values) {
        if (seen) after.set(v.code);
        if (v.code == code) seen = true;
    }
    return after;
}

CodeSet CModcorCaract::codesBefore(BYTE code) const
{
    CodeSet before;
    for (const CModcorValeur& v : values) {
        if (v.code == code) break;
        before.set(v.code);
    }
    return before;
}

bool numericLabel(const char* label, LONG& number)
{
    if (label == nullptr || *label == '\0') return false;
    if (std::strspn(label, "0123456789-") != std::strlen(label)) return false;
    number = LONG(std::strtol(label, nullptr, 10));
    return true;
}

NumericNeighbours CModcorCaract::numericNeighbours(LONG number) const
{
    NumericNeighbours result;
    std::vector<std::pair<LONG, BYTE>> numeric;
    for (const CModcorValeur& v : values) {
        LONG n = 0;
        if (numericLabel(v.label, n)) numeric.emplace_back(n, v.code);
    }
    for (size_t i = 0; i < numeric.size(); ++i) {
        if (numeric[i].first != number) continue;
        result.equal = numeric[i].second;
        if (i > 0) result.below = numeric[i - 1].second;
        if (i + 1 < numeric.size()) result.above = numeric[i + 1].second;
        return result;
    }
    bool haveBelow = false, haveAbove = false;
    LONG below = 0, above = 0;
    for (const auto& [n, code] : numeric) {
        if (n < number && (!haveBelow || n > below)) {
            below = n;
            result.below = code;
            haveBelow = true;
        }
        if (n > number && (!haveAbove || n < above)) {
            above = n;
            result.above = code;
            haveAbove = true;
        }
    }
    return result;
}

void CModcorCaract::applyAllowed(BYTE code)
{
    const BYTE apply = code != 0 ? code : chosenCode();
    CodeSet onlyAny;
    onlyAny.set(0);
    const bool any = allowed == onlyAny;
    for (CModcorValeur& v : values) {
        // Unavailable and inhibited values never come back through the combinations.
        if (!v.available() || v.inhibited) {
            v.state = kExcluded;
            continue;
        }
        if (!any && !allowed.test(v.code))
            v.state = kExcluded;
        else
            v.state = v.code == apply ? kChosen : kPossible;
    }
}

void CModcorCaract::resetValues()
{
    for (CModcorValeur& v : values) {
        v.inhibited = !v.available();
        v.state = v.available() ? kPossible : kExcluded;
    }
}

std::vector<WORD> CModcorCaract::states() const
{
    std::vector<WORD> out;
    out.reserve(values.size());
    for (const CModcorValeur& v : values) out.push_back(v.state);
    return out;
}

void CModcorCaract::restoreStates(const std::vector<WORD>& states)
{
    for (size_t i = 0; i < values.size() && i < states.size(); ++i) values[i].state = states[i];
}

CodeSet codeSetOf(const CModcorCaract& caract, BYTE code, WORD op)
{
    CodeSet set;
    switch (op) {
    case 3: set = caract.codesAfter(code); set.set(code); break;
    case 4: set = caract.codesAfter(code); break;
    case 5: set = caract.codesBefore(code); set.set(code); break;
    case 6: set = caract.codesBefore(code); break;
    default: break;
    }
    return set;
}

} // namespace modcor
