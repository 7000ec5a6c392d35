// The inheritance store's exports: set, delete and inquire remembered characteristics and
// calculated variables by heritage key and catalogue.
#include "catx/catx_exports.h"

#include "record_fields.h"
#include "task_prologue.h"

using namespace catx;

namespace {

enum : WORD { ModeAdd = 1380, ModeReplace = 1381, ModeDelete = 1382, ModeEmpty = 1383 };

CHeritageStore::Characteristic characteristicOf(WORD id, WORD valueId, const char (&name)[32], const char (&value)[32])
{
    return CHeritageStore::Characteristic{id, valueId, fieldText(name), fieldText(value)};
}

CHeritageStore::Variable variableOf(WORD id, LONG value, LONG minimum, LONG maximum, const char (&name)[32])
{
    return CHeritageStore::Variable{id, value, minimum, maximum, fieldText(name)};
}

// The store of the caller's active task: 0, or -1, -2.
short taskStore(CHeritageStore*& store)
{
    CAdminTask* task = nullptr;
    const short status = activeTask(task);
    store = status == 0 ? &task->GetHeritage() : nullptr;
    return status;
}

void fillCharacteristic(CatxHeritCharRecord& record, const CString& catalogue,
                        const CHeritageStore::Characteristic& c)
{
    record = CatxHeritCharRecord{};
    putField(record.catalogue, catalogue);
    record.id = c.id;
    record.valueId = c.valueId;
    putField(record.name, c.name);
    putField(record.value, c.value);
}

void fillHeritageVariable(CatxHeritVarRecord& record, const CString& catalogue, const CHeritageStore::Variable& v)
{
    record = CatxHeritVarRecord{};
    putField(record.catalogue, catalogue);
    record.id = v.id;
    record.value = v.value;
    record.minimum = v.minimum;
    record.maximum = v.maximum;
    putField(record.name, v.name);
}

} // namespace

