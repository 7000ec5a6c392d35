// The characteristic values of a maker module that standard attribute values stand for:
// the module's links from standard attributes to its characteristics, by value id for a
// listed attribute and by range for a numeric one.
#include "catx/catx_standard_model.h"

#include "record_fields.h"
#include "standard_attributes.h"
#include "std_car_value_map.h"
#include "task_prologue.h"

using namespace catx;

namespace {

constexpr DWORD wholeModel = DWORD(-1);
constexpr WORD firstNumericType = 3;
constexpr WORD linkByValue = 2, linkByRange = 3;

// The module's characteristic values that the entry stands for, gathered in the map.
void addEntryValues(const CResBlocMod& model, const CatxStdAttrEntry& entry, CStdCarValueMap& map)
{
    const CString catalogue = fieldText(entry.catStdCode);
    const CString family = fieldText(entry.familyId);
    const CString attribute = fieldText(entry.attributeId);
    CStringArray codes, names, seconds, linkNames;
    CWordArray types, kinds;
    CDWordArray caracts;
    const int links = model.GetStdFamilyAttrs(catalogue, family, codes, names, seconds, types, kinds, linkNames, caracts);
    for (int l = 0; l < links; ++l) {
        if (codes[l] != attribute || !linkNames[l].IsEmpty()) continue;
        if (kinds[l] != linkByValue && kinds[l] != linkByRange) continue;
        const WORD caract = WORD(caracts[l]);
        CWordArray values;
        if (types[l] < firstNumericType)
            model.GetStdValueKeys(catalogue, attribute, entry.valAttrId, caract, values);
        else
            model.GetStdRangeKeys(catalogue, attribute, entry.valMin, entry.valMax, caract, values);
        map.Add(caract, values, entry.choice, kinds[l]);
    }
}

// Whether any value the module allows for the characteristic is in the set.
WORD anyAllowed(const CResBlocMod& model, WORD caract, const CStdCarValueSet& set)
{
    CWordArray ids, flags;
    CStringArray texts;
    const int n = model.GetCaractValues(caract, ids, flags, texts);
    for (int i = 0; i < n; ++i)
        if (flags[i] == 1 && set.HasValue(ids[i])) return 1;
    return 0;
}

} // namespace

extern "C" {

short CATX_StdInqCstrMod(LPCSTR code, WORD module, WORD n, CatxStdAttrEntry* entries, short capacity, short* count,
                         CatxCaractValueRecord* records)
{
    if (count != nullptr) *count = 0;
    CAdminTask* task = nullptr;
    const short status = activeTask(task);
    if (status != 0) return status;
    if (task->GetCatList() == nullptr) return -201;
    CString catalogue, chapter;
    task->ResolveCode(code != nullptr ? code : "", catalogue, chapter);
    if (task->LoadModEpm(catalogue, chapter, module, wholeModel) != 0 || task->GetModBloc() == nullptr) {
        task->FreeModBloc();
        return -317;
    }
    const CResBlocMod& model = *task->GetModBloc();

    CStdCarValueMap map;
    for (WORD e = 0; entries != nullptr && e < n; ++e) {
        // An entry whose value cannot be looked up is taken as it is.
        ResolveStdValueId(*task, entries[e]);
        addEntryValues(model, entries[e], map);
    }

    const int room = capacity > 0 ? capacity : 0;
    int written = 0;
    CWordArray caracts;
    map.GetCaracts(caracts);
    for (INT_PTR c = 0; c < caracts.GetSize(); ++c) {
        const CStdCarValueSet& set = *map.Lookup(caracts[c]);
        if (set.Choice() < 1 || set.Choice() > 3) continue;
        const WORD allowed = anyAllowed(model, caracts[c], set);
        for (INT_PTR v = 0; v < set.Values().GetSize(); ++v, ++written) {
            if (written >= room || records == nullptr) continue;
            records[written] = {caracts[c], set.Link(), set.Values()[v], allowed, WORD(set.Choice() == 1 ? 1 : 2)};
        }
    }
    task->FreeModBloc();
    // The count never wraps past what the caller's word can hold.
    if (count != nullptr) *count = short(written < 0x7FFF ? written : 0x7FFF);
    return written > room ? -304 : 0;
}

} // extern "C"
