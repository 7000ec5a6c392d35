// The rule program of a symbol model (see symbol_program.h): the symbol rule table read
// from the block, reordered, and translated rule by rule into rule commands, most of them
// run before the model opens.
#include "symbol_program.h"

#include "moddsp/ext_model.h"
#include "moddsp/session.h"
#include "record_texts.h"

namespace moddsp {

void reorderSymbolRules(std::vector<SymbolRule>& rules)
{
    std::vector<SymbolRule> out;
    out.reserve(rules.size());
    size_t i = 0;
    while (i < rules.size() && rules[i].code < 2000) out.push_back(rules[i++]);
    while (i < rules.size()) {
        size_t end = i;
        while (end < rules.size() && rules[end].target == rules[i].target) ++end;
        for (size_t k = end; k > i; --k) out.push_back(rules[k - 1]);
        i = end;
    }
    rules.swap(out);
}

namespace {

// The command of one symbol rule; false when its code gives none.
bool translate(const SymbolRule& r, WORD& code, WORD (&op)[4], WORD& pre, bool& chained)
{
    const WORD k = codeWithin(r.p3, 1, 5) ? r.p3 : 0;
    const WORD j = codeWithin(r.p3, 1, 4) ? r.p3 : 0;
    static const WORD mTable[] = {0, 6, 1, 2, 3, 4};
    const WORD m = r.p3 <= 5 ? mTable[r.p3] : 0;
    auto set = [&](WORD c, WORD a, WORD b, WORD d, WORD e, WORD flag) {
        code = c, op[0] = a, op[1] = b, op[2] = d, op[3] = e, pre = flag;
        return true;
    };
    const WORD p1 = r.p1, p2 = r.p2, p3 = r.p3, p4 = r.p4;
    chained = false;
    switch (r.code) {
    case 1100: case 1101: case 1102:
        chained = true;
        return set(WORD(1050 + r.code - 1100), p1, p2, p3, p4, 1);
    case 1401: case 1451:
        chained = true;
        return set(r.code == 1401 ? 1053 : 1054, p1, p2, p3, p4, 1);
    case 1700: case 1750:
        chained = true;
        return set(r.code == 1700 ? 1055 : 1056, p1, p2, p3, p4, 1);
    case 1500: return set(WORD(1000 + k), 0, p1, p2, p4, 1);
    case 1502: return set(WORD(1012 + k), 0, p1, p2, p4, 1);
    case 5001: return set(WORD(3100 + k), 0, p1, p2, p4, 0);
    case 5002: return set(WORD(3106 + k), 0, p1, p2, p4, 0);
    case 5300: return set(p3 == 1 ? 3202 : 3201, 0, p1, p2, p4, 0);
    case 1300: return set(1901, p1, p2, p3, p4, 1);
    case 1301: return set(1902, p1, p2, p3, p4, 1);
    case 1350: return set(1903, p1, p2, p3, p4, 1);
    case 1351: return set(1904, p1, p2, p3, p4, 1);
    case 1400: return set(WORD(2600 + j), 0, p1, p2, p4, 1);
    case 1450: return set(WORD(2610 + j), 0, p1, p2, p4, 1);
    case 1800: return set(1400, 0, 0, p2, p4, 1);
    case 1802: return set(1408, 0, 0, p2, p4, 1);
    case 1850: return set(1403, 0, 0, p2, p4, 1);
    case 1852: return set(1411, 0, 0, p2, p4, 1);
    case 2000: return set(1421, p1, p2, p3, p4, 0);
    case 2050: return set(1422, p1, p2, p3, p4, 0);
    case 3101: return set(WORD(1500 + m), 0, p1, p2, p4, 0);
    case 3151: return set(WORD(1509 + m), 0, p1, p2, p4, 0);
    case 3102: return set(1505, 0, p1, p2, p4, 0);
    case 3152: return set(1514, 0, p1, p2, p4, 0);
    case 4001: case 4002: return set(1507, 0, p1, p2, p4, 0);
    case 4051: case 4052: return set(1516, 0, p1, p2, p4, 0);
    case 4100: return set(p3 == 0 ? 1601 : 1600, 0, p1, p2, p4, 0);
    case 4150: return set(p3 == 0 ? 1603 : 1602, 0, p1, p2, p4, 0);
    case 5200: return set(p3 == 0 ? 3306 : 3305, 0, p1, p2, p4, 0);
    case 5250: return set(p3 == 0 ? 3308 : 3307, 0, p1, p2, p4, 0);
    case 6000: return set(2500, 0, 0, p2, p4, 0);
    case 6002: return set(2502, 0, 0, p2, p4, 0);
    case 6050: return set(2501, 0, 0, p2, p4, 0);
    case 6052: return set(2503, 0, 0, p2, p4, 0);
    case 1200: case 1600:
        if (p3 > 1) return false;
        return set(p3 == 0 ? 3000 : 3001, p1, p2, 0, p4, 1);
    case 5100:
        if (p3 > 1) return false;
        return set(p3 == 0 ? 3000 : 3001, p1, p2, 0, p4, 0);
    // The combination rules name their combination in p1; the internal rule reads it from
    // the second operand, as every rule that names what it acts on does.
    case 3000: return set(1550, 0, p1, 0, p4, 0);
    case 3010: return set(1551, 0, p1, 0, p4, 0);
    case 3050: return set(1552, 0, p1, 0, p4, 0);
    case 3060: return set(1553, 0, p1, 0, p4, 0);
    case 1000: return set(3010, p1, 0, 0, p4, 1);
    default: return false;
    }
}

} // namespace

void translateSymbolRules(const std::vector<SymbolRule>& rules, LPCSTR modelCode, CProgrammeRegles& programme)
{
    const CString m = modelCode ? modelCode : "";
    for (size_t i = rules.size(); i-- > 0;) {
        const SymbolRule& r = rules[i];
        CString target = r.target;
        if (!target.IsEmpty() && target[0] >= '0' && target[0] <= '9') target = target.Mid(1);
        WORD code = 0, op[4] = {}, pre = 0;
        bool chained = false;
        if (!translate(r, code, op, pre, chained)) continue;
        programme.Ajouter(chained ? LPCSTR(m + target) : LPCSTR(target), code, op[0], op[1], op[2], op[3], pre);
    }
}

} // namespace moddsp

void CModExtSymbModel::GetRuleProgram(CProgrammeRegles& programme) const
{
    programme.Vider();
    if (!m_pSymbBloc) return;
    CStringArray targets;
    CWordArray codes, p1, p2, p3, p4;
    const int n = m_pSymbBloc->GetListD(targets, codes, p1, p2, p3, p4);
    std::vector<moddsp::SymbolRule> rules;
    rules.reserve(size_t(n));
    for (int i = 0; i < n; ++i) rules.push_back({targets[i], codes[i], p1[i], p2[i], p3[i], p4[i]});
    moddsp::reorderSymbolRules(rules);
    moddsp::translateSymbolRules(rules, m_pSession ? LPCSTR(m_pSession->GetCodeModele()) : "", programme);
}
