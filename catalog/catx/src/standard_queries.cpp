// The standard catalogue's queries: its connected catalogues, families, attributes and
// attribute values, each read from one block of the database layer into the caller's
// fixed records. Nothing is kept between calls.
#include "catx/catx_exports.h"

#include "catalogue_records.h"
#include "standard_status.h"
#include "catx/res_bloc_std.h"
#include "task_prologue.h"

#include <blobex/blobex.h>

using namespace catx;

namespace {

enum : short { NoFamily = -700, NoAttribute = -701 };

WORD capacityOf(short capacity) { return capacity > 0 ? WORD(capacity) : 0; }

// The number of items against the capacity: 300 when they do not fit.
bool fits(int count, short capacity) { return count <= int(capacityOf(capacity)); }

// Fills `block` with the database layer's answer to `query` (the task's session, `args`,
// then the block's allocation arguments): 0, or the status (`missing` for an element the
// catalogue does not hold).
template <class Block, class Query, class... Args>
short fetch(CAdminTask& task, Block& block, short missing, Query query, Args... args)
{
    return stdQueryStatus(
        query(task.GetDbaSession(), args..., BLBX_ALLOCATE, block.GetResultSizePtr(), block.GetResultPtr()), missing);
}

// The same after the prologue, for the task of the calling process.
template <class Block, class Query, class... Args>
short fetch(Block& block, short missing, Query query, Args... args)
{
    CAdminTask* task = nullptr;
    const short status = activeTask(task);
    return status != 0 ? status : fetch(*task, block, missing, query, args...);
}

// A list of `n` items: the count always, the records (each filled by `fill` from its
// index) only when all of them fit.
template <class Record, class Fill>
short putRecords(int n, short capacity, short* count, Record* records, Fill fill)
{
    if (count != nullptr) *count = short(n);
    if (!fits(n, capacity)) return 300;
    for (int i = 0; records != nullptr && i < n; ++i) fill(records[i], i);
    return 0;
}

// A list of codes and names.
template <class Record>
short putCodesAndNames(const CStringArray& codes, const CStringArray& names, int n, short capacity, short* count,
                       Record* records)
{
    return putRecords(n, capacity, count, records, [&](Record& r, int i) {
        putField(r.code, codes[i]);
        putField(r.name, names[i]);
    });
}

} // namespace

extern "C" {

CATX_EXPORT short CATX_StdInqCatalog(short capacity, short* count, CatxStdCatalogueRecord* records)
{
    CAdminTask* task = nullptr;
    const short status = activeTask(task);
    if (status != 0) return status;
    if (count != nullptr) *count = 0;
    CResBlocCat* list = task->GetCatList();
    if (list == nullptr) return -900;
    CStringArray codes, names;
    list->GetStdList(codes, names);
    int found = 0;
    for (INT_PTR i = 0; i < codes.GetSize(); ++i) {
        CString name, path;
        WORD d3 = 0, d2 = 0, d1 = 0;
        if (!list->GetStdInfo(codes[i], name, path, d3, d2, d1)) continue;
        if (records != nullptr && found < capacityOf(capacity))
            fillConnect(records[found], codes[i], name, TypeStandard, d3, d2, d1);
        ++found;
    }
    if (count != nullptr) *count = short(found);
    return fits(found, capacity) ? 0 : 300;
}

CATX_EXPORT short CATX_StdInqFam(LPCSTR catalogue, short capacity, short* count, CatxStdFamilyRecord* records)
{
    CResBlocStdFam block;
    const short result = fetch(block, 0, BLBX_StdGetFam, catalogue);
    if (result != 0) return result;
    CStringArray codes, names, texts;
    const int n = block.GetFamilies(codes, names, texts);
    return putCodesAndNames(codes, names, n, capacity, count, records);
}

CATX_EXPORT short CATX_StdInqFamInfo(LPCSTR catalogue, LPCSTR family, CatxStdFamilyRecord* record)
{
    CResBlocStdFamInfo block;
    const short result = fetch(block, NoFamily, BLBX_StdGetFamInfo, catalogue, family);
    if (result != 0) return result;
    CString name, text;
    if (!block.GetFamily(name, text)) return NoFamily;
    if (record != nullptr) {
        putField(record->code, family);
        putField(record->name, name);
    }
    return 0;
}

CATX_EXPORT short CATX_StdInqFamAttr(LPCSTR catalogue, LPCSTR family, short capacity, short* count,
                                     CatxStdAttributeRecord* records)
{
    CResBlocStdFamInfo block;
    const short result = fetch(block, NoFamily, BLBX_StdGetFamInfo, catalogue, family);
    if (result != 0) return result;
    if (!block.IsValid()) return NoFamily;
    CStringArray codes, labels, units, thirdTexts;
    CWordArray kinds, words, types;
    const int n = block.GetAttrs(codes, kinds, words, types, labels, units, thirdTexts);
    return putRecords(n, capacity, count, records, [&](CatxStdAttributeRecord& r, int i) {
        putField(r.code, codes[i]);
        r.type = types[i];
        putField(r.label, labels[i]);
        putField(r.unit, units[i]);
        r.kind = kinds[i];
        r.word12 = words[i];
    });
}

CATX_EXPORT short CATX_StdInqAttr(LPCSTR catalogue, short capacity, short* count, CatxStdAttrSummaryRecord* records)
{
    CResBlocStdAttr block;
    const short result = fetch(block, 0, BLBX_StdGetAttr, catalogue);
    if (result != 0) return result;
    CStringArray codes, names, texts;
    const int n = block.GetAttrs(codes, names, texts);
    return putCodesAndNames(codes, names, n, capacity, count, records);
}

CATX_EXPORT short CATX_StdInqAttrInfo(LPCSTR catalogue, LPCSTR attribute, CatxStdAttributeRecord* record)
{
    CResBlocStdAttrInfo block;
    const short result = fetch(block, NoAttribute, BLBX_StdGetAttrInfo, catalogue, attribute);
    if (result != 0) return result;
    WORD type = 0;
    CString label, unit, third;
    if (block.GetInfo(type, label, unit, third) == 0) return NoAttribute;
    if (record != nullptr) {
        putField(record->code, attribute);
        record->type = type;
        putField(record->label, label);
        putField(record->unit, unit);
    }
    return 0;
}

CATX_EXPORT short CATX_StdInqAttrVal(LPCSTR selector, LPCSTR catalogue, LPCSTR attribute, short capacity,
                                     short* count, CatxStdValueRecord* records)
{
    CAdminTask* task = nullptr;
    const short status = activeTask(task);
    if (status != 0) return status;
    if (count != nullptr) *count = 0;
    auto block = std::make_unique<CResBlocStdAttrInfo>();
    short result = fetch(*task, *block, NoAttribute, BLBX_StdGetAttrInfo, catalogue, attribute);
    if (result != 0) return result;
    WORD type = 0;
    CString label, unit, third;
    if (block->GetInfo(type, label, unit, third) == 0) return NoAttribute;
    if (type == 2) {
        // Text values live in a table of their own.
        block = std::make_unique<CResBlocStdAttrInfo>();
        result = fetch(*task, *block, NoAttribute, BLBX_StdGetAttrTxtVal, "", selector, catalogue, attribute);
        if (result != 0) return result;
    }
    CWordArray ids;
    CStringArray texts;
    const int n = block->GetValues(ids, texts);
    return putRecords(n, capacity, count, records, [&](CatxStdValueRecord& r, int i) {
        r.id = ids[i];
        putField(r.text, texts[i]);
    });
}

} // extern "C"
