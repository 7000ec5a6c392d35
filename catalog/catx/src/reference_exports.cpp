// The reference exports: partial search, check against the catalogue, text of a
// reference, reference data written into a catalogue, and the quantity divisor of a
// model entry of a module result.
#include "catx/catx_maker.h"

#include "catalogue_entry.h"
#include "record_fields.h"
#include "task_prologue.h"

#include <blobex/blobex.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr WORD lastOnlyLanguage = 99;
constexpr size_t referenceSize = 18;

// The prologue and the (catalogue, chapter) pair of a code of the catalogue list: 0,
// -1, -2, -302.
short resolvePair(LPCSTR code, CAdminTask*& task, CString& catalogue, CString& chapter)
{
    const short status = catx::activeTask(task);
    if (status != 0) return status;
    CResBlocCat* list = task->GetCatList();
    catx::CatalogueEntry entry;
    if (list == nullptr || !catx::findCatalogueEntry(*list, code, entry)) return -302;
    task->ResolveCode(code, catalogue, chapter);
    return 0;
}

WORD languageOf(const CAdminTask& task, LPCSTR text)
{
    return text != nullptr ? WORD(atoi(text)) : task.GetRefLang();
}

} // namespace

extern "C" {

short CATX_CstrFindRefResWithFirstRef(LPCSTR code, LPCSTR text, LPCSTR first, LPCSTR mode, LPCSTR language,
                                      WORD capacity, WORD* count, CatxRefSearchRecord* records)
{
    if (count != nullptr) *count = 0;
    CAdminTask* task = nullptr;
    CString catalogue, chapter;
    const short status = resolvePair(code, task, catalogue, chapter);
    if (status != 0) return status;
    WORD lang = languageOf(*task, language);
    const bool lastOnly = lang == lastOnlyLanguage;
    if (lastOnly) lang = task->GetRefLang();
    const char wildcard[2] = {mode != nullptr && *mode != '\0' ? *mode : '*', '\0'};
    const CString given = text != nullptr ? text : "";

    // As given, then upper-cased, then lower-cased, while nothing is found; a changed
    // text equal to the given one is not asked again.
    CString upper = given, lower = given;
    upper.MakeUpper(), lower.MakeLower();
    const CString attempts[3] = {given, upper, lower};
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0 && attempts[attempt] == given) continue;
        CResBlocRefPart found;
        if (BLBX_CstrSearchRefPart(task->GetDbaSession(), catalogue, chapter, wildcard, attempts[attempt],
                                   first != nullptr ? first : "", lang, 0, BLBX_ALLOCATE, found.GetResultSizePtr(),
                                   found.GetResultPtr()) != 0)
            return -302;
        const int n = found.GetCount();
        if (n == 0) continue;
        if (count != nullptr) *count = WORD(n);
        const int from = lastOnly ? n - 1 : 0;
        for (int i = from, written = 0; records != nullptr && i < n && written < capacity; ++i, ++written) {
            CString reference, designation;
            WORD language2 = 0;
            found.GetRef(i, reference, designation, language2);
            CatxRefSearchRecord& record = records[written];
            record = CatxRefSearchRecord{};
            record.one = 1;
            catx::putField(record.reference, reference);
            record.language = BYTE(language2);
            catx::putField(record.text, designation);
        }
        return 0;
    }
    return 305;
}

short CATX_CstrFindRefRes(LPCSTR code, LPCSTR text, LPCSTR mode, LPCSTR language, WORD capacity, WORD* count,
                          CatxRefSearchRecord* records)
{
    return CATX_CstrFindRefResWithFirstRef(code, text, "", mode, language, capacity, count, records);
}