extern "C" {

CATX_EXPORT short CATX_CstrSetHerit(WORD mode, WORD characteristicCount, WORD variableCount,
                                    const CatxHeritCharKeyRecord* characteristics,
                                    const CatxHeritVarKeyRecord* variables)
{
    CHeritageStore* store = nullptr;
    const short status = taskStore(store);
    if (status != 0) return status;
    if (mode != ModeAdd && mode != ModeReplace) return -801;
    if (mode == ModeReplace) store->Clear();
    for (WORD i = 0; characteristics != nullptr && i < characteristicCount; ++i) {
        const CatxHeritCharKeyRecord& r = characteristics[i];
        store->SetCharacteristic(fieldText(r.key), fieldText(r.catalogue), characteristicOf(r.id, r.valueId, r.name, r.value));
    }
    for (WORD i = 0; variables != nullptr && i < variableCount; ++i) {
        const CatxHeritVarKeyRecord& r = variables[i];
        store->SetVariable(fieldText(r.key), fieldText(r.catalogue),
                           variableOf(r.id, r.value, r.minimum, r.maximum, r.name));
    }
    return 0;
}

CATX_EXPORT short CATX_CstrDelHerit(WORD mode, WORD characteristicCount, WORD variableCount,
                                    const CatxHeritCharKeyRecord* characteristics,
                                    const CatxHeritVarKeyRecord* variables)
{
    CHeritageStore* store = nullptr;
    const short status = taskStore(store);
    if (status != 0) return status;
    if (mode == ModeEmpty) {
        store->Clear();
        return 0;
    }
    if (mode != ModeDelete) return -801;
    for (WORD i = 0; characteristics != nullptr && i < characteristicCount; ++i)
        store->DeleteCharacteristic(fieldText(characteristics[i].key), fieldText(characteristics[i].catalogue),
                                    characteristics[i].id);
    for (WORD i = 0; variables != nullptr && i < variableCount; ++i)
        store->DeleteVariable(fieldText(variables[i].key), fieldText(variables[i].catalogue), variables[i].id);
    return 0;
}

CATX_EXPORT short CATX_CstrSetHeritCaract(LPCSTR key, WORD count, const CatxHeritCharRecord* records)
{
    CHeritageStore* store = nullptr;
    const short status = taskStore(store);
    if (status != 0) return status;
    for (WORD i = 0; records != nullptr && i < count; ++i)
        store->SetCharacteristic(key, fieldText(records[i].catalogue),
                                 characteristicOf(records[i].id, records[i].valueId, records[i].name, records[i].value));
    return 0;
}

CATX_EXPORT short CATX_CstrSetHeritVarCalc(LPCSTR key, WORD count, const CatxHeritVarRecord* records)
{
    CHeritageStore* store = nullptr;
    const short status = taskStore(store);
    if (status != 0) return status;
    for (WORD i = 0; records != nullptr && i < count; ++i) {
        const CatxHeritVarRecord& r = records[i];
        store->SetVariable(key, fieldText(r.catalogue), variableOf(r.id, r.value, r.minimum, r.maximum, r.name));
    }
    return 0;
}

CATX_EXPORT short CATX_CstrDelHeritCaract(LPCSTR key, WORD count, const CatxHeritCharRecord* records)
{
    CHeritageStore* store = nullptr;
    const short status = taskStore(store);
    if (status != 0) return status;
    for (WORD i = 0; records != nullptr && i < count; ++i)
        store->DeleteCharacteristic(key, fieldText(records[i].catalogue), records[i].id);
    return 0;
}

CATX_EXPORT short CATX_CstrDelHeritVarCalc(LPCSTR key, WORD count, const CatxHeritVarRecord* records)
{
    CHeritageStore* store = nullptr;
    const short status = taskStore(store);
    if (status != 0) return status;
    for (WORD i = 0; records != nullptr && i < count; ++i)
        store->DeleteVariable(key, fieldText(records[i].catalogue), records[i].id);
    return 0;
}

CATX_EXPORT short CATX_CstrInqHeritCaract(LPCSTR key, WORD capacity, WORD* count, CatxHeritCharRecord* records)
{
    CHeritageStore* store = nullptr;
    const short status = taskStore(store);
    if (status != 0) return status;
    const int n = store->CountCharacteristics(key);
    if (count != nullptr) *count = WORD(n);
    if (n > capacity) return -307;
    const CString wanted = CHeritageStore::KeyOf(key);
    int at = 0;
    for (const CHeritageStore::Block& block : store->GetBlocks()) {
        if (block.key != wanted || records == nullptr) continue;
        for (const CHeritageStore::Characteristic& c : block.characteristics) fillCharacteristic(records[at++], block.catalogue, c);
    }
    return 0;
}

CATX_EXPORT short CATX_CstrInqHeritVarCalc(LPCSTR key, WORD capacity, WORD* count, CatxHeritVarRecord* records)
{
    CHeritageStore* store = nullptr;
    const short status = taskStore(store);
    if (status != 0) return status;
    const int n = store->CountVariables(key);
    if (count != nullptr) *count = WORD(n);
    if (n > capacity) return -308;
    const CString wanted = CHeritageStore::KeyOf(key);
    int at = 0;
    for (const CHeritageStore::Block& block : store->GetBlocks()) {
        if (block.key != wanted || records == nullptr) continue;
        for (const CHeritageStore::Variable& v : block.variables) fillHeritageVariable(records[at++], block.catalogue, v);
    }
    return 0;
}

CATX_EXPORT short CATX_CstrInqHerit(WORD characteristicCapacity, WORD variableCapacity, WORD* characteristicCount,
                                    WORD* variableCount, CatxHeritCharKeyRecord* characteristics,
                                    CatxHeritVarKeyRecord* variables)
{
    CHeritageStore* store = nullptr;
    const short status = taskStore(store);
    if (status != 0) return status;
    const int chars = store->CountAllCharacteristics(), vars = store->CountAllVariables();
    if (characteristicCount != nullptr) *characteristicCount = WORD(chars);
    if (variableCount != nullptr) *variableCount = WORD(vars);
    if (chars > characteristicCapacity) return -307;
    int at = 0;
    for (const CHeritageStore::Block& block : store->GetBlocks()) {
        for (const CHeritageStore::Characteristic& c : block.characteristics) {
            if (characteristics == nullptr) break;
            CatxHeritCharKeyRecord& r = characteristics[at++];
            r = CatxHeritCharKeyRecord{};
            putField(r.key, block.key);
            putField(r.catalogue, block.catalogue);
            r.id = c.id;
            r.valueId = c.valueId;
            putField(r.name, c.name);
            putField(r.value, c.value);
        }
    }
    if (vars > variableCapacity) return -308;
    at = 0;
    for (const CHeritageStore::Block& block : store->GetBlocks()) {
        for (const CHeritageStore::Variable& v : block.variables) {
            if (variables == nullptr) break;
            CatxHeritVarKeyRecord& r = variables[at++];
            r = CatxHeritVarKeyRecord{};
            putField(r.key, block.key);
            putField(r.catalogue, block.catalogue);
            r.id = v.id;
            r.value = v.value;
            r.minimum = v.minimum;
            r.maximum = v.maximum;
            putField(r.name, v.name);
        }
    }
    return 0;
}

CATX_EXPORT short CATX_CstrInqNbHerit(WORD* characteristicCount, WORD* variableCount)
{
    CHeritageStore* store = nullptr;
    const short status = taskStore(store);
    if (status != 0) return status;
    if (characteristicCount != nullptr) *characteristicCount = WORD(store->CountAllCharacteristics());
    if (variableCount != nullptr) *variableCount = WORD(store->CountAllVariables());
    return 0;
}

CATX_EXPORT short CATX_CstrInqHeritBloc(WORD capacity, WORD* count, CatxHeritKeyRecord* records)
{
    CHeritageStore* store = nullptr;
    const short status = taskStore(store);
    if (status != 0) return status;
    const std::vector<CString> keys = store->GetKeys();
    if (count != nullptr) *count = WORD(keys.size());
    if (keys.size() > capacity) return -306;
    for (size_t i = 0; records != nullptr && i < keys.size(); ++i) {
        CatxHeritKeyRecord& r = records[i];
        r = CatxHeritKeyRecord{};
        putField(r.key, keys[i]);
        r.characteristics = WORD(store->CountCharacteristics(keys[i]));
        r.variables = WORD(store->CountVariables(keys[i]));
    }
    return 0;
}

CATX_EXPORT short CATX_CstrInqNbHeritBloc(WORD* count)
{
    CHeritageStore* store = nullptr;
    const short status = taskStore(store);
    if (status != 0) return status;
    if (count != nullptr) *count = WORD(store->GetKeys().size());
    return 0;
}

} // extern "C"
