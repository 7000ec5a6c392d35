// Categories, deferral and placement of rules (see rule_codes.h).
#include "rule_codes.h"

namespace modcor {

namespace {

RuleCategory categoryOf(WORD code)
{
    switch (code) {
    case kValueTest: case kNumericTest: case kAccTest: return kTest;
    case kAndOr: return kCombination;
    case kValueTable: case kAccDefault: case kValue: case kCombiNumber: case kAccLock: case kAccLimit: return kWhenTrue;
    case kValueTableFalse: case kAccDefaultFalse: case kValueFalse: case kCombiNumberFalse: case kAccLockFalse:
    case kAccLimitFalse: return kWhenFalse;
    case kFreeValueRule: return kFreeValue;
    default: return kNever;
    }
}

bool deferredRule(WORD code, WORD op)
{
    switch (code) {
    case kValueTable: case kValueTableFalse: case kCombiNumber: case kCombiNumberFalse: case kFreeValueRule:
    case kAccDefault: case kAccDefaultFalse: return true;
    case kValue: case kValueFalse: return op == 7;
    default: return false;
    }
}

bool filterRule(WORD code, WORD op)
{
    switch (code) {
    case kValueTable: case kValueTableFalse: case kCombiNumber: case kCombiNumberFalse: case kFreeValueRule:
        return op != 7;
    default: return false;
    }
}

} // namespace

CModcorRegle makeRule(const RegleLogique& entry, bool added)
{
    CModcorRegle rule;
    rule.entry = entry;
    rule.category = categoryOf(entry.code);
    rule.added = added;
    if (added) {
        rule.entry.condition = 0;
        if (rule.category != kWhenTrue) rule.category = kNever;
    }
    rule.deferred = deferredRule(entry.code, entry.op);
    return rule;
}

void fileRule(const CModcorRegle& rule, std::vector<CModcorRegle>& filter, std::vector<CModcorRegle>& main)
{
    (filterRule(rule.entry.code, rule.entry.op) ? filter : main).push_back(rule);
}

} // namespace modcor
