// Inheritance files, described choices and range rules of the motor-starter assistants (see
// assistant_rules.h).
#include "cnavi/config/assistant_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "catalogue_structure.h"
#include "cnavi/config/numeric_range.h"
#include "cnavi/config/dpm_properties.h"
#include "cnavi/config/template_description.h"
#include "modgui/ihm.h"
#include "modlnk/modlnk.h"

namespace cnavi {

namespace {

constexpr WORD kRangeRuleKind = 1;
constexpr WORD kRangeRuleType = 9;
constexpr int kProfileText = 256;

struct OperatorName {
    const char* text;
    WORD code;
};
constexpr OperatorName kOperators[] = {
    {"OP_EGAL", 1}, {"OP_INF", 16}, {"OP_INFEG", 17}, {"OP_SUP", 32}, {"OP_SUPEG", 33}, {"OP_DIFF", 48},
};

CString rulesProfileText(LPCSTR file, LPCSTR section, LPCSTR key, LPCSTR fallback)
{
    char text[kProfileText] = {};
    ::GetPrivateProfileString(section, key, fallback, text, sizeof text, file);
    return text;
}

// A fixed-size text field of a record, which need not end with a NUL.
template <size_t N>
CString fieldText(const char (&field)[N])
{
    return CString(field, int(strnlen(field, N)));
}

// The values of a characteristic, copied out of the choice guide's shared buffer.
bool caractValues(BLBXSESSION session, WORD caract, std::vector<IhmValueRecord>& values)
{
    WORD count = 0;
    IhmValueRecord* list = nullptr;
    if (!QGDC_GetCaractVal(session, caract, IhmValue(&count), IhmValue(&list))) return false;
    values.assign(list, list != nullptr ? list + count : list);
    return true;
}

RegleEntry rangeRule(WORD caract, WORD valueId)
{
    RegleEntry rule{};
    rule.caractId = caract;
    std::snprintf(rule.value, sizeof rule.value, "%d", int(valueId));
    rule.kind = kRangeRuleKind;
    rule.flag = kRangeRuleType;
    return rule;
}

// Rules out every value of `caract` whose number `outside` refuses; "-" and texts that are
// no number are never ruled out.
template <typename Outside>
void ruleOut(BLBXSESSION session, WORD caract, std::vector<RegleEntry>& rules, Outside outside)
{
    std::vector<IhmValueRecord> values;
    if (!caractValues(session, caract, values)) return;
    for (const IhmValueRecord& v : values) {
        double number = 0;
        if (ValueTextNumber(fieldText(v.text), number) && outside(number)) rules.push_back(rangeRule(caract, v.code));
    }
}

void addRules(BLBXSESSION session, const std::vector<RegleEntry>& rules)
{
    if (!rules.empty()) QGDC_AddRules(session, WORD(std::min<size_t>(rules.size(), 0xFFFF)), rules.data());
}

} // namespace

bool ValueTextNumber(LPCSTR text, double& value)
{
    if (text == nullptr) return false;
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '+' || *p == '-') ++p;
    if (*p == '.' || *p == ',') ++p;
    if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
    value = CatalogueNumber(text);
    return true;
}

WORD HeritOperatorCode(LPCSTR text)
{
    for (const OperatorName& op : kOperators)
        if (text != nullptr && std::strcmp(text, op.text) == 0) return op.code;
    return 1;
}

// Contract: each mapped attribute's value and operator are stored at its place in
// `criteria`, a new name appended first; the mapping stops at the first attribute it cannot
// map, keeping those before it.
int MapAttributesFromHerit(Requete* request, CriteriaList* criteria, LPCSTR path, LPCSTR section)
{
    if (criteria == nullptr) return 0;
    CatalogueStructure structure;
    structure.Read(request);
    char* heritName = nullptr;
    if (!QREQ_GetProperty(request, "FILE_HERIT", &heritName) || heritName == nullptr) return 1;
    // A name that would leave the folder reads as a file that is not there: nothing to map.
    const CString file = PlainFileInFolder(FileBesidePath(path, "HERIT\\"), heritName);
    if (file.IsEmpty()) return 1;
    const int count = ::GetPrivateProfileInt(section, "NBATT", 0, file);
    for (int i = 0; i < count; ++i) {
        CString key;
        key.Format("ATT%d", i);
        const CString attribute = rulesProfileText(file, section, key, "");
        if (attribute.IsEmpty()) return 0;
        key.Format("OPE%d", i);
        const WORD op = HeritOperatorCode(rulesProfileText(file, section, key, "OP_EGAL"));
        int place = criteria->Find(attribute);
        if (place < 0) {
            criteria->names.Add(attribute);
            criteria->operators.Add(0);
            place = int(criteria->values.Add(""));
        }
        const CatxCaractEntry* caract = structure.Caract(::GetPrivateProfileInt("CARACT", attribute, -1, file));
        if (caract == nullptr) return 0;
        key.Format("%d", int(caract->valIndex));
        CString value = rulesProfileText(file, "VAL_" + attribute, key, "");
        if (value.IsEmpty()) value = fieldText(caract->value);
        criteria->values[place] = value;
        criteria->operators[place] = op;
    }
    return 1;
}

int CollectCurrentChoices(BLBXSESSION session, Requete* request, CStringArray& caractTexts, CStringArray& valueTexts,
                          int& count)
{
    char* remembered = nullptr;
    const bool onlyListed = QREQ_GetProperty(request, "CHOIX_MEM", &remembered) && remembered != nullptr;
    const std::vector<long> listed = onlyListed ? ReadRememberedPositions(remembered) : std::vector<long>();
    WORD n = 0;
    GdcCaractRecord* list = nullptr;
    if (!QGDC_GetAllCaract(session, &n, &list)) return 0;
    const std::vector<GdcCaractRecord> caracts(list, list != nullptr ? list + n : list);
    for (size_t i = 0; i < caracts.size(); ++i) {
        WORD current = 0;
        std::vector<IhmValueRecord> values;
        if (!QGDC_GetValCaractCur(session, caracts[i].id, IhmValue(&current)) ||
            !caractValues(session, caracts[i].id, values))
            return 0;
        const bool collected = !onlyListed || std::find(listed.begin(), listed.end(), long(i)) != listed.end();
        for (const IhmValueRecord& v : values)
            if (v.code == current && collected) {
                caractTexts.Add(fieldText(caracts[i].text));
                valueTexts.Add(fieldText(v.text));
                ++count;
                break;
            }
    }
    return 1;
}

void AddRangeRulesMinMax(BLBXSESSION session, double x, WORD lowCaract, WORD highCaract)
{
    std::vector<RegleEntry> rules;
    rules.reserve(100);
    if (lowCaract != 0) ruleOut(session, lowCaract, rules, [x](double low) { return low > x; });
    ruleOut(session, highCaract, rules, [x](double high) { return high < x; });
    addRules(session, rules);
}

void AddRangeRules(BLBXSESSION session, double low, double high, WORD caract)
{
    std::vector<RegleEntry> rules;
    rules.reserve(100);
    ruleOut(session, caract, rules, [low, high](double v) { return v < low || v > high; });
    addRules(session, rules);
}

} // namespace cnavi
