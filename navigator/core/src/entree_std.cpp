// Entry points of a standard table and the standard-attribute entries made from them.
#include "cnavi/entree_std.h"

#include "fixed_text.h"

#include <catx/catx_exports.h>
#include <navdata/std_query.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

CString CEntreeStd::s_strSettingsFile;
CString CEntreeStd::s_strTableSection;
CString CEntreeStd::s_strCatalogueCode;
CResultStd* CEntreeStd::s_pTable = nullptr;

namespace {

constexpr WORD kEntryChoice = 3;
constexpr short kEntryMoreThanCapacity = 300;

// Kinds of standard attributes: up to 2 coded; 10 to 13 and 20 to 23 numbers with 0 to 3
// decimals. A kind-1 attribute given every catalogue value needs no entry.
bool isCoded(WORD kind) { return kind <= 2; }
constexpr WORD kKindAllValuesFree = 1;
std::optional<int> decimalsOf(WORD kind)
{
    if ((kind >= 10 && kind <= 13) || (kind >= 20 && kind <= 23)) return kind % 10;
    return std::nullopt;
}

// The value written as a scaled integer with `decimals` digits after the point, rounded half
// away from zero; without decimals, the leading digits alone. Nothing when it does not fit
// 32 bits.
std::optional<LONG> scaledValue(const char* text, std::optional<int> decimals)
{
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    int64_t magnitude = 0;
    constexpr int64_t kLimit = int64_t(1) << 40;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p)
        magnitude = std::min(kLimit, magnitude * 10 + (*p - '0'));
    if (decimals) {
        const char* fraction = *p == '.' ? p + 1 : p;
        bool digitsLeft = *p == '.';
        for (int d = 0; d < *decimals; ++d) {
            int digit = 0;
            if (digitsLeft && std::isdigit(static_cast<unsigned char>(*fraction))) digit = *fraction++ - '0';
            else digitsLeft = false;
            magnitude = std::min(kLimit, magnitude * 10 + digit);
        }
        if (digitsLeft && *fraction >= '5' && *fraction <= '9') ++magnitude;
    }
    const int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return LONG(value);
}

} // namespace

CEntreeStd::CEntreeStd(LPCSTR name, const CDWordArray* rows) : m_strName(name != nullptr ? name : "")
{
    if (rows != nullptr) m_rows.Copy(*rows);
}

CString CEntreeStd::GetLabel() const
{
    CString label;
    label.Format("%s: (%lu)", LPCSTR(m_strName), static_cast<unsigned long>(m_rows.GetSize()));
    label.MakeLower();
    return label;
}

void CEntreeStd::SetStdContext(LPCSTR settingsFile, LPCSTR tableSection, LPCSTR catalogueCode, CResultStd* table)
{
    s_strSettingsFile = settingsFile != nullptr ? settingsFile : "";
    SetStdSection(tableSection, catalogueCode);
    s_pTable = table;
}

void CEntreeStd::SetStdSection(LPCSTR tableSection, LPCSTR catalogueCode)
{
    s_strTableSection = tableSection != nullptr ? tableSection : "";
    s_strCatalogueCode = catalogueCode != nullptr ? catalogueCode : "";
}

StdAttrEntry CEntreeStd::newEntry(const char* attributeCode)
{
    StdAttrEntry entry = {};
    cnavi::PutField(entry.catStdCode, s_strCatalogueCode);
    cnavi::PutField(entry.familyId, s_strTableSection);
    cnavi::PutField(entry.attributeId, attributeCode);
    entry.choice = kEntryChoice;
    return entry;
}

WORD CEntreeStd::BuildStdAttributes(StdAttrEntry** entries, const CStringArray& criteriaNames,
                                    const CStringArray& criteriaValues, LPCSTR catalogueContext) const
{
    if (s_pTable == nullptr) return 0;
    CStringArray selected;
    s_pTable->GetSelectedNames(selected);
    StdEntryList list;
    for (int s = 0; s < selected.GetSize(); ++s) {
        int criterion = 0;
        while (criterion < criteriaNames.GetSize() && std::strcmp(criteriaNames[criterion], selected[s]) != 0) ++criterion;
        if (criterion < criteriaNames.GetSize() && criterion < criteriaValues.GetSize()) {
            CStringArray one;
            one.Add(criteriaValues[criterion]);
            if (AddAttrEntries(list, selected[s], one, catalogueContext)) continue;
        }
        CStringArray values;
        if (CollectEntryValues(selected[s], values) > 0) AddAttrEntries(list, selected[s], values, catalogueContext);
    }
    const size_t count = std::min<size_t>(list.size(), 0xFFFF);
    if (count == 0 || entries == nullptr) return WORD(count);
    auto* block = static_cast<StdAttrEntry*>(std::malloc(count * sizeof(StdAttrEntry)));
    if (block == nullptr) return 0;
    std::copy(list.begin(), list.begin() + std::ptrdiff_t(count), block);
    *entries = block;
    return WORD(count);
}

