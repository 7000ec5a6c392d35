// The rule program of a symbol model, compiled from the symbol rule table of its block.
#pragma once

#include <vector>

#include "moddsp/commands.h"

namespace moddsp {

// One symbol rule as the block stores it.
struct SymbolRule {
    CString target;
    WORD code, p1, p2, p3, p4;
};

// Leading rules below code 2000 in order, then each run of rules with one target reversed.
void reorderSymbolRules(std::vector<SymbolRule>& rules);
// The rule commands of the rules, last rule first; `modelCode` prefixes the targets of the
// chained-model conditions and actions.
void translateSymbolRules(const std::vector<SymbolRule>& rules, LPCSTR modelCode, CProgrammeRegles& programme);

} // namespace moddsp
