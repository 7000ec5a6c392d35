// The combinations of a model that remain when characteristics are fixed to a value or
// to a set of values, and the values each characteristic can still take.
#include "catx/catx_maker.h"

#include "model_access.h"
#include "record_fields.h"

#include <algorithm>
#include <array>
#include <memory>
#include <cstring>
#include <vector>

namespace {

using catx::ModelCaracts;

// A loaded model with its characteristics and combinations.
struct CombiModel {
    CAdminTask* task = nullptr;
    const CResBlocMod* reader = nullptr;
    std::unique_ptr<ModelCaracts> caracts;
    std::vector<CombiRecord> combis;

    // Loads the model and checks the characteristic count k against 16, the fixed count
    // and (when `capacity` is given) the caller's capacity: 0, -1, -2, -201, -317, -319.
    short Load(LPCSTR code, WORD model, DWORD selector, WORD fixedCount, const WORD* capacity, WORD* caractCount)
    {
        short status = catx::loadTaskModel(code, model, selector, task, reader);
        if (status != 0) return status;
        caracts = std::make_unique<ModelCaracts>(*reader);
        const int k = caracts->Count();
        if (caractCount != nullptr) *caractCount = WORD(k);
        if (k > catx::maxModelCaracts || k < fixedCount || (capacity != nullptr && *capacity < k)) return -319;
        combis.resize(size_t(reader->GetCombiCount()));
        combis.resize(size_t(reader->GetCombis(int(combis.size()), combis.data())));
        return 0;
    }
    int K() const { return caracts->Count(); }
    // The text of value `value` of the characteristic at `index` (empty when none).
    CString ValueText(int index, int value) const
    {
        CWordArray ids, flags;
        CStringArray texts;
        const int n = reader->GetCaractValues(caracts->ids[index], ids, flags, texts);
        for (int i = 0; i < n; ++i)
            if (ids[i] == value) return texts[i];
        return CString();
    }
    // Rewrites the k selection records: code, id, name and the fixed value with its text.
    void PutSelections(CatxSelectionRecord* records, LPCSTR code, const std::array<int, 16>& fixed) const
    {
        for (int i = 0; i < K(); ++i) {
            CatxSelectionRecord& record = records[i];
            record = CatxSelectionRecord{};
            catx::putField(record.code, code);
            record.id = caracts->ids[i];
            record.value = short(fixed[size_t(i)] < 0 ? 0 : fixed[size_t(i)]);
            catx::putField(record.name, caracts->names[i]);
            if (fixed[size_t(i)] > 0) catx::putField(record.valueText, ValueText(i, fixed[size_t(i)]));
        }
    }
};

// The values a characteristic is fixed to, by position; -1 where it is free.
using FixedValues = std::array<int, 16>;

// Fixes the positions of the first n selection records: 0, or -310 for a record whose
// characteristic the model does not have.
short readFixedValues(const CombiModel& m, const CatxSelectionRecord* records, WORD n, FixedValues& fixed)
{
    fixed.fill(-1);
    for (WORD j = 0; records != nullptr && j < n; ++j) {
        const int at = m.caracts->IndexOf(records[j].id);
        if (at < 0) return -310;
        fixed[size_t(at)] = BYTE(records[j].value);
    }
    return 0;
}

bool matchesFixed(const CombiRecord& combi, const FixedValues& fixed, int k)
{
    for (int i = 0; i < k; ++i)
        if (fixed[size_t(i)] >= 0 && combi.values[i] != fixed[size_t(i)]) return false;
    return true;
}

template <class Record> void putCombi(Record& record, const CombiRecord& combi, int k)
{
    record.row = combi.row;
    record.word = combi.id;
    catx::putField(record.reference, combi.reference);
    for (int i = 0; i < k; ++i) record.values[i] = combi.values[i];
}

// The value lists by position: a list for each listed characteristic.
struct ListFilter {
    std::vector<std::pair<int, const CatxValueListRecord*>> lists;

    // 0, or -310 for a list whose characteristic the model does not have.
    short Read(const CombiModel& m, const CatxValueListRecord* records, WORD n)
    {
        for (WORD j = 0; records != nullptr && j < n; ++j) {
            const int at = m.caracts->IndexOf(records[j].id);
            if (at < 0) return -310;
            lists.emplace_back(at, &records[j]);
        }
        return 0;
    }
    static bool Holds(const CatxValueListRecord& list, BYTE value)
    {
        const int n = std::clamp<int>(list.count, 0, 255);
        return std::find(list.values, list.values + n, value) != list.values + n;
    }
    // Whether the combination's byte of every listed characteristic (of those `counts`
    // accepts) is in its list.
    template <class Counts> bool Matches(const CombiRecord& combi, Counts counts) const
    {
        for (const auto& [at, list] : lists)
            if (counts(at) && !Holds(*list, combi.values[at])) return false;
        return true;
    }
};

// Puts the model's combinations that `matches` accepts into `combis`, as many as there is
// room for, and counts them all: 0, or -318 when some did not fit. No list: nothing counted.
template <class Matches>
short putMatchingCombis(const CombiModel& m, WORD combiCapacity, WORD* combiCount, CatxCombiRecord* combis,
                        Matches matches)
{
    if (combis == nullptr) return 0;
    int count = 0;
    for (const CombiRecord& combi : m.combis) {
        if (!matches(combi)) continue;
        if (count < combiCapacity) {
            combis[count] = CatxCombiRecord{};
            putCombi(combis[count], combi, m.K());
        }
        ++count;
    }
    if (combiCount != nullptr) *combiCount = WORD(count);
    return count > combiCapacity ? -318 : 0;
}

} // namespace