int CEntreeStd::CollectEntryValues(LPCSTR attribute, CStringArray& values) const
{
    values.RemoveAll();
    if (s_pTable == nullptr) return 0;
    CCatStd* table = s_pTable->GetRoot();
    const int column = table->GetAttrIndex(attribute);
    if (column < 0) return 0;
    CStringArray cells, parts;
    for (int r = 0; r < m_rows.GetSize(); ++r) {
        if (!table->ReadRow(m_rows[r], cells) || column >= cells.GetSize()) continue;
        BYTE flags = 0;
        const int kind = table->ParseCell(cells[column], parts, flags);
        if (kind == STD_CELL_ANY) {
            values.RemoveAll();
            return 0;
        }
        CStringArray found;
        if (kind == STD_CELL_SINGLE || kind == STD_CELL_RANGE) found.Add(cells[column]);
        else if (kind == STD_CELL_LIST) found.Copy(parts);
        for (int f = 0; f < found.GetSize(); ++f) {
            bool known = false;
            for (int v = 0; v < values.GetSize() && !known; ++v) known = values[v] == found[f];
            if (!known) values.Add(found[f]);
        }
    }
    return int(values.GetSize());
}

int CEntreeStd::AddAttrEntries(StdEntryList& list, LPCSTR attribute, const CStringArray& values, LPCSTR catalogueContext)
{
    char code[32] = {};
    GetPrivateProfileString(attribute, "STANDARD", "", code, sizeof code, s_strSettingsFile);
    if (code[0] == '\0') return 0;
    CatxStdAttributeRecord info = {};
    if (CATX_StdInqAttrInfo(s_strCatalogueCode, code, &info) != 0) return 0;
    return isCoded(info.type) ? AddCodedEntries(list, info, values, catalogueContext) : AddNumericEntries(list, info, values);
}

int CEntreeStd::AddCodedEntries(StdEntryList& list, const CatxStdAttributeRecord& info, const CStringArray& values,
                                LPCSTR catalogueContext)
{
    const CString code = cnavi::FixedText(info.code);
    short n = 0;
    const short answer = CATX_StdInqAttrVal(catalogueContext, s_strCatalogueCode, code, 0, &n, nullptr);
    std::vector<CatxStdValueRecord> known;
    if ((answer == 0 || answer == kEntryMoreThanCapacity) && n > 0) {
        known.resize(size_t(n));
        short filled = 0;
        if (CATX_StdInqAttrVal(catalogueContext, s_strCatalogueCode, code, n, &filled, known.data()) != 0) filled = 0;
        known.resize(size_t(std::clamp<short>(filled, 0, n)));
    }
    if (info.type == kKindAllValuesFree && values.GetSize() == INT_PTR(known.size())) return 1;
    bool added = false;
    for (int v = 0; v < values.GetSize(); ++v)
        for (const CatxStdValueRecord& value : known)
            if (cnavi::FixedText(value.text) == values[v]) {
                StdAttrEntry entry = newEntry(code);
                entry.valAttrId = value.id;
                list.push_back(entry);
                added = true;
                break;
            }
    return added ? 1 : 0;
}

int CEntreeStd::AddNumericEntries(StdEntryList& list, const CatxStdAttributeRecord& info, const CStringArray& values)
{
    const CString code = cnavi::FixedText(info.code);
    bool added = false;
    for (int v = 0; v < values.GetSize(); ++v) {
        const std::optional<LONG> scaled = scaledValue(values[v], decimalsOf(info.type));
        if (!scaled) continue;
        StdAttrEntry entry = newEntry(code);
        entry.valMin = entry.valMax = *scaled;
        list.push_back(entry);
        added = true;
    }
    return added ? 1 : 0;
}
