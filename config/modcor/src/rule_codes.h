// Rule codes and where each rule is kept: its category decides when it runs, its code and
// operator whether the general evaluation leaves it for later.
#pragma once

#include <vector>

#include "model.h"

namespace modcor {

enum RuleCode : WORD {
    kAndOr = 100,
    kValueTable = 220, kValueTableFalse = 221,
    kAccDefault = 240, kAccDefaultFalse = 241,
    kValue = 300, kValueFalse = 301,
    kCombiNumber = 320, kCombiNumberFalse = 321,
    kValueTest = 400, kNumericTest = 410,
    kAccLock = 500, kAccLockFalse = 501,
    kAccLimit = 510, kAccLimitFalse = 511,
    kAccTest = 600,
    kFreeValueRule = 700,
};

// A rule of a description (all categories) or added by a caller (only actions when true,
// and always under condition 0).
CModcorRegle makeRule(const RegleLogique& entry, bool added);

// Filter rules (220, 221, 320, 321, 700 without operator 7) go to the filter list, every
// other rule to the main list.
void fileRule(const CModcorRegle& rule, std::vector<CModcorRegle>& filter, std::vector<CModcorRegle>& main);

} // namespace modcor