extern "C" {

short CATX_CstrInqModCombi(LPCSTR code, WORD model, WORD fixedCount, WORD selectionCapacity, WORD* caractCount,
                           CatxSelectionRecord* selections, WORD combiCapacity, WORD* combiCount,
                           CatxCombiRecord* combis)
{
    CombiModel m;
    short status = m.Load(code, model, CATX_SELECT_COMBIS, fixedCount, &selectionCapacity, caractCount);
    if (status != 0) return status;
    FixedValues fixed;
    if ((status = readFixedValues(m, selections, fixedCount, fixed)) != 0) return status;
    if (selections != nullptr) m.PutSelections(selections, code, fixed);
    return putMatchingCombis(m, combiCapacity, combiCount, combis,
                             [&](const CombiRecord& combi) { return matchesFixed(combi, fixed, m.K()); });
}

short CATX_CstrInqModCombi2(LPCSTR code, WORD model, WORD fixedCount, WORD selectionCapacity, WORD* caractCount,
                            CatxSelectionRecord* selections, WORD first, WORD combiCapacity, WORD* combiCount,
                            WORD* total, CatxLongCombiRecord* combis)
{
    CombiModel m;
    short status = m.Load(code, model, CATX_SELECT_COMBIS, fixedCount, &selectionCapacity, caractCount);
    if (status != 0) return status;
    FixedValues fixed;
    if ((status = readFixedValues(m, selections, fixedCount, fixed)) != 0) return status;
    if (selections != nullptr) m.PutSelections(selections, code, fixed);
    if (total != nullptr) *total = WORD(m.combis.size());
    WORD count = 0;
    for (size_t position = 1; combis != nullptr && position <= m.combis.size() && count < combiCapacity; ++position) {
        const CombiRecord& combi = m.combis[position - 1];
        if (position < first || !matchesFixed(combi, fixed, m.K())) continue;
        // Only the first four bytes are cleared: the caller's bytes beyond the model's
        // characteristics and after the reference stay.
        memset(&combis[count], 0, 4);
        putCombi(combis[count], combi, m.K());
        ++count;
    }
    if (combiCount != nullptr) *combiCount = count;
    return 0;
}

short CATX_CstrInqModCombiWithFixCar(LPCSTR code, WORD model, WORD listCount, const CatxValueListRecord* lists,
                                     WORD selectionCapacity, WORD* caractCount, CatxSelectionRecord* selections,
                                     WORD combiCapacity, WORD* combiCount, CatxCombiRecord* combis)
{
    CombiModel m;
    short status = m.Load(code, model, CATX_SELECT_COMBIS, listCount, &selectionCapacity, caractCount);
    if (status != 0) return status;
    ListFilter filter;
    if ((status = filter.Read(m, lists, listCount)) != 0) return status;
    FixedValues none;
    none.fill(-1);
    if (selections != nullptr) m.PutSelections(selections, code, none);
    return putMatchingCombis(m, combiCapacity, combiCount, combis,
                             [&](const CombiRecord& combi) { return filter.Matches(combi, [](int) { return true; }); });
}

short CATX_CstrInqModValCarWithFixCar(LPCSTR code, WORD model, WORD listCount, const CatxValueListRecord* lists,
                                      WORD* caractCount, CatxValueListRecord* values)
{
    CombiModel m;
    // The values come from the combinations: the query asks for them with the values
    // (the layer leaves them out of a description for CATX_SELECT_VALUES).
    short status = m.Load(code, model, CATX_SELECT_COMBIS, listCount, nullptr, caractCount);
    if (status != 0) return status;
    ListFilter filter;
    if ((status = filter.Read(m, lists, listCount)) != 0) return status;
    if (values == nullptr) return 0;
    const int k = m.K();
    for (int i = 0; i < k; ++i) {
        values[i] = CatxValueListRecord{};
        values[i].id = m.caracts->ids[i];
    }
    auto append = [&](CatxValueListRecord& list, BYTE value) {
        if (!ListFilter::Holds(list, value) && list.count < 255) list.values[list.count++] = value;
    };
    // Only the lists of characteristics that take part in the combinations filter.
    const auto combined = [&](int at) { return m.caracts->kinds[at] == 0; };
    for (const CombiRecord& combi : m.combis) {
        if (!filter.Matches(combi, combined)) continue;
        for (int i = 0; i < k; ++i)
            if (combi.values[i] != 0) append(values[i], combi.values[i]);
    }
    if (m.combis.empty()) return 0;
    // A characteristic outside the combinations takes its given list, or all its values.
    for (int i = 0; i < k; ++i) {
        if (values[i].count != 0 || m.combis.front().values[i] != 0) continue;
        for (const auto& [at, list] : filter.lists)
            if (at == i) {
                values[i].count = short(std::clamp<int>(list->count, 0, 255));
                memcpy(values[i].values, list->values, sizeof(WORD) * size_t(values[i].count));
            }
        if (values[i].count != 0) continue;
        CWordArray ids, flags;
        CStringArray texts;
        const int n = m.reader->GetCaractValues(m.caracts->ids[i], ids, flags, texts);
        for (int v = 0; v < n; ++v) append(values[i], BYTE(ids[v]));
    }
    return 0;
}

} // extern "C"
