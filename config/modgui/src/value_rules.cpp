// Value rules to model-logic rules (see value_rules.h).
#include "value_rules.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "model_reading.h"

namespace modgui {

namespace {

constexpr WORD kRuleTypeExclude = 9;
constexpr WORD kRuleTypeOnly = 14;
constexpr WORD kAddedValueRule = 220;
constexpr WORD kOpExclude = 2;

// The entry's value text, bounded by its place.
std::string entryText(const RegleEntry& e) { return std::string(e.value, strnlen(e.value, sizeof e.value)); }

// The code an entry names among the characteristic's values; 0 when none.
BYTE namedCode(const RegleEntry& e, const std::vector<ValueView>& values)
{
    const std::string text = entryText(e);
    if (e.kind == 1) {
        // Codes 128 to 255 were written as the signed byte's decimal text.
        char* end = nullptr;
        errno = 0;
        const long number = std::strtol(text.c_str(), &end, 10);
        if (end == text.c_str() || errno != 0) return 0;
        const BYTE code = BYTE(number & 0xFF);
        for (const ValueView& v : values)
            if (v.code == code) return code;
        return 0;
    }
    for (const ValueView& v : values)
        if (v.label == text) return v.code;
    return 0;
}

RegleLogique exclusion(DWORD caractId, BYTE code)
{
    // A value rule names its characteristic's low half in A, its high half in B's.
    return RegleLogique{0, kAddedValueRule, kOpExclude, WORD(caractId & 0xFFFF), DWORD(code) | (caractId & 0xFFFF0000u)};
}

} // namespace

std::vector<RegleLogique> valueRules(DWORD session, const RegleEntry* entries, WORD count)
{
    std::vector<RegleLogique> out;
    if (!entries) return out;
    const std::vector<CaractView> caracts = readCaracts(session);
    std::map<DWORD, std::vector<ValueView>> valuesOf;
    std::map<DWORD, std::set<BYTE>> onlyCodes;  // type 14, by characteristic
    for (WORD i = 0; i < count; ++i) {
        const RegleEntry& e = entries[i];
        const WORD type = e.flag;
        // Type 7 marks a value the caller remembers; like the model logic's own type-7
        // records it changes nothing.
        if (type != kRuleTypeExclude && type != kRuleTypeOnly) continue;
        const CaractView* c = findCaract(caracts, e.caractId);
        if (!c) continue;
        auto found = valuesOf.find(c->id);
        if (found == valuesOf.end()) found = valuesOf.emplace(c->id, readValues(session, c->id)).first;
        const BYTE code = namedCode(e, found->second);
        if (code == 0) continue;
        if (type == kRuleTypeExclude)
            out.push_back(exclusion(c->id, code));
        else
            onlyCodes[c->id].insert(code);
    }
    for (const auto& [caractId, kept] : onlyCodes)
        for (const ValueView& v : valuesOf[caractId])
            if (!kept.count(v.code)) out.push_back(exclusion(caractId, v.code));
    return out;
}

} // namespace modgui