short CATX_CstrModRefRes(LPCSTR code, LPCSTR language, WORD count, CatxRefCheckRecord* records)
{
    CAdminTask* task = nullptr;
    short status = catx::activeTask(task);
    if (status != 0) return status;
    if (count == 0 || records == nullptr) return -803;
    CString catalogue, chapter;
    if ((status = resolvePair(code, task, catalogue, chapter)) != 0) return status;
    std::vector<char> references(size_t(count) * referenceSize, '\0');
    for (WORD i = 0; i < count; ++i) {
        catx::putField(&references[i * referenceSize], referenceSize, catx::fieldText(records[i].reference));
        records[i].model = 0;
        records[i].state = CATX_REF_UNKNOWN;
    }
    // A positive answer is a warning (some references are not in the answer).
    const short loaded = task->LoadRefInfo(catalogue, chapter, languageOf(*task, language), count, references.data());
    const CResBlocRefInfo* info = task->GetRefInfoBloc();
    if (loaded < 0) {
        task->FreeRefInfoBloc();
        return 305;
    }
    for (WORD i = 0; i < count; ++i) {
        WORD model = 0;
        if (!info->GetRefWord(&references[i * referenceSize], model)) continue;
        records[i].model = model;
        records[i].state = model != 0 ? CATX_REF_WITH_MODEL : CATX_REF_WITHOUT_MODEL;
    }
    task->FreeRefInfoBloc();
    return 0;
}

short CATX_CstrGetRefStr(LPCSTR code, LPCSTR reference, WORD language, WORD* value, LPSTR text)
{
    CAdminTask* task = nullptr;
    CString catalogue, chapter;
    const short status = resolvePair(code, task, catalogue, chapter);
    if (status != 0) return status;
    char key[referenceSize] = {};
    catx::putField(key, reference);
    if (task->LoadRefInfo(catalogue, chapter, language, 1, key) < 0) return -313;
    WORD word1 = 0, word2 = 0;
    CString found;
    const BOOL known = task->GetRefInfoBloc()->GetRefs(key, word1, word2, found);
    task->FreeRefInfoBloc();
    if (!known) return -313;
    if (value != nullptr) *value = word1;
    catx::putField(text, CATX_REF_TEXT_SIZE, found);
    return 0;
}

short CATX_CstrGetDivQty(WORD count, const CatxModelEntry* models, LPCSTR position, LONG* divisor)
{
    auto atLeastOne = [](LONG quantity) { return quantity < 2 ? LONG(1) : quantity; };
    auto positionOf = [&](int i) { return catx::fieldText(models[i].internalHierarchy); };
    LONG result = count > 0 && models != nullptr ? atLeastOne(models[0].quantity) : 1;
    if (divisor != nullptr) *divisor = result;
    if (position == nullptr || *position == '\0' || count == 0 || models == nullptr) return 0;
    int current = 0;
    while (current < count && positionOf(current) != position) ++current;
    if (current == count) return 0;
    // Each pass looks backwards from the current entry, down to the second one, for the
    // position shortened by one more character.
    CString search = position;
    while (!search.IsEmpty()) {
        int match = -1;
        for (int i = current; i >= 1; --i)
            if (positionOf(i) == search) {
                match = i;
                break;
            }
        if (match >= 0) {
            current = match;
            if (models[match].quantityDependency != 1360) {
                result = atLeastOne(models[match].quantity);
                break;
            }
        } else {
            current = 0;
        }
        search = search.Left(search.GetLength() - 1);
    }
    if (divisor != nullptr) *divisor = result;
    return 0;
}

short CATX_CstrUpdateBlocRef(LPCSTR code, WORD language, WORD count, const CatxRefDataRecord* records)
{
    CAdminTask* task = nullptr;
    short status = catx::activeTask(task);
    if (status != 0) return status;
    if (task->GetDbmsState() != CATX_DBMS_WRITE) return -3;
    CString catalogue, chapter;
    if ((status = resolvePair(code, task, catalogue, chapter)) != 0) return status;
    if (count == 0 || records == nullptr) return 0;
    return BLBX_CstrSetRef(task->GetDbaSession(), catalogue, chapter, language, count, records);
}

short CATX_CstrUpdateRef(LPCSTR code, LPCSTR reference, WORD value, WORD language, LPCSTR text)
{
    CatxRefDataRecord record{};
    catx::putField(record.reference, reference);
    catx::putField(record.text, text);
    record.value = value;
    record.flag = 1;
    return CATX_CstrUpdateBlocRef(code, language, 1, &record);
}

} // extern "C"
