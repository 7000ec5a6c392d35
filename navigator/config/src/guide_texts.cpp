// Readers of the guided selection's catalogue texts (see guide_texts.h).
#include "cnavi/config/guide_texts.h"

#include <windows.h>

#include <algorithm>

#include "cnavi/config/template_description.h"

namespace cnavi {

namespace {

constexpr int kGuideValueLength = 1024;
constexpr int kModelCodeLength = 3;
constexpr int kNumberDigits = 5;

CString guideProfileText(LPCSTR path, LPCSTR section, LPCSTR key)
{
    char value[kGuideValueLength] = {};
    ::GetPrivateProfileString(section, key, "", value, sizeof value, path);
    return value;
}

bool readWord(const CString& text, WORD& value)
{
    long v = 0;
    if (!ReadNumber(text, kNumberDigits, v) || v > 0xFFFF) return false;
    value = WORD(v);
    return true;
}

// The text after the first "=" of an item; false without one.
bool valueAfterEquals(const CString& item, CString& value)
{
    const int equals = item.Find('=');
    if (equals < 0) return false;
    value = item.Mid(equals + 1);
    // Only the second field counts.
    const int more = value.Find('=');
    if (more >= 0) value = value.Left(more);
    return true;
}

std::vector<CString> split(const CString& text, char separator)
{
    std::vector<CString> fields;
    int start = 0;
    for (;;) {
        const int end = text.Find(separator, start);
        if (end < 0) {
            fields.push_back(text.Mid(start));
            return fields;
        }
        fields.push_back(text.Mid(start, end - start));
        start = end + 1;
    }
}

} // namespace

bool ReadModelReference(const CString& text, ModelReference& model)
{
    const int separator = text.Find(';');
    if (separator < 0) return false;
    CString code = text.Left(separator);
    code.TrimLeft();
    code.TrimRight();
    WORD number = 0;
    if (code.IsEmpty() || code.GetLength() > kModelCodeLength || !readWord(text.Mid(separator + 1), number))
        return false;
    model.code = code;
    model.number = number;
    return true;
}

std::vector<WORD> ReadNumberList(const CString& text, char separator)
{
    std::vector<WORD> numbers;
    for (const CString& field : split(text, separator)) {
        WORD v = 0;
        if (readWord(field, v)) numbers.push_back(v);
    }
    return numbers;
}

bool CoherenceRules::AppliesTo(WORD headModel) const
{
    return std::find(heads.begin(), heads.end(), headModel) != heads.end();
}

bool CoherenceRules::PairAllowed(WORD headValue, WORD bodyValue) const
{
    return std::find(pairs.begin(), pairs.end(), std::pair{headValue, bodyValue}) != pairs.end();
}

bool CoherenceRules::ConditionMet(WORD bodyValue) const
{
    return std::find(conditionValues.begin(), conditionValues.end(), bodyValue) != conditionValues.end();
}

CoherenceRules ParseCoherenceRules(const CString& model22, const CString& test1, const CString& cond2,
                                   const CString& test2)
{
    CoherenceRules rules;
    rules.heads = ReadNumberList(model22, ';');
    const int colon = test1.Find(':');
    if (colon >= 0) {
        const std::vector<CString> ids = split(test1.Left(colon), ',');
        rules.pairRule = ids.size() == 2 && readWord(ids[0], rules.headCaract) && readWord(ids[1], rules.bodyCaract);
        for (CString item : split(test1.Mid(colon + 1), ';')) {
            item.TrimLeft();
            item.TrimRight();
            if (item.GetLength() < 2 || item[0] != '(' || item[item.GetLength() - 1] != ')') continue;
            const std::vector<CString> values = split(item.Mid(1, item.GetLength() - 2), ',');
            WORD head = 0, body = 0;
            if (values.size() == 2 && readWord(values[0], head) && readWord(values[1], body))
                rules.pairs.emplace_back(head, body);
        }
    }
    const int condColon = cond2.Find(':');
    if (condColon >= 0 && readWord(cond2.Left(condColon), rules.conditionCaract)) {
        rules.bodyCondition = true;
        rules.conditionValues = ReadNumberList(cond2.Mid(condColon + 1), ',');
    }
    rules.sameRule = readWord(test2, rules.sameCaract);
    return rules;
}

CoherenceRules ReadCoherenceRules(LPCSTR guideFile)
{
    constexpr const char* kSection = "COHERENCE";
    return ParseCoherenceRules(guideProfileText(guideFile, kSection, "MODEL22"), guideProfileText(guideFile, kSection, "TEST1"),
                               guideProfileText(guideFile, kSection, "COND2"), guideProfileText(guideFile, kSection, "TEST2"));
}

bool ReadNodeLink(const CString& text, NodeLink& link)
{
    const std::vector<CString> items = split(text, ';');
    const CString& first = items[0];
    if (first.Find("MOD") >= 0 || first.Find("PENTREE") < 0) return false;
    CString entry;
    if (!valueAfterEquals(first, entry) || entry.IsEmpty()) return false;
    link.entryName = entry;
    link.hasLabel = items.size() > 1 && items[1].Find("REF") >= 0 && valueAfterEquals(items[1], link.label);
    if (!link.hasLabel) link.label.Empty();
    return true;
}

GuideFile ReadGuideFile(LPCSTR path)
{
    constexpr const char* kModels = "IDMODEL";
    GuideFile guide;
    guide.hasGuide = ReadModelReference(guideProfileText(path, kModels, "MODELGUIDE"), guide.guide);
    guide.hasHead = ReadModelReference(guideProfileText(path, kModels, "MODELGUIDETETE"), guide.head);
    guide.hasBody = ReadModelReference(guideProfileText(path, kModels, "MODELGUIDECORPS"), guide.body);
    const CString list = guideProfileText(path, "PRODUITCOMPLET", "FILE");
    if (!PlainFileInFolder("", list).IsEmpty()) guide.productList = list;
    return guide;
}

} // namespace cnavi
